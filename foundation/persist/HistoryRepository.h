// What the app remembers between launches for the album and the pedometer: the album's
// character and the step counter's last reading. All of it is saved.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/DateTime.h"

namespace nk {

struct HistoryRepository {
  static constexpr std::string_view kClassName = "HistoryRepository";

  std::string selectedAlbemChara = "None";
  // The step counter's running total at the last reading.
  int stepsCount = 0;
  // Server date of that reading; year 1 means no reading yet.
  DateTime stepsCountDate;
  int todaysStepsCount = 0;
  // Kept in the file; nothing reads or sets it.
  DateTime readPresentNoticeDate;

  template <class Self, class V>
  static void VisitSaved(Self& self, V& v) {
    v.Field("selectedAlbemChara", self.selectedAlbemChara);
    v.Field("stepsCount", self.stepsCount);
    v.Field("stepsCountDate", self.stepsCountDate);
    v.Field("todaysStepsCount", self.todaysStepsCount);
    v.Field("readPresentNoticeDate", self.readPresentNoticeDate);
  }
};

}  // namespace nk
