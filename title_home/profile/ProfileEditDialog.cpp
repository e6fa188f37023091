/*
 * One dialog serves four text fields of the profile, and a table row picked at opening decides its
 * labels, limit and server key. OnInitialize finds the row by the parameter key it was given and
 * keeps the filtered present text in opened_. OnClickOk compares the input with that text and then
 * warns, closes or posts. The row has to be chosen before the input is filled, because ValueChange
 * takes its limit from it.
 */
#include "title_home/profile/ProfileEditDialog.h"

#include "foundation/master/Localize.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Log.h"
#include "title_home/firstrun/ProfileNameFilter.h"
#include "title_home/firstrun/ProfileWarnigDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/widgets/ButtonEnabled.h"

namespace nk {

// The order counts twice: OnInitialize takes the first row whose key is present, and
// ProfileTabEdit::OpenEdit picks rows by index, 0 to 3. Row 0 is also the fallback when no key
// matches.
const std::array<ProfileEditDialog::Kind, 4> ProfileEditDialog::kKinds = {{
    {&Args::playerName, "player_name", "player_name_input_message", playerNameLength, "player_name", false,
     &UserProfile::player_name},
    {&Args::lastName, "last_name", "profile_last_name_input_message", lastNameLength, "heroine_last_name", false,
     &UserProfile::heroine_last_name},
    {&Args::firstName, "first_name", "profile_first_name_input_message", firstNameLength, "heroine_first_name", false,
     &UserProfile::heroine_first_name},
    {&Args::commenet, "profile_comment", "profile_comment_input_message", commenetLength, "profile_comment", true,
     &UserProfile::profile_comment},
}};

void ProfileEditDialog::OnInitialize(const Params& param) {
  const Args args = ReadArgs<Args>(param, ParamMismatch::Skip);
  ++opening_;
  onClose = args.onClose;
  // The dialog can be opened again while an earlier post is still out, so the posting state and
  // the OK button start afresh here.
  posting_ = false;
  if (okButton) SetButtonEnabled(*okButton, true);
  kind_ = nullptr;
  const std::string* present = nullptr;
  for (const Kind& k : kKinds) {
    if (!HasParam<std::string>(param, ArgKey(k.parameter))) continue;
    kind_ = &k;
    present = &(args.*k.parameter);
    break;
  }
  if (!kind_) {
    Log::Error("ProfileEditDialog: opened without the field it edits");
    kind_ = &kKinds[0];
  }
  if (header) header->UpdateKey(std::string(kind_->header));
  if (message) message->UpdateKey(std::string(kind_->message));
  // Filtered before it becomes the baseline, so that a change the filter itself makes to the
  // stored text does not count as an edit in OnClickOk.
  opened_ = present ? ProfileNameFilter::Filter(*present, kind_->limit) : std::string();
  if (input) {
    input->characterLimit = 0;
    input->SetText(opened_);
    ValueChange();
  }
}

void ProfileEditDialog::ValueChange() {
  if (input && kind_) ProfileNameFilter::ApplyTo(*input, kind_->limit);
}

void ProfileEditDialog::OnClickOk() {
  if (IsClosing() || posting_ || !input || !kind_) return;
  const std::string text = input->text();
  // mayBeEmpty skips both tests, so a comment may hold a surrogate as well as be empty.
  if (!kind_->mayBeEmpty && (text.empty() || ProfileNameFilter::HoldsSurrogate(text))) {
    UIDialogManager::OpenInScene<ProfileWarnigDialog>(engine());
    return;
  }
  if (text == opened_) return CloseSelf();
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) {
    Log::Error("ProfileEditDialog: no server client in this scene");
    return;
  }
  HttpAccess::Json body = http->TokenBody();
  // Holds the edited field alone: for the last name it is {"heroine_last_name": text}. The
  // birthday goes along as an empty object.
  body["profile"] = HttpAccess::Json{{std::string(kind_->serverKey), text}};
  body["profileBirthday"] = HttpAccess::Json::object();
  body["count"] = 1;
  posting_ = true;
  if (okButton) SetButtonEnabled(*okButton, false);
  // The answer belongs to this opening: it hands the text to this opening's caller, and
  // closes the dialog only while it still shows this opening.
  http->Post(Constants::Http::Of(engine()).API_SET_USER_PROFILE, std::move(body),
             WhileAlive(this, [this, text, done = onClose, opening = opening_](const nlohmann::json&) {
               if (done) done(text);
               if (opening != opening_) return;
               posting_ = false;
               if (okButton) SetButtonEnabled(*okButton, true);
               CloseSelf();
             }));
}

void ProfileEditDialog::OnClickNo() {
  if (!IsClosing()) CloseSelf();
}

void ProfileEditDialog::CloseSelf() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close(*this);
}

}  // namespace nk
