// The look of the story lists: the memory menu with its three tabs (the story buttons of
// the list-row kit, the album's grid and filter), the black overlay the stories fade
// through, and the dialogs "QualifyDialog" (a locked story), "StoryReleaseDialog" (a story
// released by a level-up) and "LoadAlbumImage" (an album still).
#pragma once

namespace nk {

class CharaCommunication;
class MenuManager;
class MenuModelController;
class MemoryMenu;
class RectTransform;
class SetHeaderState;
class StorySelectorPort;
class TalkBoxPort;
class UIDialogManager;

void AddStoryDialogs(UIDialogManager& dialogs, CharaCommunication* communication, SetHeaderState* header);
// The memory menu under screen; overlay is where the fade to a story is drawn (over the
// screens and the header).
MemoryMenu& AddMemoryScreen(MenuManager& menus, RectTransform& screen, RectTransform& overlay,
                            MenuModelController* model, TalkBoxPort* talk, StorySelectorPort* selector);

}  // namespace nk
