// One companion as the first choice of a companion presents it: its id, the eleven texts its
// page shows as they are, the model it is shown with, and its voices: the samples a tap on
// the model plays in turn (there may be none), the line when the choose button is pressed
// and the line when the choice is confirmed.
#pragma once

#include <string>
#include <vector>

#include "platform/fields/Fields.h"

namespace nk {

struct CharacterProfile {
  int id = 0;
  std::string name;
  std::string profile;
  std::string age;
  std::string birthday;
  std::string blood_type;
  std::string height;
  std::string weight;
  std::string birthplace;
  std::string goods;
  std::string speciality;
  std::string hobby;
  // The model's name ("01010201"), the character's own, in its built-in costume.
  std::string model;
  std::vector<std::string> sampleVoice;
  std::string selectVoice;
  std::string decideVoice;

  NK_FIELDS(id, name, profile, age, birthday, blood_type, height, weight, birthplace, goods, speciality, hobby, model,
            sampleVoice, selectVoice, decideVoice)
};

}  // namespace nk
