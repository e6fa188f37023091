// A take-over, from the input of the member service's log-in to its outcome, for each of
// its three callers: the title sequence, the title menu and the options menu. Every row of
// the outcome table (TakeOverFlow.cpp) says what "verified" (the member's account exists
// and may come to this device) and its absence lead to for that caller: the confirmation,
// the registration with the migration token and which password it sends, the messages and
// what their OK does. A registration stores the id and the password sent, and saves the
// record, before its message shows.
#pragma once

#include <functional>
#include <string>

namespace nk {

class Engine;

enum class TakeOverCaller {
  // The sequence's answer "take-over" to "NewGameDialog"; no token.
  TitleSequence,
  // The title menu without a saved account, or whose log-in was refused (10000000); no token.
  TitleMenu,
  // The title menu with a saved account: the token of a fresh log-in, not kept.
  TitleMenuWithAccount,
  // The options menu: the token of this launch's log-in.
  OptionsMenu,
};

class TakeOverFlow {
 public:
  // Opens "TakeOverInputDialog" with the token (empty: none). onEnded runs once the
  // take-over is over for the caller: the input cancelled, "no" to the confirmation, or the
  // OK of its last message.
  static void Start(Engine& engine, TakeOverCaller caller, std::string token, std::function<void()> onEnded = {});
};

}  // namespace nk
