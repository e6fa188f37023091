/*
 * Collects the member's credentials, posts them and hands the outcome to the caller's callbacks.
 * OK locks the fields and sends the request; a reply, a refusal or a cancel then decides how it
 * ends. Since these can overlap, each request remembers the value attempt_ had when it was sent,
 * and its handlers do nothing once the counter has moved on.
 */
#include "title_home/title/TakeOverInputDialog.h"

#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/ErrorCode.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Log.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

using Code = Constants::ErrorCode;

void TakeOverInputDialog::OnInitialize(const Params& param) {
  Args args = ReadArgs<Args>(param);
  token_ = std::move(args.token);
  successCallback_ = std::move(args.callback);
  cancelCallback_ = std::move(args.cancel);
  // Replies to requests from an earlier opening stop matching from here on.
  ++attempt_;
  if (id) id->SetText({});
  if (password) password->SetText({});
  SetEditable(true);
}

void TakeOverInputDialog::SetEditable(bool editable) {
  editable_ = editable;
  for (InputField* field : {id.get(), password.get()}) {
    if (!field) continue;
    // Editing is ended before the field is locked, so that no field stays active while the request
    // runs.
    if (!editable) field->DeactivateInputField();
    field->SetInteractable(editable);
  }
}

void TakeOverInputDialog::OnClickOk() {
  // The lock also serves as the guard against a second request: further taps are ignored until the
  // fields are editable again.
  if (!editable_ || IsClosing()) return;
  SetEditable(false);
  PostTakeOver();
}

void TakeOverInputDialog::PostTakeOver() {
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) return;
  HttpAccess::Json json;
  json["email"] = id ? id->text() : std::string();
  json["veltra_password"] = password ? password->text() : std::string();
  if (!token_.empty()) json["token"] = token_;
  // For example, a first opening makes the counter 1, this request 2 and a cancel 3; the reply,
  // still holding 2, is then dropped.
  const std::uint64_t attempt = ++attempt_;
  access->Post(
      Constants::Http::Of(engine()).API_USER_MIGRATION, std::move(json),
      WhileAlive(this,
                 [this, attempt](const nlohmann::json& reply) {
                   if (attempt != attempt_) return;
                   // These defaults stand if decoding fails: the error is logged, and the callback
                   // still runs with whatever had been read by then.
                   std::int64_t verified = 0;
                   std::string migrationToken;
                   try {
                     ReadReplyField(reply, "verified", verified);
                     ReadReplyField(reply, "migration_token", migrationToken);
                   } catch (const ReplyDecodeError& e) {
                     Log::Error("user_migration.php: {}", e.what());
                   }
                   ++attempt_;
                   // Copied to a local before closing, so the call afterwards does not depend on
                   // the dialog's own member.
                   TakeOverCallback callback = successCallback_;
                   if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
                   if (callback) callback(verified, std::move(migrationToken));
                 }),
      {},
      [refused = WhileAlive(this, [this, attempt] {
         if (attempt != attempt_) return;
         UIDialogManager* dialogs = UIDialogManager::InScene(engine());
         if (!dialogs) return;
         dialogs->Open<OKDialog>({.message = std::string(kWrongCredentials),
                                  .onButtonClick = WhileAlive(this, [this, dialogs, attempt] {
                                    dialogs->Close();
                                    // Checked again because the message may be answered after a
                                    // cancel or a new opening, whose fields must not be unlocked
                                    // by it.
                                    if (attempt == attempt_) SetEditable(true);
                                  })});
       })](std::int64_t code) mutable {
        // True leaves the failure to the server client; false marks the two credential errors as
        // handled here.
        if (code != Code::PARAMETER_VALIDATION_FAILED && code != Code::AUTHENTICATION_VELTRALOGIN_FAILED) return true;
        refused();
        return false;
      });
}

void TakeOverInputDialog::OnClickCancel() {
  if (IsClosing()) return;
  // Advanced before closing, so a reply arriving from now on cannot run the success callback after
  // the cancel.
  ++attempt_;
  DialogCallback cancel = cancelCallback_;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
  if (cancel) cancel();
}

}  // namespace nk
