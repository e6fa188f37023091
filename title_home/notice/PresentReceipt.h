// The message that a present was received: "OKDialog" with the texts of "notice_present"
// and "presnt_receive_message", closed by its button; after a receive-all it also lists what
// arrived (the first few by name, then how many more).
#pragma once

#include <string>
#include <vector>

namespace nk {

class Engine;

inline constexpr std::size_t kReceiptNamesShown = 4;

void OpenPresentReceipt(Engine& engine, const std::vector<std::string>& received = {});
// The receipt's message: the table's text, then the names of what arrived.
std::string PresentReceiptMessage(std::string text, const std::vector<std::string>& received);

}  // namespace nk
