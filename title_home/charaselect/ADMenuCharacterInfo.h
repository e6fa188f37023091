// "CharacterInfo": one companion's page in the download scene. It shows the eleven texts of
// the companion's profile and its model, whose mouth follows the voices the sound manager
// plays; a tap on the model plays the companion's sample voices in turn. Left and right
// open the page of the companion before or after it (the last before the first, the first
// after the last), back the list it came from. In choosing mode its choose button asks
// "first_character_select_confirm" with the companion's name, and a yes chooses it: the
// companion becomes the home character, then the favourite, then the tutorial progress
// moves to 3, and the scene changes to "Home". The progress moves only once every one of
// these posts has succeeded; a post that fails leaves the user on the page with the server
// client's error dialog, and nothing of the choice is taken before it succeeds.
//
// Opened with its Args: the companion's index in the profile list and the choosing mode.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "characters/profile/CharacterProfileData.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RenderTexture.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuTransitionContentFade.h"

namespace nk {

class ObjectTemplate;

class ADMenuCharacterInfo final : public Menu {
 public:
  static constexpr std::string_view kMenuName = "CharacterInfo";
  static constexpr std::string_view kTransition = MenuTransitionContentFade::kTransitionName;
  static constexpr std::string_view kConfirmKey = "first_character_select_confirm";

  struct Args {
    int index = 0;
    bool isNext = false;  // choosing mode

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("index", self.index);
      v.Field("is_next", self.isNext);
    }
  };

  std::shared_ptr<const CharacterProfileData> profileMaster;
  Ref<Text> characterName;
  Ref<Text> profile;
  Ref<Text> age;
  Ref<Text> birthday;
  Ref<Text> blood_type;
  Ref<Text> height;
  Ref<Text> weight;
  Ref<Text> birthplace;
  Ref<Text> goods;
  Ref<Text> speciality;
  Ref<Text> hobby;
  // The world object the model stands under, in view of the page's model camera.
  Ref<GameObject> modelParent;
  int currentCharacterIndex = 0;
  bool isNext = false;
  int sampleVoiceIndex = 0;
  Ref<Button> okButton;
  // What the model camera draws into; the scene makes it, the page releases it as it goes.
  RenderTexturePtr renderTex;

  // Loads the model of the page to come, so Initialize can place it at once.
  Task<void> InitializeAsync() override;
  void Initialize() override;
  void OnHide() override;

  void OnClickLeft();
  void OnClickRight();
  void OnClickBackButton();
  // A tap on the model.
  void OnClickCharacter();
  // The choose button.
  void OnButtonOk();
  // Chooses the companion: three posts in a row, each once the one before has succeeded.
  void CharacterSelectAPI(int selectCharaID);

  // The profile of the page; null while the list is empty.
  const CharacterProfile* Current() const;
  // True from a confirmed choice until the scene changes.
  bool choosing() const { return choosing_; }

 protected:
  void OnDestroy() override;

 private:
  void ReadParams();
  void ShowTexts(const CharacterProfile& profile);
  void PlaceModel(const CharacterProfile& profile);
  void Reopen(int index);
  void OnChosenAsHome(int characterId);
  void OnChosenAsFavourite();
  void OnTutorialPosted();

  std::map<std::string, std::shared_ptr<const ObjectTemplate>, std::less<>> templates_;
  bool choosing_ = false;
};

}  // namespace nk
