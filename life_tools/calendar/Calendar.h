// One day's record of the bath calendar: a bath (its save time, relaxation 1 to 5, style and
// length in seconds) with the day's steps, or the steps of a day without a bath
// (relaxation 0). The month loader's list owns the records; a day cell refers to its own.
#pragma once

#include "platform/text/DateTime.h"

namespace nk {

struct Calendar {
  // The bath's save time, or the date of a step count.
  DateTime saved_at;
  // UserInformationRepository::BATHRELAX: 1 very good to 5 very bad; 0 for steps only.
  int relaxation = 0;
  // UserInformationRepository::BATHSTYLE: 1 slow, 2 quick, 3 shower, 4 personalised.
  int bath_style = 0;
  int bath_time = 0;
  int steps = 0;

  bool IsRelaxation() const { return relaxation != 0; }
};

}  // namespace nk
