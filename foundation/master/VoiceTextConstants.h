// The key bases and bag sizes of the character's voice lines in the home voice table.
// Some keys are spelled unusually ("bath_timer_jsutbefore", "alarm_not_weak_up"); the files
// use them exactly so.
#pragma once

namespace nk::Constants::VoiceText {

// The sizes are kept apart from the voice file, so they have to change together with the number of
// variants there. A number drawn past the last variant builds a key without a row, and GetText
// throws MasterDataError for it.
inline constexpr int BATH_TOP_VOICE_MAXCOUNT = 4;
inline constexpr int BATH_TRIVIA_VOICE_MAXCOUNT = 16;
inline constexpr int SLEEP_VOICE_MAXCOUNT = 3;
inline constexpr int ALARM_VOICE_MAXCOUNT = 3;

// The bases from here to ALARM_CALL_VOICE_KEY end without an underscore: "tutorial_menu" followed
// directly by 1 gives "tutorial_menu1", so a separator has to be added where the key has one. They
// are char pointers, and adding an int to one moves the pointer instead of appending text; make a
// std::string first.
inline constexpr const char* TUTORIAL_FIRST_GREETING_VOICE_KEY = "tutorial_first_greeting";
inline constexpr const char* TUTORIAL_LIFETOOL_VOICE_KEY = "tutorial_lifetool";
inline constexpr const char* TUTORIAL_MENU_VOICE_KEY = "tutorial_menu";
// Only the text reaches the lookup, so the constant's different spelling does not affect which row
// is found.
inline constexpr const char* TUTORIAL_TOOL_DEATAIL_VOICE_KEY = "tutorial_tool_detail";
inline constexpr const char* TUTORIAL_MENU_PROPOSAL_VOICE_KEY = "tutorial_menu_proposal";
inline constexpr const char* TUTORIAL_HEADER_VOICE_KEY = "tutorial_header";
inline constexpr const char* TUTORIAL_LEVEL_VOICE_KEY = "tutorial_level";
inline constexpr const char* TUTORIAL_END_GREETING_VOICE_KEY = "tutorial_end_greeting";
inline constexpr const char* BATH_TOP_VOICE_KEY = "bath_top";
inline constexpr const char* BATH_STYLE_VOICE_KEY = "bath_style";
inline constexpr const char* BATH_MODE_VOICE_KEY = "bath_mode";
// This text is also the beginning of "bath_timer_startafter". Lookups compare whole keys, so the
// two stay apart; a search by prefix would mix them.
inline constexpr const char* BATH_TIMER_START_VOICE_KEY = "bath_timer_start";
inline constexpr const char* BATH_TIMER_JUSTBEFORE_VOICE_KEY = "bath_timer_jsutbefore";
inline constexpr const char* BATH_TIMER_COUNTDOWN_VOICE_KEY = "bath_timer_countdown";
inline constexpr const char* BATH_TIMER_STARTAFTER_VOICE_KEY = "bath_timer_startafter";
inline constexpr const char* BATH_TIMER_END_VOICE_KEY = "bath_timer_end";
inline constexpr const char* BATH_REPORT_VOICE_KEY = "bath_report";
inline constexpr const char* BATH_PRIVATE_VOICE_KEY = "bath_private";
inline constexpr const char* BATH_BOIL_TOP_VOICE_KEY = "bath_boil_top";
inline constexpr const char* BATH_BOIL_SETTING_VOICE_KEY = "bath_boil_setting";
inline constexpr const char* BATH_BOIL_END_VOICE_KEY = "bath_boil_end";
inline constexpr const char* BATH_RECORD_VOICE_KEY = "bath_record";
inline constexpr const char* BATH_TRIVIA_VOICE_KEY = "bath_trivia";
inline constexpr const char* SLEEP_TOP_VOICE_KEY = "sleep_top";
inline constexpr const char* SLEEP_SET_ALARM_VOICE_KEY = "sleep_set_alarm";
inline constexpr const char* SLEEP_NOT_SET_ALARM_VOICE_KEY = "sleep_not_set_alarm";
inline constexpr const char* SLEEP_SOON_VOICE_KEY = "sleep_soon";
inline constexpr const char* SLEEP_SUPPORT_VOICE_KEY = "sleep_support";
// Also the beginning of "sleep_not_set_alarm", again kept apart by the exact comparison.
inline constexpr const char* SLEEP_NOT_VOICE_KEY = "sleep_not";
inline constexpr const char* SLEEP_TALK_VOICE_KEY = "sleep_talk";
inline constexpr const char* SLEEP_YAWN_VOICE_KEY = "sleep_yawn";
inline constexpr const char* SLEEP_BREATH_VOICE_KEY = "sleep_breath";
inline constexpr const char* ALARM_ACTIVE_VOICE_KEY = "alarm_active";
inline constexpr const char* ALARM_NOT_ACTIVE_VOICE_KEY = "alarm_not_active";
// This text has "weak" where the next one has "wake". Changing either here without the file would
// make its lookups miss.
inline constexpr const char* ALARM_NOT_WEAKUP_VOICE_KEY = "alarm_not_weak_up";
inline constexpr const char* ALARM_WEAK_UP_VOICE_KEY = "alarm_wake_up";
inline constexpr const char* ALARM_QUESTIONNAIRE_VOICE_KEY = "alarm_questionnaire";
inline constexpr const char* ALARM_ANSWER_VOICE_KEY = "alarm_answer";
inline constexpr const char* ALARM_CALL_VOICE_KEY = "alarm_call";
// From here on the bases end with an underscore, except the divination and memory keys, so the
// number follows directly: "home_time_" with number 2 and character 1 gives "home_time_2_1". This
// one is the tutorial's first greeting plus the underscore, so both constants can lead to the same
// rows, and editing those lines may change both places.
inline constexpr const char* HOME_FIRST_START_VOICE_KEY = "tutorial_first_greeting_";
inline constexpr const char* HOME_SPECIFIC_VOICE_KEY = "home_specific_";
inline constexpr const char* HOME_TIME_VOICE_KEY = "home_time_";
inline constexpr const char* HOME_MONTH_VOICE_KEY = "home_month_";
inline constexpr const char* HOME_NORMAL_VOICE_KEY = "home_normal_";
inline constexpr const char* HOME_BATHTRIVIA_VOICE_KEY = "home_bathtrivia_";
inline constexpr const char* HOME_HEAD_TAP_VOICE_KEY = "home_head_tap_";
inline constexpr const char* HOME_BODY_TAP_VOICE_KEY = "home_body_tap_";
inline constexpr const char* TITLE_TRANSITION_VOICE_KEY = "title_transition_";
inline constexpr const char* BATH_REPORT_END_VOICE_KEY = "bath_report_end_";
inline constexpr const char* INTIMACYLEVEL_UP_VOICE_KEY = "intimacy_level_up_";
inline constexpr const char* HOME_INFO_VOICE_KEY = "home_info_";
inline constexpr const char* HOME_PRESENT_VOICE_KEY = "home_present_";
inline constexpr const char* HOME_PROGRAM_VOICE_KEY = "home_program_";
inline constexpr const char* HOME_SHOP_VOICE_KEY = "home_shop_";
inline constexpr const char* HOME_TODO_VOICE_KEY = "home_todo_";
// The text does not start with "home_" like its neighbours, so look for "story_release_" in the
// file.
inline constexpr const char* HOME_STORY_VOICE_KEY = "story_release_";
inline constexpr const char* HOME_LEAVING_VOICE_KEY = "home_leaving_";
inline constexpr const char* HOME_INCOMING_VOICE_KEY = "home_incoming_";
inline constexpr const char* HOME_LAST_VOICE_KEY = "home_last_tap_";
inline constexpr const char* BATH_DAY_VOICE_KEY = "bath_day_";
// This key and the next already contain their number. Appending another as for the other bases
// would turn "divination_top_1" into "divination_top_12".
inline constexpr const char* DIVINATION_VOICE_KEY = "divination_top_1";
inline constexpr const char* MEMORY_VOICE_KEY = "memory_top_1";
inline constexpr const char* STEPS_VOICE_KEY = "steps_top_";
inline constexpr const char* NOTICE_VOICE_KEY = "notice_top_";
inline constexpr const char* ANNIVERSARY_VOICE_KEY = "home_1st_anniversary_";
// Begins with the text of HOME_PROGRAM_VOICE_KEY, but a number after that base never yields
// "start", so the variants do not collide.
inline constexpr const char* HOME_PROGRAM_START_VOICE_KEY = "home_program_start_";
inline constexpr const char* HOME_BIRTHDAY_VOICE_KEY = "home_birthday_";
// Shares its text with the tutorial's end greeting apart from the underscore; rows changed for one
// can affect the other.
inline constexpr const char* HOME_CHARA_CHANGE_VOICE_KEY = "tutorial_end_greeting_";

}  // namespace nk::Constants::VoiceText
