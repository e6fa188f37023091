#include "title_home/terms/TermsScreens.h"

#include "foundation/master/Localize.h"
#include "platform/webview/WebView.h"
#include "title_home/terms/TermsDialog.h"
#include "ui/kit/SceneKit.h"

namespace nk {

using namespace kit;

void AddTermsDialog(UIDialogManager& manager) {
  // The screens that open pages each ask for it; the scene holds one.
  if (manager.FindDialog(TermsDialog::kDialogName)) return;
  auto& dialog = AddDialog<TermsDialog>(manager, std::string(TermsDialog::kDialogName), {1000, 1780});
  Text& header = AddDialogText(dialog, "Header", "", {0, 800}, {860, 90}, type::kTitle);
  auto& localize = header.gameObject().AddComponent<Localize>();
  dialog.header = &localize;
  RectTransform& area = RectTransform::CreateChild(dialog.gameObject(), "PageArea");
  area.anchoredPosition = {0, -10};
  area.sizeDelta = {900, 1480};
  dialog.parentRect = &area;
  // The template of the page: copied for each page shown.
  RectTransform& view = RectTransform::CreateChild(dialog.gameObject(), "WebView");
  view.sizeDelta = area.sizeDelta;
  view.anchoredPosition = area.anchoredPosition;
  view.gameObject().AddComponent<WebView>();
  view.gameObject().SetActive(false);
  dialog.webview = &view.gameObject();
  AddDialogButton(dialog, "TermsDialogClose", "閉じる", {0, -820}, [&dialog] { dialog.OnClickNo(); }, {400, 110});
}

}  // namespace nk
