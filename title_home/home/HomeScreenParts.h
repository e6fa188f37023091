// What the home scene shares with the feature screens it holds, and the form of a feature's
// screen builder: each feature offers one builder per screen (its menus with the dialogs
// they open), and the home scene lists them.
#pragma once

namespace nk {

class AlarmNotificationPort;
class HomeCharaSelectorPort;
class MenuManager;
class MenuModelController;
class RectTransform;
class SetHeaderState;
class SocialPostDialog;
class UIDialogManager;

struct HomeScreenParts {
  MenuManager& menus;
  // The canvas the menus hang from; the screens sit under the status header and title bar.
  RectTransform& screen;
  UIDialogManager& dialogs;
  SetHeaderState& header;
  MenuModelController* model;
  AlarmNotificationPort* alarms;
  HomeCharaSelectorPort* selector;
  // The share dialog of the home, which the profile's card is shared through.
  SocialPostDialog* share;
};

using HomeScreenBuilder = void (*)(const HomeScreenParts& home);

}  // namespace nk
