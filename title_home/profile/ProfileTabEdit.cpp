/*
 * Fills the edit tab from the user status, opens a dialog for each value and posts what is still
 * unsent. The texts on screen are the working copy: OnContentActive writes them and PostUpdateAPI
 * reads them back to build the request. A name or comment returns through the edit dialog's
 * callback, which sets both text and status, so nothing of it is left to send. A birthday changes
 * the text alone until the server has answered, and birthdayPending_ covers that time.
 */
#include "title_home/profile/ProfileTabEdit.h"

#include <fmt/format.h>

#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "title_home/firstrun/BirthdaySettingDialog.h"
#include "title_home/profile/ProfileEditDialog.h"
#include "title_home/profile/ProfileUpdate.h"
#include "ui/ParamDict.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {
namespace {

// A text that is not set reads as empty, and the two setters below pass over it, so callers need
// no checks of their own.
std::string TextOf(const Ref<Text>& text) { return text ? text->text() : std::string(); }

void SetText(const Ref<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

void SetShown(const Ref<Text>& text, bool shown) {
  if (text) text->gameObject().SetActive(shown);
}

}  // namespace

void ProfileTabEdit::OnContentActive() {
  const UserStatusManager& status = UserStatusManager::Of(engine());
  SetText(playerNameText, status.player_name);
  SetText(heroineLastNameText, status.heroine_last_name);
  SetText(heroineFirstNameText, status.heroine_first_name);
  SetText(commentText, status.profile_comment);
  // A zero in either part means no birthday yet. Month 3 and day 14 show "3/14" and hide the
  // button; month 3 and day 0 leave the button on offer.
  if (status.birthday_month != 0 && status.birthday_day != 0) {
    ShowBirthday(status.birthday_month, status.birthday_day);
    return;
  }
  // The status lacks the birthday until the reply is applied. Without this return, a change of
  // tabs in between would blank the text and offer the button again.
  if (birthdayPending_) return;  // shown since it was chosen
  SetShown(birthdayText, false);
  SetText(birthdayText, "");
  if (birthdayEditButton) birthdayEditButton->gameObject().SetActive(true);
}

void ProfileTabEdit::OnContentDeactive() { PostUpdateAPI(); }

void ProfileTabEdit::ShowBirthday(int month, int day) {
  SetText(birthdayText, fmt::format("{}/{}", month, day));
  SetShown(birthdayText, true);
  if (birthdayEditButton) birthdayEditButton->gameObject().SetActive(false);
}

void ProfileTabEdit::OpenEdit(std::size_t kind, const Ref<Text>& shown) {
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  if (!dialogs) return;
  const ProfileEditDialog::Kind& k = ProfileEditDialog::kKinds[kind];
  // Only the key of this kind: the dialog knows the kind by the key it is given.
  using Args = ProfileEditDialog::Args;
  Params params = MakeParams(
      {{std::string(ArgKey(k.parameter)), TextOf(shown)}, {std::string(ArgKey(&Args::characterLimit)), k.limit}});
  params->insert_or_assign(std::string(ArgKey(&Args::onClose)),
                           std::function<void(std::string)>(WhileAlive(this, [this, shown, field = k.field](std::string text) {
                             // The label takes a copy first, because the next line moves the text
                             // away. Setting both keeps PostUpdateAPI from seeing a difference.
                             SetText(shown, text);
                             UserStatusManager::Of(engine()).*field = std::move(text);
                           })));
  dialogs->Open(ProfileEditDialog::kDialogName, std::move(params));
}

// The numbers are rows of ProfileEditDialog::kKinds and must follow any reordering there, or a
// button would edit another field.
void ProfileTabEdit::OnClickEditPlayerName() { OpenEdit(0, playerNameText); }
void ProfileTabEdit::OnClickEditLastName() { OpenEdit(1, heroineLastNameText); }
void ProfileTabEdit::OnClickEditFirstName() { OpenEdit(2, heroineFirstNameText); }
void ProfileTabEdit::OnClickEditComment() { OpenEdit(3, commentText); }

void ProfileTabEdit::OnButtonEditBirthday() {
  UIDialogManager::OpenInScene<BirthdaySettingDialog>(
      engine(), {.onClose = WhileAlive(this, [this](int month, int day) { OnBirthday(month, day); })});
}

void ProfileTabEdit::OnBirthday(int month, int day) {
  if (month == 0 || day == 0) return;  // cancelled
  // The text has to be set first, since PostUpdateAPI reads the birthday from it.
  ShowBirthday(month, day);
  PostUpdateAPI();
}

void ProfileTabEdit::PostUpdateAPI() {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) return;
  UserStatusManager& status = UserStatusManager::Of(engine());
  // OnBirthday posts at once, and leaving the tab or the profile calls this again; the empty
  // string keeps a birthday under way out of that second request.
  ProfileTexts texts{TextOf(playerNameText), TextOf(heroineLastNameText), TextOf(heroineFirstNameText),
                     birthdayPending_ ? std::string() : TextOf(birthdayText), TextOf(commentText)};
  std::optional<HttpAccess::Json> body = ProfileUpdate::Body(http->TokenBody(), texts, status);
  if (!body) return;
  const bool sendsBirthday = !(*body)["profileBirthday"].empty();
  if (sendsBirthday) birthdayPending_ = true;
  // The body is moved into the request, so a copy stays for the reply, which applies what was sent
  // and not what the tab shows by then.
  HttpAccess::Json sent = *body;
  http->Post(Constants::Http::Of(engine()).API_SET_USER_PROFILE, std::move(*body),
             WhileAlive(this, [this, sent = std::move(sent), sendsBirthday](const nlohmann::json&) {
               UserStatusManager& s = UserStatusManager::Of(engine());
               const bool birthday = ProfileUpdate::Apply(sent, s, s.home_birthday_month, s.home_birthday_day);
               // A reply to a post without the birthday leaves the flag alone, as another post may
               // still be carrying it.
               if (sendsBirthday) birthdayPending_ = false;
               if (birthday && alarmManager) alarmManager->BirthdayNotification();
             }));
}

}  // namespace nk
