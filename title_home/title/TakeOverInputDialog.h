// "TakeOverInputDialog" {"token", "callback", "cancel"}: the member service's e-mail address
// and password of a take-over. OK locks both fields and posts user_migration.php {"email",
// "veltra_password"[, "token"]}; on success the dialog closes and the callback gets the
// reply's "verified" (0 when absent) and "migration_token" (empty when absent). Wrong
// credentials (10010001, 10000006) show a message whose button unlocks the fields with the
// typed texts kept; any other failure is the server client's (retry), the fields staying
// locked. Cancel works at any time: the dialog closes, then "cancel" runs, and a reply still
// on its way is ignored. Nothing typed is ever logged.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/canvas/InputField.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

using TakeOverCallback = std::function<void(std::int64_t verified, std::string migrationToken)>;

class TakeOverInputDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "TakeOverInputDialog";
  static constexpr std::string_view kWrongCredentials = "メールアドレス または パスワード が間違っています。";

  struct Args {
    // Empty: the request carries no token.
    std::string token;
    TakeOverCallback callback;
    DialogCallback cancel;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("token", self.token);
      v.Field("callback", self.callback);
      v.Field("cancel", self.cancel);
    }
  };

  // The e-mail address and the member service's password.
  Ref<InputField> id;
  Ref<InputField> password;

  bool editable() const { return editable_; }

  void OnClickOk();
  void OnClickCancel();

 protected:
  void OnInitialize(const Params& param) override;

 private:
  void PostTakeOver();
  void SetEditable(bool editable);

  bool editable_ = false;
  std::string token_;
  TakeOverCallback successCallback_;
  DialogCallback cancelCallback_;
  // Moves on with every opening, request and cancel, so that a reply meant for an earlier
  // one changes nothing.
  std::uint64_t attempt_ = 0;
};

}  // namespace nk
