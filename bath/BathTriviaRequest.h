// The trivia request (set_bath_trivia.php) as the bath top and the trivia's retry screen
// send it: the reward's gains to the sender's status header by the sender's rule, then the
// trivia talk. A failed request is the server client's to retry; the sender waits for a
// reply that has been handled.
#pragma once

#include "platform/core/Task.h"

namespace nk {

class Component;
class SetHeaderState;

enum class TriviaSender {
  // Intimacy and experience by their differences whenever the totals differ (a loss
  // included), coins only when more.
  BathTop,
  // Each total only when it is more.
  Retry,
};

// Runs as a task of sender, whose death drops a late reply.
Task<void> Set_Bath_Trivia(Component& sender, SetHeaderState* header, TriviaSender rule);

}  // namespace nk
