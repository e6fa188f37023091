#include "bath/BathScreens.h"

#include "bath/DuringBathiDialog.h"
#include "ui/kit/SceneKit.h"

namespace nk {

using namespace kit;

void AddBathDialogs(UIDialogManager& dialogs) {
  auto& during = AddDialog<DuringBathiDialog>(dialogs, std::string(DuringBathiDialog::kDialogName));
  AddDialogText(during, "DuringBathMessage", "お風呂のタイマーが動いたままです。\nお風呂にもどりますか？",
                          {0, 110}, {kDialogTextWidth, 300});
  DuringBathiDialog* question = &during;
  AddDialogButton(during, "DuringBathiDialogOK", "もどる", {-170, -220}, [question] { question->OnClickOk(); });
  AddDialogButton(during, "DuringBathiDialogNo", "おわる", {170, -220}, [question] { question->OnClickNo(); });
  auto& ended = AddDialog<DuringBathCancelDialog>(dialogs, std::string(DuringBathCancelDialog::kDialogName),
                                                            {kDialogWidth, 560});
  AddDialogText(ended, "DuringBathCancelMessage", "お風呂のタイマーを終わりにしました。", {0, 60},
                          {kDialogTextWidth, 200});
  DuringBathCancelDialog* notice = &ended;
  AddDialogButton(ended, "DuringBathCancelDialogOK", "OK", {0, -160}, [notice] { notice->OnClickCancel(); });
}

}  // namespace nk
