#include "scenario/lists/StoryScreens.h"

#include <string>

#include "platform/canvas/RectTransform.h"
#include "scenario/lists/LoadAlbumImageControl.h"
#include "scenario/lists/QualifyDialogControl.h"
#include "scenario/lists/StoryReleaseDialog.h"
#include "ui/kit/SceneKit.h"
#include "ui/kit/Theme.h"

namespace nk {

using kit::Picture;

namespace {

constexpr Picture kLockPicture{"Sprite/Album/AlbumIcon_Lock", {}};
constexpr Picture kReleasePicture{"Sprite/Home/button_memory", {}};

void AddQualifyDialog(UIDialogManager& dialogs) {
  auto& dialog = kit::AddDialog<QualifyDialogControl>(dialogs, std::string(QualifyDialogControl::kDialogName),
                                                      {kit::kDialogWidth, 760});
  RectTransform& rect = *RectTransform::Find(dialog.gameObject());
  Image& lock = kit::AddPicture(rect, "QualifyLock", kLockPicture, {0, 230}, {170, 170});
  lock.raycastTarget = false;
  dialog._scenarioNameText =
      &kit::AddDialogText(dialog, "QualifyTitle", "", {0, 90}, {kit::kDialogTextWidth, 80}, kit::type::kTitle);
  kit::AddDialogText(dialog, "QualifyNeed", "このお話を読むには", {0, 10}, {kit::kDialogTextWidth, 60}, kit::type::kNote);
  kit::AddDialogText(dialog, "QualifyLevelLabel", "仲良し度レベル", {-120, -60}, {420, 60}, kit::type::kBody);
  dialog._qualifyLVText = &kit::AddDialogText(dialog, "QualifyLevel", "", {160, -60}, {140, 60}, kit::type::kTitle);
  kit::AddDialogText(dialog, "QualifyReadLabel", "読んでおくお話", {-120, -130}, {420, 60}, kit::type::kBody);
  dialog._readScenarioText = &kit::AddDialogText(dialog, "QualifyRead", "なし", {160, -130}, {200, 60}, kit::type::kBody);
  QualifyDialogControl* close = &dialog;
  kit::AddDialogButton(dialog, "QualifyDialogClose", "とじる", {0, -270}, [close] { close->OnButtonClick(); });
}

void AddReleaseDialog(UIDialogManager& dialogs, CharaCommunication* communication, SetHeaderState* header) {
  auto& dialog = kit::AddDialog<StoryReleaseDialog>(dialogs, std::string(StoryReleaseDialog::kDialogName),
                                                    {kit::kDialogWidth, 700});
  dialog.charaCommunication = communication;
  dialog.setHeaderState = header;
  RectTransform& rect = *RectTransform::Find(dialog.gameObject());
  kit::AddDialogText(dialog, "StoryReleaseTitle", "新しいお話", {0, 240}, {kit::kDialogTextWidth, 80}, kit::type::kTitle);
  Image& icon = kit::AddPicture(rect, "StoryReleaseIcon", kReleasePicture, {0, 90}, {180, 180});
  icon.raycastTarget = false;
  dialog.messageText =
      &kit::AddDialogText(dialog, "StoryReleaseMessage", "", {0, -70}, {kit::kDialogTextWidth, 150}, kit::type::kBody);
  kit::AddDialogText(dialog, "StoryReleaseWhere", "思い出メニューから読めます。", {0, -160},
                     {kit::kDialogTextWidth, 50}, kit::type::kSmall);
  StoryReleaseDialog* close = &dialog;
  kit::AddDialogButton(dialog, "StoryReleaseClose", "とじる", {0, -255}, [close] { close->OnButtonClose(); });
}

void AddAlbumStillDialog(UIDialogManager& dialogs) {
  auto& dialog = kit::AddDialog<LoadAlbumImageControl>(dialogs, std::string(LoadAlbumImageControl::kDialogName),
                                                       {1000, 1500});
  RectTransform& rect = *RectTransform::Find(dialog.gameObject());
  RectTransform& frame = RectTransform::CreateChild(rect.gameObject(), "AlbumStill");
  frame.anchoredPosition = {0, 80};
  frame.sizeDelta = {920, 1226};
  Image& still = frame.gameObject().AddComponent<Image>();
  still.raycastTarget = false;
  dialog._loadAlbumImage = &still;
  LoadAlbumImageControl* close = &dialog;
  kit::AddDialogButton(dialog, "LoadAlbumImageClose", "とじる", {0, -640}, [close] { close->OnButtonClick(); });
}

}  // namespace

void AddStoryDialogs(UIDialogManager& dialogs, CharaCommunication* communication, SetHeaderState* header) {
  AddQualifyDialog(dialogs);
  AddReleaseDialog(dialogs, communication, header);
  AddAlbumStillDialog(dialogs);
}

}  // namespace nk
