// The home model's world for tests: a 1080 x 1920 screen with a canvas holding the
// "ModelController", the main camera the home scene places, the shop table (loaded), a
// sound manager, and the tiny test model packed as the app's content: the built-in costumes
// "0N010201" in the built-in resources, "01010101" in the catalog, with colour textures.
#pragma once

#include <string>

#include "characters/MenuModelController.h"
#include "platform/core/Engine.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempContent.h"
#include "tests/support/TempResources.h"

namespace nk {

class GameObject;
class SoundManager;

namespace test {

// Costumes: 101 (category 2, colour 1), 102 (2, colour 3), 103 (1, colour 1), 104 (5:
// no model has it); accessories: 110 head (3, 1), 111 head (3, colour 6), 120 face 1
// (1, 2), 121 face 1 (3, 1), 140 ear (2, 1), 150 neck (1, 1).
inline constexpr const char* kCharacterShopTable =
    "id,item_id,item_name,price,clothes_type,unlock_character_id,unlock_character_intimacy,unlock_level,"
    "unlock_scenario,category_number,item_color,share\r\n"
    "101,1101,a,0,1,1,0,0,0,2,1,1\r\n"
    "102,1102,b,0,1,1,0,0,0,2,3,1\r\n"
    "103,1103,c,0,1,1,0,0,0,1,1,1\r\n"
    "104,1104,d,0,1,1,0,0,0,5,1,1\r\n"
    "110,1110,e,0,2,1,0,0,0,3,1,1\r\n"
    "111,1111,f,0,2,1,0,0,0,3,6,1\r\n"
    "120,1120,g,0,3,1,0,0,0,1,2,1\r\n"
    "121,1121,h,0,3,1,0,0,0,3,1,1\r\n"
    "140,1140,i,0,5,1,0,0,0,2,1,1\r\n"
    "150,1150,j,0,6,1,0,0,0,1,1,1\r\n";

class CharacterScene {
 public:
  CharacterScene();

  Engine engine;
  TempContent content;
  TempResources resources;
  MenuModelController* controller = nullptr;
  SoundManager* sound = nullptr;
  GameObject* canvas = nullptr;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(testing::kFrame);
  }
  // Starts the controller's creation and steps until a model exists (at most 2 s).
  bool Create(const std::string& modelName);
  // Runs frames until the condition holds (at most 2 s).
  bool Until(const std::function<bool()>& condition) { return testing::StepUntil(engine, condition, 120); }
  // The screen point where the model's world point shows on the home image at MenuCenter.
  static Vec2 ScreenPointOf(Vec2 modelPoint);
};

}  // namespace test
}  // namespace nk
