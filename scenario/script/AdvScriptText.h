// The text work of loading a script, in UTF-16 code units (the units of every address):
// the five preprocessing steps that turn a script into the text the reader reads, with its
// jump labels, and the preload scan that lists what a story file will need. Each step is
// one pass over the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nk {

struct AdvLabels {
  // Label names in order of appearance, without the "*".
  std::vector<std::u16string> names;
  // For each label, the unit index in the preprocessed text where the text after the
  // label's line begins.
  std::vector<int> addresses;
};

// What a story file names for preloading, each list in order of first appearance.
struct AdvPreloadLists {
  bool isFileJump = false;
  std::string fileName;
  std::vector<std::string> bgNames;
  std::vector<std::string> bgmNames;
  std::vector<std::string> seNames;
  std::vector<std::string> voiceNames;
  std::vector<int> effectIds;
};

class AdvScriptText {
 public:
  // 1: CR LF and lone CR become LF.
  static void NormaliseLineEnds(std::u16string& text);
  // 2: every ";" starts a comment that runs through the next LF (or the end).
  static void RemoveComments(std::u16string& text);
  // 3: LFs at the start go, and every run of LFs becomes one.
  static void SqueezeLineFeeds(std::u16string& text);
  // 4: "[word" + an integer + "]" is deleted; at a "[word" with no "]" after it the step
  // ends. A "[word" followed by anything but an integer stays, for the reader to report.
  static void RemoveWordTags(std::u16string& text);
  // 5: lines with a "*" and neither "[" nor "]" are labels: each is cut from its "*" through
  // its LF, and the text before the "*" joins the next line.
  static AdvLabels CutLabels(std::u16string& text);
  // The five steps in order.
  static AdvLabels Preprocess(std::u16string& text);

  // The preload scan over a file's text before preprocessing (so commented-out commands
  // count). A line that is not of the expected form ("storage=", a quoted name, then the
  // tag's "]"; enough characters for the fixed-width names) adds nothing.
  static AdvPreloadLists ScanPreload(std::u16string_view text);
};

}  // namespace nk
