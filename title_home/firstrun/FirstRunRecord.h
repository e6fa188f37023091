// What the first-run dialogs share: the user record they write into, and the warning they
// open over themselves when an input cannot be taken.
#pragma once

namespace nk {

class Engine;
struct UserInformationRepository;

// The user record of the scene's repositories; null (logged) when the scene has none.
UserInformationRepository* FirstRunRecord(Engine& engine);
// "ProfileWarnigDialog" over the dialog in front.
void OpenProfileWarning(Engine& engine);

}  // namespace nk
