// What the companion says on a feature's screen right after that feature's help was closed
// for the first time: a home talk by its key, a voice, the weather area's choice, or
// nothing. c is the companion's id, cc the same in two digits.
//   "BathTop"            talk "bath_top" + n + "_" + c, n from the bath's shuffle bag of 4
//   "SleepTop"           talk "sleep_top_" + c
//   "StepsMenu"          talk "steps_top_" + (1 or 2) + "_0" + c
//   "DivinationMainMenu" talk "divination_top_1_0" + c
//   "Weather"            the area's choice while no area is set (then cityFirstSet), no talk
//   "MenuProposal"       on the standard tab: voice "vo_" + cc + "_2007" with its badge
//                        shown (which then goes), else "_2006"; on the history tab "_2009"
//   "ShopMenu"           voice "vo_" + cc + "_2013" or "_2014", with lip sync
#pragma once

#include <string>
#include <string_view>

namespace nk {

class Engine;

struct FirstVisitGreeting {
  enum class Kind { Nothing, Talk, Voice, CityChoice };

  Kind kind = Kind::Nothing;
  // The home talk's key, or the voice's name.
  std::string name;
  bool lipSync = false;

  // The greeting of the menu; draws from the engine's random numbers and the bath's bag,
  // and changes the user record as the table says (cityFirstSet, badgeActive).
  static FirstVisitGreeting For(Engine& engine, std::string_view menuName);
};

}  // namespace nk
