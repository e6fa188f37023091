// The names the screens share: the navigation bar's titles, the feature menus' object
// names (by which the menu manager finds them), the transition names and the level caps.
#pragma once

#include <string_view>

namespace nk::Constants {

// Gathers compile-time constants, so no Commons object is ever needed: code reads them as
// Commons::NAVI_MENU_PATH_HOME and the like. The NAME group is Japanese text for people to read,
// while the PATH group holds keys that must equal the object names letter for letter. Both groups
// have the same type, so a title passed where an object name belongs still compiles and simply
// matches nothing. Renaming a menu object means changing its value here as well.
struct Commons {
  // Navigation titles.
  static constexpr std::string_view NAVI_MENU_NAME_BATH_SUPPORT = "お風呂サポート";
  // size() counts bytes, not characters: these four kanji take twelve bytes in UTF-8, so don't use
  // it to measure or cut a title.
  static constexpr std::string_view NAVI_MENU_NAME_BATH_REPORT = "入浴報告";
  static constexpr std::string_view NAVI_MENU_NAME_BATH_MODE = "入浴モード";
  static constexpr std::string_view NAVI_MENU_NAME_BATH_BOIL = "給湯タイマー";
  static constexpr std::string_view NAVI_MENU_NAME_BATH_CHECK = "入浴確認";
  static constexpr std::string_view NAVI_MENU_NAME_BATH_PRIVATE = "こだわり入浴プラン";
  static constexpr std::string_view NAVI_MENU_NAME_BATH_TRIVIA = "お風呂小話";
  // NAVI_MENU_PATH_SLEEP_SUPPORT has the same ending but is the object name "SleepSupport"; this
  // one is the title.
  static constexpr std::string_view NAVI_MENU_NAME_SLEEP_SUPPORT = "おやすみサポート";
  static constexpr std::string_view NAVI_MENU_NAME_ALARM = "アラーム";
  // The slash belongs to the displayed title and separates no path.
  static constexpr std::string_view NAVI_MENU_NAME_MEMORY = "ストーリー/スチル";
  static constexpr std::string_view NAVI_MENU_NAME_DIVINATION = "占い";
  static constexpr std::string_view NAVI_MENU_NAME_BUY_HISTORY = "購入履歴";
  static constexpr std::string_view NAVI_MENU_NAME_RECORD = "記録";
  static constexpr std::string_view NAVI_MENU_NAME_STEPS = "歩数計";
  static constexpr std::string_view NAVI_MENU_NAME_TODO = "やることリスト";
  static constexpr std::string_view NAVI_MENU_NAME_NOTICE = "お知らせ";
  static constexpr std::string_view NAVI_MENU_NAME_OPTION = "オプション";
  // Two longer titles, for the bath and for sleep, end in this same word, so titles have to be
  // compared whole.
  static constexpr std::string_view NAVI_MENU_NAME_SUPPORT = "サポート";
  static constexpr std::string_view NAVI_MENU_NAME_LINK = "関連リンク";
  static constexpr std::string_view NAVI_MENU_NAME_HELP = "ヘルプ";

