// "ProfileEditDialog": one field of the profile edited in its own dialog. The kind is the
// first of "playerName", "lastName", "firstName" and "commenet" that the opening holds (its
// value is the present text); each has its title, prompt, length (8, 4, 4 and 12 UTF-16
// units) and server key. Every change of the field goes through the name filter of the
// first run. OK with a name that is empty or holds a surrogate opens "ProfileWarnigDialog"
// (a comment may be empty); an unchanged text closes the dialog without a request; a
// changed one is posted to set_user_profile.php and, once the server took it, handed to
// "on_close" before the dialog closes itself. OK rests while the post is on its way. What
// the user types is never written to the log.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/records/UserProfile.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class Localize;

class ProfileEditDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "ProfileEditDialog";
  static constexpr int playerNameLength = 8;
  static constexpr int lastNameLength = 4;
  static constexpr int firstNameLength = 4;
  static constexpr int commenetLength = 12;

  struct Args {
    std::string playerName, lastName, firstName, commenet;
    // Passed by the tab; the limits are the dialog's own.
    int characterLimit = 0;
    std::function<void(std::string)> onClose;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("playerName", self.playerName);
      v.Field("lastName", self.lastName);
      v.Field("firstName", self.firstName);
      v.Field("commenet", self.commenet);
      v.Field("characterLimit", self.characterLimit);
      v.Field("on_close", self.onClose);
    }
  };

  struct Kind {
    // The field whose key selects the kind; its value is the present text.
    std::string Args::*parameter;
    std::string_view header;
    std::string_view message;
    int limit;
    std::string_view serverKey;
    // Names may not be empty; the comment may.
    bool mayBeEmpty;
    std::string UserProfile::*field;
  };
  static const std::array<Kind, 4> kKinds;


  Ref<Localize> header;
  Ref<Localize> message;
  Ref<InputField> input;
  Ref<Button> okButton;
  std::function<void(std::string)> onClose;

  // The kind of this opening; null before the first.
  const Kind* kind() const { return kind_; }
  bool IsPosting() const { return posting_; }

  // The name filter, on every change of the field (the scene binds it).
  void ValueChange();
  void OnClickOk();
  void OnClickNo();

 protected:
  void OnInitialize(const Params& param) override;

 private:
  void CloseSelf();

  const Kind* kind_ = nullptr;
  std::string opened_;
  bool posting_ = false;
  // Counts the openings, so that an answer to an earlier one leaves a later one alone.
  int opening_ = 0;
};

}  // namespace nk
