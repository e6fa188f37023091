/*
 * Lays cloned pages side by side on a strip and leafs by moving the whole strip. The arrow
 * handlers change imageNum first and then start ImageSlide, while isTap keeps further taps out
 * until it ends. OnClickCancel closes at once or, at a feature's first use, after the flag has
 * been posted; either way CloseSelf ends it. isFirst and menuName_ carry that decision over to
 * OnCloseComplete, which picks the greeting.
 */
#include "title_home/help/MenuHelpDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "characters/MenuModelController.h"
#include "foundation/assets/ResourceLoader.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/master/Localize.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tutorial/FeatureFlags.h"
#include "foundation/tutorial/TutorialWriter.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Log.h"
#include "platform/text/IntParse.h"
#include "title_home/help/FirstVisitGreeting.h"
#include "ui/ParamArgs.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/widgets/ButtonEnabled.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/widgets/AnchorTween.h"

namespace nk {
namespace {

// A help key names built-in pictures: lower-case letters, digits and "_" only.
bool IsHelpKey(std::string_view key) {
  // The key becomes part of a resource path, so a slash or a dot would change where it points:
  // "help_bath" passes, "Help/bath" does not.
  return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// The pages: "num" as read into the arguments, or its text where an opening by parameters
// gave one; at least one page, at most kMaxPages.
int PageCountOf(const Params& param, int num) {
  int count = num;
  const std::string key(ArgKey(&MenuHelpDialog::Args::num));
  // The text wins over num: "5" gives 5, "40" is logged and cut to 12, and a text that is no
  // number counts as 1. The pointer form of any_cast yields null for another type instead of
  // throwing.
  if (param && param->contains(key))
    if (const std::string* text = std::any_cast<std::string>(&param->at(key))) count = ParseInt32(*text).value_or(1);
  if (count < 1 || count > MenuHelpDialog::kMaxPages) Log::Warning("MenuHelpDialog: {} pages asked for", count);
  return std::clamp(count, 1, MenuHelpDialog::kMaxPages);
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
  if (button) SetButtonEnabled(*button, interactable);
}

}  // namespace

void MenuHelpDialog::OnInitialize(const Params& param) {
  imageNum = 0;
  isTap = true;
  isFirst = false;
  posting_ = false;
  // A "num" given as a text is read below; any other value of a wrong type keeps its default.
  const Args args = ReadArgs<Args>(param, ParamMismatch::Skip);
  key_ = args.key;
  if (title_localize) title_localize->UpdateKey(key_);
  if (spawnParent) {
    // An earlier showing may have left the strip at its last page. The width is read before the
    // loop below, which places the pages by it.
    spawnParent->anchoredPosition = {0, 0};
    imageWidth = spawnParent->rect().width;
  }
  help_Sprit_Count = PageCountOf(param, args.num);
  const bool picturesAllowed = IsHelpKey(key_);
  if (!picturesAllowed) Log::Warning("MenuHelpDialog: \"{}\" names no help pictures", key_);
  for (int i = 0; i < help_Sprit_Count; ++i) {
    if (!spawnImage || !spawnParent) break;
    GameObject& page = GameObject::Instantiate(*spawnImage, &spawnParent->gameObject());
    page.SetActive(true);
    if (RectTransform* rect = RectTransform::Find(page)) rect->anchoredPosition = {imageWidth * static_cast<float>(i), 0};
    // A refused key still gets its pages, left without a picture, so the page count, the arrows
    // and the close button work as usual.
    if (picturesAllowed)
      if (Image* image = page.GetComponent<Image>())
        image->SetSprite(LoadResource<Sprite>(engine(), path + key_ + "_" + std::to_string(i)));
    imageObj.emplace_back(&page);
  }
  // A single page has nowhere to go, so both arrows rest and the close button works from the
  // start.
  SetInteractable(left_button, false);
  SetInteractable(right_button, help_Sprit_Count > 1);
  SetInteractable(close_button, help_Sprit_Count == 1);
  ShowPage();
}

void MenuHelpDialog::ShowPage() {
  if (pageText) pageText->SetText(fmt::format("{}/{}", imageNum + 1, help_Sprit_Count));
}

void MenuHelpDialog::OnClickRight() {
  if (!isTap || IsClosing() || imageNum >= help_Sprit_Count - 1) return;
  if (imageNum == 0) SetInteractable(left_button, true);
  ++imageNum;
  ShowPage();
  // Lowered before the task starts: were it set afterwards, a slide that ended at once would leave
  // the arrows locked.
  isTap = false;
  StartTask(ImageSlide(imageNum, speed));
  if (imageNum == help_Sprit_Count - 1) {
    SetInteractable(right_button, false);
    SetInteractable(close_button, true);
  }
}

void MenuHelpDialog::OnClickLeft() {
  // posting_ matters here because the close was pressed on the last page, from which the user
  // could still go back. OnClickRight needs no such check, as it stops on the last page anyway.
  if (!isTap || IsClosing() || imageNum <= 0 || posting_) return;
  if (imageNum == help_Sprit_Count - 1) {
    SetInteractable(right_button, true);
    SetInteractable(close_button, false);
  }
  --imageNum;
  ShowPage();
  isTap = false;
  StartTask(ImageSlide(imageNum, speed));
  if (imageNum == 0) SetInteractable(left_button, false);
}

Task<void> MenuHelpDialog::ImageSlide(int num, float time) {
  // The target is counted from page 0, not from where the strip is, so errors do not add up: page
  // 2 at a width of 840 is x -1680.
  if (spawnParent) MoveAnchored(*spawnParent, {-imageWidth * static_cast<float>(num), spawnParent->anchoredPosition.y}, time);
  co_await Seconds(time);
  isTap = true;
}

void MenuHelpDialog::OnClickCancel() {
  if (IsClosing() || posting_ || imageNum != help_Sprit_Count - 1) return;
  MenuManager* menus = MenuManager::InScene(engine());
  const Menu* current = menus ? menus->CurrentMenu() : nullptr;
  menuName_ = current ? current->gameObject().name() : std::string();
  Log::Info("Menu{}", menuName_);
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  const FeatureFlag* flag = nullptr;
  for (const FeatureFlag& f : kFeatureFlags)
    if (f.menu == menuName_) flag = &f;
  if (!flag || !user || user->*(flag->field) == 1) return CloseSelf();

  // The feature's first showing: closed once the server has the flag.
  isFirst = true;
  posting_ = true;
  SetInteractable(close_button, false);
  SetInteractable(left_button, false);
  Log::Info("スタート:SetTutorial");
  const bool posted = TutorialWriter::WriteFeatureFlag(engine(), flag->key, WhileAlive(this, [this] {
                                                         Log::Info("エンド:SetTutorial");
                                                         posting_ = false;
                                                         CloseSelf();
                                                       }));
  // A refused write closes right away instead of waiting for the callback; isFirst stays set, so
  // the greeting still follows.
  if (!posted) {
    posting_ = false;
    CloseSelf();
  }
}

void MenuHelpDialog::CloseSelf() {
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isPushButton.Arm();
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close(*this);
}

void MenuHelpDialog::OnClose() {
  for (const Ref<GameObject>& page : imageObj)
    if (page) page->Destroy();
  // OnInitialize appends to this list, so it has to be empty before the next opening.
  imageObj.clear();
}

void MenuHelpDialog::OnCloseComplete() {
  if (!isFirst) return;
  // Cleared first, so one first-use closing greets once.
  isFirst = false;
  Greet(FirstVisitGreeting::For(engine(), menuName_));
}

void MenuHelpDialog::Greet(const FirstVisitGreeting& greeting) {
  switch (greeting.kind) {
    case FirstVisitGreeting::Kind::Nothing:
      return;
    case FirstVisitGreeting::Kind::Talk: {
      DataTableManager* tables = DataTableManager::InScene(engine());
      std::string text = tables ? tables->HomeVoiceText().VoiceText(greeting.name) : std::string();
      if (playTalk) return playTalk(std::move(text), WhileAlive(this, [this] { TalkEnd(); }));
      Log::Warning("MenuHelpDialog: no talk box for {}", greeting.name);
      return;
    }
    case FirstVisitGreeting::Kind::Voice:
      if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlayVoice(greeting.name, 0);
      // The lip sync runs as a task of the model controller, not of this dialog, which has closed
      // by now.
      if (greeting.lipSync && modelController) modelController->StartTask(modelController->SetLipSync());
      return;
    case FirstVisitGreeting::Kind::CityChoice:
      // The weather screen wires its area choice (which lies above this dialog).
      if (citySettingDialog) return citySettingDialog();
      Log::Warning("MenuHelpDialog: no area choice wired for the weather's first visit");
      return;
  }
}

void MenuHelpDialog::TalkEnd() { Log::Info("会話終了"); }

}  // namespace nk
