// The look of the title scene's own dialogs: the first question, the tutorial notice, the terms and
// their page, the take-over input and the title menu with its support and links.
#include "title_home/title/TitleDialogs.h"

#include "foundation/assets/ResourceLoader.h"
#include "title_home/terms/TermsScreens.h"
#include "title_home/title/NewGameDialog.h"
#include "title_home/title/RulesCheckDialog.h"
#include "title_home/title/TakeOverInputDialog.h"
#include "title_home/title/TitleMenuDialog.h"
#include "title_home/title/TitleRelatedLinksDialog.h"
#include "title_home/title/TitleSupportDialog.h"
#include "title_home/title/TutorialRestartDialog.h"
#include "title_home/title/UserIdCopyDialog.h"
#include "ui/kit/SceneKit.h"

namespace nk {

using namespace kit;

namespace {

// The art is a sprite in the app's own resources, drawn in a 520 by 260 box by AddNewGameDialog.
constexpr Picture kNewGameArtPicture{"Sprite/Title/newgame_art", {}};
// Size of the wide buttons that stand in a column. At 116 high they leave a gap of 24 when rows
// are 140 apart and 16 when they are 132 apart, so a row step must stay above 116.
constexpr Vec2 kWide{640, 116};
// Characters a field takes: the longest e-mail address there is, and a generous password.
constexpr int kEmailLimit = 254;
constexpr int kPasswordLimit = 128;

// The dialog's object must already carry a RectTransform, because the result of the lookup is
// dereferenced directly.
RectTransform& RectOf(UIDialog& dialog) { return *dialog.gameObject().GetComponent<RectTransform>(); }

// Only the height varies between dialogs: y counts upwards from the dialog's middle. A dialog 980
// high has its top edge at 490, so a title at 380 sits 110 below it; the others keep to 100 to
// 120.
Text& AddTitle(UIDialog& dialog, std::string text, float y) {
  return AddDialogText(dialog, "Title", std::move(text), {0, y}, {kDialogTextWidth, 80}, type::kTitle);
}

// The handler holds the manager by reference, so the manager must outlive the button that gets it.
// It suits dialogs that have nothing of their own to do on closing.
std::function<void()> CloseTop(UIDialogManager& manager) {
  return [&manager] { manager.Close(); };
}


// TitleMain::AccountCheck opens this dialog and waits until the record's newGame is no longer 0,
// so it offers the two answers and no close button.
void AddNewGameDialog(UIDialogManager& manager) {
  auto& dialog = AddDialog<NewGameDialog>(manager, std::string(NewGameDialog::kDialogName), {kDialogWidth, 980});
  AddTitle(dialog, "ようこそ", 380);
  // The picture is decoration and must not catch touches.
  AddPicture(RectOf(dialog), "Art", kNewGameArtPicture, {0, 180}, {520, 260}).raycastTarget = false;
  AddDialogText(
      dialog, "Message",
      "はじめて遊ぶ方は「はじめから」を、\n機種変更などでデータを移す方は\n「データ引き継ぎ」を選んでください。",
      {0, -70}, {kDialogTextWidth, 220}, type::kBody);
  // Paired buttons are 380 wide and centred at -200 and 200, so they cover -390 to -10 and 10 to
  // 390 with a gap of 20. The handlers here keep a reference to the dialog, which must live as
  // long as its buttons.
  AddDialogButton(dialog, "NewGameDialogNewGame", "はじめから", {-200, -320}, [&dialog] { dialog.OnClickNewGame(); },
                  {380, 120});
  AddDialogButton(dialog, "NewGameDialogTakeOver", "データ引き継ぎ", {200, -320},
                  [&dialog] { dialog.OnClicktTake_Over(); }, {380, 120});
}

// The scene to go on to is not fixed here: TitleMain::NextScene passes its name when it opens the
// dialog.
void AddTutorialRestartDialog(UIDialogManager& manager) {
  auto& dialog =
      AddDialog<TutorialRestartDialog>(manager, std::string(TutorialRestartDialog::kDialogName), {kDialogWidth, 640});
  AddTitle(dialog, "おかえりなさい", 200);
  AddDialogText(dialog, "Message", "チュートリアルの続きから\nはじめます。", {0, 10}, {kDialogTextWidth, 200},
                type::kBody);
  AddDialogButton(dialog, "TutorialRestartDialogOK", "OK", {0, -200}, [&dialog] { dialog.OnClickOk(); });
}

// TitleMain::TermsOfService waits while the record's rules is kPending, so the dialog has buttons
// to read, refuse and agree but no plain close.
void AddRulesCheckDialog(UIDialogManager& manager) {
  auto& dialog = AddDialog<RulesCheckDialog>(manager, std::string(RulesCheckDialog::kDialogName), {kDialogWidth, 1040});
  AddTitle(dialog, "ご利用の前に", 410);
  AddDialogText(dialog, "Message",
                "ぬくりんをご利用いただくには、\n「利用規約」と「プライバシーポリシー」\nへの同意が必要です。"
                "内容をご確認のうえ、\n同意いただける場合は「同意する」を\n押してください。",
                {0, 150}, {kDialogTextWidth, 360}, type::kNote);
  AddDialogButton(dialog, "RulesCheckDialogRules", "利用規約を読む", {0, -120}, [&dialog] { dialog.OnClickRules(); },
                  kWide);
  AddDialogButton(dialog, "RulesCheckDialogNo", "同意しない", {-200, -340}, [&dialog] { dialog.OnClickNo(); },
                  {380, 120});
  AddDialogButton(dialog, "RulesCheckDialogOK", "同意する", {200, -340}, [&dialog] { dialog.OnClickOk(); },
                  {380, 120});
}


void AddTitleMenuDialog(UIDialogManager& manager) {
  auto& dialog = AddDialog<TitleMenuDialog>(manager, std::string(TitleMenuDialog::kDialogName), {kDialogWidth, 1080});
  AddTitle(dialog, "メニュー", 420);
  AddDialogButton(dialog, "TitleMenuTakeOver", "データ引き継ぎ", {0, 250}, [&dialog] { dialog.OnTakeOver(); }, kWide);
  AddDialogButton(dialog, "TitleMenuSupport", "サポート", {0, 110}, [&dialog] { dialog.OnSupport(); }, kWide);
  AddDialogButton(dialog, "TitleMenuRelatedLinks", "関連リンク", {0, -30}, [&dialog] { dialog.OnRelatedLinkDialog(); },
                  kWide);
  AddDialogButton(dialog, "TitleMenuCacheClear", "キャッシュクリア", {0, -170}, [&dialog] { dialog.OnCashClear(); },
                  kWide);
  AddDialogButton(dialog, "TitleMenuClose", "閉じる", {0, -380}, CloseTop(manager));
}

// The six entries come from a table, so a new one needs only a row there, as long as the column
// still ends above the close button.
void AddTitleSupportDialog(UIDialogManager& manager) {
  auto& dialog =
      AddDialog<TitleSupportDialog>(manager, std::string(TitleSupportDialog::kDialogName), {kDialogWidth, 1340});
  // Both texts are read once, while the dialog is built, and not when their buttons are pressed.
  dialog.licenseHTML = ResourceText(manager.engine(), "Html/license");
  dialog.creditHTML = ResourceText(manager.engine(), "Html/credit");
  AddTitle(dialog, "サポート", 550);
  // A pointer to member lets one loop wire every button; a handler must therefore take no
  // arguments and return nothing.
  struct Entry {
    const char* name;
    const char* label;
    void (TitleSupportDialog::*click)();
  };
  const Entry entries[] = {
      {"TitleSupportUserId", "ユーザーIDの確認", &TitleSupportDialog::OnIDCopy},
      {"TitleSupportRules", "利用規約", &TitleSupportDialog::OnClickRules},
      {"TitleSupportPolicy", "プライバシーポリシー", &TitleSupportDialog::OnClickPolicy},
      {"TitleSupportRights", "権利表記", &TitleSupportDialog::OnClickRightsNotion},
      {"TitleSupportCredit", "クレジット", &TitleSupportDialog::OnClickCredit},
      {"TitleSupportContact", "お問い合わせ", &TitleSupportDialog::OnClickContact},
  };
  float y = 390;
  for (const Entry& entry : entries) {
    // The member pointer is copied into the handler because the table is local and gone once this
    // function returns.
    AddDialogButton(dialog, entry.name, entry.label, {0, y}, [&dialog, click = entry.click] { (dialog.*click)(); },
                    kWide);
    // Six rows from 390 in steps of 132 end at -270, which leaves the close button at -520 clear.
    y -= 132;
  }
  AddDialogButton(dialog, "TitleSupportClose", "閉じる", {0, -520}, CloseTop(manager));
}

// The rows follow kLinks. There is room for three, at 160, 20 and -120; a fourth at -260 would run
// into the close button at -300.
void AddTitleRelatedLinksDialog(UIDialogManager& manager) {
  auto& dialog = AddDialog<TitleRelatedLinksDialog>(manager, std::string(TitleRelatedLinksDialog::kDialogName),
                                                    {kDialogWidth, 860});
  AddTitle(dialog, "関連リンク", 320);
  float y = 160;
  for (std::size_t i = 0; i < TitleRelatedLinksDialog::kLinks.size(); ++i) {
    // Object names count from 1 but the handler's index from 0: "TitleRelatedLink1" calls
    // OnClickLink(0). The index is captured by value, since the loop variable changes and then
    // ends.
    AddDialogButton(dialog, "TitleRelatedLink" + std::to_string(i + 1),
                    std::string(TitleRelatedLinksDialog::kLinks[i].label), {0, y}, [&dialog, i] { dialog.OnClickLink(i); },
                    kWide);
    y -= 140;
  }
  AddDialogButton(dialog, "TitleRelatedLinksClose", "閉じる", {0, -300}, CloseTop(manager));
}

void AddUserIdCopyDialog(UIDialogManager& manager) {
  auto& dialog = AddDialog<UserIdCopyDialog>(manager, std::string(UserIdCopyDialog::kDialogName), {kDialogWidth, 780});
  AddTitle(dialog, "ユーザーID", 280);
  AddDialogText(dialog, "Note", "お問い合わせの際にお伝えください。", {0, 170}, {kDialogTextWidth, 70}, type::kNote);
  // The id and the copied notice start empty; the dialog gets hold of both texts and the copy
  // button so that it can change them later.
  dialog.idText = &AddDialogText(dialog, "UserIdText", "", {0, 40}, {kDialogTextWidth, 120}, type::kDisplay);
  dialog.copiedText = &AddDialogText(dialog, "CopiedText", "", {0, -90}, {kDialogTextWidth, 70}, type::kNote);
  dialog.copyButton = &AddDialogButton(dialog, "UserIdCopyDialogCopy", "コピーする", {-200, -250},
                                       [&dialog] { dialog.OnClickCopy(); }, {380, 120});
  // Closing goes through the dialog's own handler here, not through CloseTop.
  AddDialogButton(dialog, "UserIdCopyDialogClose", "閉じる", {200, -250}, [&dialog] { dialog.OnClickNo(); },
                  {380, 120});
}

}  // namespace

// A scene that calls AddTitleDialogs already gets this dialog and must not add it a second time.
void AddTakeOverInputDialog(UIDialogManager& manager) {
  auto& dialog =
      AddDialog<TakeOverInputDialog>(manager, std::string(TakeOverInputDialog::kDialogName), {kDialogWidth, 1160});
  AddTitle(dialog, "データ引き継ぎ", 480);
  AddDialogText(dialog, "Message", "引き継ぎに使うヴェルトラ会員の\nメールアドレスとパスワードを入力してください。",
                {0, 330}, {kDialogTextWidth, 160}, type::kNote);
  Text& emailLabel = AddDialogText(dialog, "EmailLabel", "メールアドレス", {0, 190}, {720, 60}, type::kNote);
  Text& passwordLabel = AddDialogText(dialog, "PasswordLabel", "パスワード", {0, -30}, {720, 60}, type::kNote);
  // The labels share the fields' centre and width of 720, so left alignment puts their text at the
  // fields' left edge.
  for (Text* label : {&emailLabel, &passwordLabel}) label->SetAlignment(TextAnchor::MiddleLeft);
  InputField& email = AddInputField(RectOf(dialog), "TakeOverInputDialogEmail", "example@mail.jp", {0, 100},
                                              {720, 120}, InputPrivacy::Private);
  email.characterLimit = kEmailLimit;
  InputField& password = AddInputField(RectOf(dialog), "TakeOverInputDialogPassword", "パスワード",
                                                 {0, -120}, {720, 120}, InputPrivacy::Secret);
  password.characterLimit = kPasswordLimit;
  dialog.id = &email;
  dialog.password = &password;
  AddDialogButton(dialog, "TakeOverInputDialogCancel", "キャンセル", {-200, -400}, [&dialog] { dialog.OnClickCancel(); },
                  {380, 120});
  // Submitting the password field presses the OK button, so both ways run the same OnClickOk.
  PressOnSubmit(password, AddDialogButton(dialog, "TakeOverInputDialogOK", "引き継ぐ", {200, -400},
                                          [&dialog] { dialog.OnClickOk(); }, {380, 120}));
}

// This has to run before the title sequence or the menu opens any of these dialogs by type.
void AddTitleDialogs(UIDialogManager& manager) {
  AddNewGameDialog(manager);
  AddTutorialRestartDialog(manager);
  AddRulesCheckDialog(manager);
  AddTermsDialog(manager);
  AddTakeOverInputDialog(manager);
  AddTitleMenuDialog(manager);
  AddTitleSupportDialog(manager);
  AddTitleRelatedLinksDialog(manager);
  AddUserIdCopyDialog(manager);
}

}  // namespace nk
