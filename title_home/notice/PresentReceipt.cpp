/*
 * Puts together the text that confirms received presents and opens it in an OKDialog whose button
 * closes it. Without a dialog manager in the scene nothing is shown.
 */
#include "title_home/notice/PresentReceipt.h"

#include <fmt/format.h>

#include "foundation/master/Localize.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

std::string PresentReceiptMessage(std::string text, const std::vector<std::string>& received) {
  if (received.empty()) return text;
  // The names replace the second line, a hint that the list itself gives.
  std::string message = text.substr(0, text.find('\n'));
  for (std::size_t i = 0; i < received.size() && i < kReceiptNamesShown; ++i) message += "\n・" + received[i];
  // With six names the first four are listed and this line counts 6 - 4 = 2 more; with exactly
  // four it is left out. A text without a line break is kept whole above the names.
  if (received.size() > kReceiptNamesShown) message += fmt::format("\nほか{}件", received.size() - kReceiptNamesShown);
  return message;
}

void OpenPresentReceipt(Engine& engine, const std::vector<std::string>& received) {
  UIDialogManager* dialogs = UIDialogManager::InScene(engine);
  if (!dialogs) return;
  dialogs->Open<OKDialog>({.title = Localize::TextOf(engine, "notice_present"),
                           .message = PresentReceiptMessage(Localize::TextOf(engine, "presnt_receive_message"), received),
                           .onButtonClick = WhileAlive(dialogs, [dialogs] { dialogs->Close(); })});
}

}  // namespace nk
