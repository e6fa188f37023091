#include "tools/local_server/Endpoints.h"

#include <array>

namespace nk::localserver {
namespace {

// Every endpoint the app posts to.
constexpr std::array<const char*, 56> kEndpointNames = {
    "login.php",
    "user_registration.php",
    "user_migration.php",
    "set_accept_rules.php",
    "set_tutorial.php",
    "user_status.php",
    "get_user_profile.php",
    "set_user_profile.php",
    "set_user_data.php",
    "get_mission_record.php",
    "get_standard_mission.php",
    "get_daily_mission.php",
    "get_weather_today.php",
    "get_notice.php",
    "set_user_notice.php",
    "get_present_detail.php",
    "set_receive_present.php",
    "set_receive_present_all.php",
    "set_receive_review_present.php",
    "set_user_sns.php",
    "set_character_intimacy.php",
    "get_memory.php",
    "set_read_scenario.php",
    "set_bath_record.php",
    "set_fill_bath_timer.php",
    "set_dicerning_bath.php",
    "set_bath_trivia.php",
    "get_alarm_all.php",
    "get_alarm_detail.php",
    "set_alarm.php",
    "get_alarm_sleep.php",
    "set_sleep_tap.php",
    "get_shop_list.php",
    "set_check_item.php",
    "set_user_buy_item.php",
    "set_user_character.php",
    "get_user_character.php",
    "get_user_buy_item_list.php",
    "get_bath_record.php",
    "get_month_mission.php",
    "set_standard_mission.php",
    "set_daily_mission.php",
    "set_standard_missions.php",
    "set_daily_missions.php",
    "get_is_divination.php",
    "get_divination.php",
    "set_divination.php",
    "get_weather_time.php",
    "get_weather_daily.php",
    "set_weather_city.php",
    "get_todo_list.php",
    "set_todo.php",
    "set_todos.php",
    "delete_todo.php",
    "set_user_steps.php",
    "set_open_pedometer.php",
};

}  // namespace

void RegisterGenericEndpoints(EndpointTable& table) {
  for (const char* name : kEndpointNames)
    table.Add(name, TokenRule::Required, [](ApiCall&) { return ApiReply::Ok(); });
}

}  // namespace nk::localserver
