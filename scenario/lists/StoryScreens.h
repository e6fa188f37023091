// The look of the story lists' dialogs: "QualifyDialog" (a locked story), "StoryReleaseDialog"
// (a story released by a level-up) and "LoadAlbumImage" (an album still).
#pragma once

namespace nk {

class CharaCommunication;
class SetHeaderState;
class UIDialogManager;

void AddStoryDialogs(UIDialogManager& dialogs, CharaCommunication* communication, SetHeaderState* header);

}  // namespace nk
