// The message that a present was received: "OKDialog" with the texts of "notice_present"
// and "presnt_receive_message", closed by its button.
#pragma once

namespace nk {

class Engine;

void OpenPresentReceipt(Engine& engine);

}  // namespace nk