  // Menu object names.
  static constexpr std::string_view NAVI_MENU_PATH_HOME = "HomeMenu";
  static constexpr std::string_view NAVI_MENU_PATH_BATH_TOP = "BathTop";
  static constexpr std::string_view NAVI_MENU_PATH_BATH_STYLE = "BathStyle";
  static constexpr std::string_view NAVI_MENU_PATH_BATH_TIMER = "BathTimer";
  static constexpr std::string_view NAVI_MENU_PATH_BATH_MODE = "BathMode";
  static constexpr std::string_view NAVI_MENU_PATH_BATH_EXTENSION = "BathExtension";
  // The value is a lookup key, so its spelling counts: correcting it here alone would break the
  // match with an object of this name.
  static constexpr std::string_view NAVI_MENU_PATH_BATH_ANNSER = "BathAnnser";
  // This name and BathTimerAgain begin with the whole of BathStyle and BathTimer; a search by
  // prefix would confuse the pairs.
  static constexpr std::string_view NAVI_MENU_PATH_BATH_STYLE_AGAIN = "BathStyleAgain";
  static constexpr std::string_view NAVI_MENU_PATH_BATH_TIMER_AGAIN = "BathTimerAgain";
  static constexpr std::string_view NAVI_MENU_PATH_BATH_BOIL_SET_TIMER = "BathBoilSetTimer";
  static constexpr std::string_view NAVI_MENU_PATH_BATH_BOIL_VIEW_TIMER = "BathBoilViewTimer";
  // The constant's name has HOME in it but the value does not.
  static constexpr std::string_view NAVI_MENU_PATH_HOME_BATH_BOIL_CHECK = "BathBoilCheck";
  static constexpr std::string_view NAVI_MENU_PATH_BATH_PRIVATE_INPUT_INFO = "BathPrivateInputInfo";
  static constexpr std::string_view NAVI_MENU_PATH_BATH_PRIVATE_RESULT = "BathPrivateResult";
  static constexpr std::string_view NAVI_MENU_PATH_BATH_PRIVATE_TIMER = "BathPrivateTimer";
  static constexpr std::string_view NAVI_MENU_PATH_BATH_TRIVIA_TALK = "BathTriviaTalk";
  static constexpr std::string_view NAVI_MENU_PATH_BATH_TRIVIA_RETRY = "BathTriviaRetry";
  static constexpr std::string_view NAVI_MENU_PATH_INDIVIDUAL_SCENARIO_MENU = "IndividualScenarioMenu";
  static constexpr std::string_view NAVI_MENU_PATH_ALBUM_MENU = "AlbumMenu";
  static constexpr std::string_view NAVI_MENU_PATH_SLEEP_TOP = "SleepTop";
  static constexpr std::string_view NAVI_MENU_PATH_SLEEP_MODE = "SleepMode";
  static constexpr std::string_view NAVI_MENU_PATH_SLEEP_SUPPORT = "SleepSupport";
  static constexpr std::string_view NAVI_MENU_PATH_SLEEP_DARK = "SleepDark";
  static constexpr std::string_view NAVI_MENU_PATH_DIVINATION_RESULT_MENU = "DivinationResultMenu";
  static constexpr std::string_view NAVI_MENU_PATH_DIVINATION_SCREEN_MENU = "DivinationScreenMenu";
  static constexpr std::string_view NAVI_MENU_PATH_DIVINATION_MAIN_MENU = "DivinationMainMenu";
  static constexpr std::string_view NAVI_MENU_PATH_ALARM_TOP = "AlarmTop";
  static constexpr std::string_view NAVI_MENU_PATH_WEATHER = "Weather";
  static constexpr std::string_view NAVI_MENU_PATH_OPTION_MENU = "OptionMenu";
  static constexpr std::string_view NAVI_MENU_PATH_SUPPORTMENU = "SupportMenu";
  static constexpr std::string_view NAVI_MENU_PATH_BUY_HISTORY_MENU = "BuyHistoryMenu";
  // The constant and its value spell the word differently, so a text search for one misses the
  // other.
  static constexpr std::string_view NAVI_MENU_PATH_CALENDER_MENU = "CalendarMenu";
  static constexpr std::string_view NAVI_MENU_PATH_PROFILE_MENU = "ProfileMenu";
  static constexpr std::string_view NAVI_MENU_PATH_TODO_MENU = "TodoMenu";
  static constexpr std::string_view NAVI_MENU_PATH_SHOP_MENU = "ShopMenu";
  static constexpr std::string_view NAVI_MENU_PATH_MEMORY_MENU = "MemoryMenu";
  static constexpr std::string_view NAVI_MENU_PATH_COMMONNESS_SCENARIO_MENU = "CommonnessScenarioMenu";
  static constexpr std::string_view NAVI_MENU_PATH_NOTICE_MENU = "NoticeMenu";

  // Transition names.
  static constexpr std::string_view NAVI_TRANS_FADE = "Fade";
  // A misspelt literal would compile and fail only at run time, so use the constant when naming a
  // transition.
  static constexpr std::string_view NAVI_TRANS_SLIDE_OUT = "SlideOut";

  // These are plain numbers that enforce nothing; code that raises a level has to apply the cap
  // itself.
  static constexpr int MAX_USER_LEVEL = 999;
  // Kept apart from the user level's cap although the two are equal, so that either can change
  // alone.
  static constexpr int MAX_INTIMACY_LEVEL = 999;
};

}  // namespace nk::Constants
