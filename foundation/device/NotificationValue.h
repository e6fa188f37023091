// The notification ids (decimal texts) and text-key prefixes that the bath, alarm and
// settings features schedule with, and the moments of the seasonal notifications
// ("month:day:hour:minute:second"). A seasonal id is its month, day and hour written as
// digits without leading zeros, followed by "0000".
#pragma once

#include <string_view>

namespace nk::Constants {

struct NotificationValue {
  static constexpr std::string_view BATH_NOTIFICATION_KEY = "100000";
  static constexpr std::string_view BATH_BOIL_NOTIFICATION_KEY = "200000";
  // Alarm slot n (1 to 5) rings with id 300000 + 10000 x n.
  static constexpr std::string_view ALARM_SET_NOTIFICATION_KEY = "300000";
  static constexpr std::string_view ALARM_SET_NUM_NOTIFICATION_KEY = "10000";
  static constexpr std::string_view NEW_YEAR_NOTIFICATION_KEY = "11100000";
  static constexpr std::string_view VALENTINE_DAY_NOTIFICATION_KEY = "214120000";
  static constexpr std::string_view WHITE_DAY_NOTIFICATION_KEY = "314150000";
  static constexpr std::string_view APRIL_FOOL_NOTIFICATION_KEY = "4190000";
  static constexpr std::string_view HALLOWEEN_NOTIFICATION_KEY = "1031120000";
  static constexpr std::string_view CHRISTMAS_NUM_NOTIFICATION_KEY = "1224200000";
  static constexpr std::string_view NEW_YEAR_EVE_NOTIFICATION_KEY = "1231210000";
  static constexpr std::string_view NEGLECT_NOTIFICATION_KEY = "7000000";
  static constexpr std::string_view BIRTHDAY_NOTIFICATION_KEY = "11000000";

  // Text-key prefixes: a number follows.
  static constexpr std::string_view BATHING_BODY = "push_notification_bathing_";
  static constexpr std::string_view BOIL_BODY = "push_notification_boil_";
  // Text keys.
  static constexpr std::string_view ALARM_BODY = "push_notification_alarm";
  static constexpr std::string_view WAKEUP_BODY = "push_notification_wakeup";

  static constexpr std::string_view NEW_YEAR = "1:1:10:00:00";
  static constexpr std::string_view VALENTINE = "2:14:12:00:00";
  static constexpr std::string_view WHITE_DAY = "3:14:15:00:00";
  static constexpr std::string_view APRIL_FOOL = "4:1:9:00:00";
  static constexpr std::string_view HALLOWEEN = "10:31:12:00:00";
  static constexpr std::string_view CHRISTMAS = "12:24:20:00:00";
  static constexpr std::string_view NEW_YEAR_EVE = "12:31:21:00:00";
};

}  // namespace nk::Constants
