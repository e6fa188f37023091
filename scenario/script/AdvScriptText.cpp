#include "scenario/script/AdvScriptText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <optional>
#include <unordered_set>

#include "platform/text/Utf16.h"

namespace nk {
namespace {

constexpr char16_t kLf = u'\n';
constexpr char16_t kCr = u'\r';

// Keeps the first occurrence of each value, in order.
template <class T>
class FirstOccurrences {
 public:
  explicit FirstOccurrences(std::vector<T>& list) : list_(list) {}
  void Add(T value) {
    if (seen_.insert(value).second) list_.push_back(std::move(value));
  }

 private:
  std::vector<T>& list_;
  std::unordered_set<T> seen_;
};

// Deletes spans of a text in place, in one pass: everything from r on that is kept moves down
// to w.
struct Compactor {
  explicit Compactor(std::u16string& text) : text(text) {}
  // Keeps the units from r up to end.
  void KeepTo(std::size_t end) {
    if (end <= r) return;
    if (w != r) std::memmove(text.data() + w, text.data() + r, (end - r) * sizeof(char16_t));
    w += end - r;
    r = end;
  }
  void Put(char16_t unit) { text[w++] = unit; }
  // Keeps the rest and cuts the text to what was kept.
  void Finish() {
    KeepTo(text.size());
    text.resize(w);
  }

  std::u16string& text;
  std::size_t r = 0;
  std::size_t w = 0;
};

bool IsInteger(std::u16string_view text) {
  if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (char16_t c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// The name between the quote after `at` and the character before the line's first "]" (it
// may be empty); none when the line is not of that form (a name holding a quote: more
// arguments follow).
std::optional<std::u16string_view> QuotedName(std::u16string_view line, std::size_t at) {
  const std::size_t quote = line.find(u'"', at);
  const std::size_t close = line.find(u']');
  if (quote == std::u16string_view::npos || close == std::u16string_view::npos || close < quote + 2) return std::nullopt;
  const std::u16string_view name = line.substr(quote + 1, close - 1 - (quote + 1));
  if (name.find(u'"') != std::u16string_view::npos) return std::nullopt;
  return name;
}

// The fixed-width name after the quote that follows `at`; empty when the line is too short.
std::u16string_view FixedName(std::u16string_view line, std::size_t at, std::size_t width) {
  const std::size_t quote = line.find(u'"', at);
  if (quote == std::u16string_view::npos || line.size() - (quote + 1) < width) return {};
  return line.substr(quote + 1, width);
}

enum class PreloadRule { None, Background, Music, SoundEffect, Voice, Effect, FileJump };

struct PreloadMatch {
  PreloadRule rule = PreloadRule::None;
  std::size_t at = 0;  // just after the searched text
};

// The searched texts in the order of the scan's rules; each ends at an "=". A line that holds
// "bustup" and "storage=" is passed over before any of them.
struct PreloadText {
  std::u16string_view text;
  PreloadRule rule;
};
constexpr PreloadText kPreloadTexts[] = {
    {u"image storage=", PreloadRule::Background},   {u"still storage=", PreloadRule::Background},
    {u"playbgm storage=", PreloadRule::Music},      {u"playse storage=", PreloadRule::SoundEffect},
    {u"playvoice storage=", PreloadRule::Voice},    {u"[effectdisplay id=", PreloadRule::Effect},
    {u"[filejump layer=", PreloadRule::FileJump},
};

// The first rule whose text the line holds (at its first occurrence), found in one pass over
// the line's "=" signs.
PreloadMatch MatchPreload(std::u16string_view line) {
  constexpr std::size_t kRules = std::size(kPreloadTexts);
  std::array<std::size_t, kRules> first;
  first.fill(std::u16string_view::npos);
  bool storage = false;
  for (std::size_t eq = line.find(u'='); eq != std::u16string_view::npos; eq = line.find(u'=', eq + 1)) {
    // Every searched text ends in "storage=", "id=" or "layer=": look closer only there.
    const char16_t last = eq > 0 ? line[eq - 1] : u'\0';
    if (last != u'e' && last != u'd' && last != u'r') continue;
    const std::u16string_view before = line.substr(0, eq + 1);
    storage = storage || before.ends_with(u"storage=");
    for (std::size_t r = 0; r < kRules; ++r)
      if (first[r] == std::u16string_view::npos && before.ends_with(kPreloadTexts[r].text)) first[r] = eq + 1;
  }
  if (storage && line.find(u"bustup") != std::u16string_view::npos) return {};
  for (std::size_t r = 0; r < kRules; ++r)
    if (first[r] != std::u16string_view::npos) return {kPreloadTexts[r].rule, first[r]};
  return {};
}

// The four characters after "[effectdisplay id=" with everything but the digits dropped.
std::optional<int> EffectId(std::u16string_view line, std::size_t at) {
  if (line.size() - at < 4) return std::nullopt;
  int id = 0;
  bool digits = false;
  for (char16_t c : line.substr(at, 4)) {
    if (c < u'0' || c > u'9') continue;
    id = id * 10 + (c - u'0');
    digits = true;
  }
  return digits ? std::optional<int>(id) : std::nullopt;
}

}  // namespace

void AdvScriptText::NormaliseLineEnds(std::u16string& text) {
  Compactor c(text);
  for (std::size_t cr = text.find(kCr); cr != std::u16string::npos; cr = text.find(kCr, c.r)) {
    c.KeepTo(cr);
    c.r = cr + 1;
    // A CR before an LF goes; the LF is kept with what follows.
    if (c.r >= text.size() || text[c.r] != kLf) c.Put(kLf);
  }
  c.Finish();
}

void AdvScriptText::RemoveComments(std::u16string& text) {
  Compactor c(text);
  for (std::size_t semicolon = text.find(u';'); semicolon != std::u16string::npos; semicolon = text.find(u';', c.r)) {
    c.KeepTo(semicolon);
    const std::size_t lf = text.find(kLf, semicolon);
    c.r = lf == std::u16string::npos ? text.size() : lf + 1;
  }
  c.Finish();
}

void AdvScriptText::SqueezeLineFeeds(std::u16string& text) {
  Compactor c(text);
  for (std::size_t lf = text.find(kLf); lf != std::u16string::npos; lf = text.find(kLf, c.r)) {
    c.KeepTo(lf);
    std::size_t after = lf;
    while (after < text.size() && text[after] == kLf) ++after;
    if (c.w > 0) c.Put(kLf);  // none at the very start
    c.r = after;
  }
  c.Finish();
}

void AdvScriptText::RemoveWordTags(std::u16string& text) {
  static constexpr std::u16string_view kWord = u"[word";
  Compactor c(text);
  const std::u16string_view all = text;
  for (std::size_t open = all.find(kWord); open != std::u16string_view::npos; open = all.find(kWord, c.r)) {
    const std::size_t close = all.find(u']', open + kWord.size());
    // A "[word" without "]" after it ends the step: the rest stays as it is.
    if (close == std::u16string_view::npos) break;
    c.KeepTo(open);
    if (IsInteger(all.substr(open + kWord.size(), close - open - kWord.size()))) {
      c.r = close + 1;
    } else {
      c.KeepTo(open + 1);
    }
  }
  c.Finish();
}

AdvLabels AdvScriptText::CutLabels(std::u16string& text) {
  AdvLabels labels;
  Compactor c(text);
  const std::size_t n = text.size();
  for (std::size_t star = text.find(u'*'); star != std::u16string::npos; star = text.find(u'*', c.r)) {
    // The star's line: from the last LF before it (not before the search position) through
    // its own LF.
    const std::size_t lf = std::u16string_view(text).substr(c.r, star - c.r).rfind(kLf);
    const std::size_t lineStart = lf == std::u16string_view::npos ? c.r : c.r + lf + 1;
    const std::size_t lineEnd = std::min(text.find(kLf, star), n);
    const std::size_t next = lineEnd < n ? lineEnd + 1 : n;
    const std::u16string_view line = std::u16string_view(text).substr(lineStart, lineEnd - lineStart);
    if (line.find_first_of(u"[]") != std::u16string_view::npos) {
      c.KeepTo(next);
      continue;
    }
    // The text before the "*" stays and joins the next line.
    c.KeepTo(star);
    labels.names.emplace_back(text, star + 1, lineEnd - star - 1);
    labels.addresses.push_back(static_cast<int>(c.w));
    c.r = next;
  }
  c.Finish();
  return labels;
}

AdvLabels AdvScriptText::Preprocess(std::u16string& text) {
  NormaliseLineEnds(text);
  RemoveComments(text);
  SqueezeLineFeeds(text);
  RemoveWordTags(text);
  return CutLabels(text);
}

AdvPreloadLists AdvScriptText::ScanPreload(std::u16string_view text) {
  AdvPreloadLists lists;
  FirstOccurrences<std::string> bg(lists.bgNames);
  FirstOccurrences<std::string> bgm(lists.bgmNames);
  FirstOccurrences<std::string> se(lists.seNames);
  FirstOccurrences<std::string> voice(lists.voiceNames);
  FirstOccurrences<int> effects(lists.effectIds);
  auto add = [](FirstOccurrences<std::string>& list, std::optional<std::u16string_view> name) {
    if (name && !name->empty()) list.Add(Utf16ToUtf8(*name));
  };

  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t lf = text.find(kLf, start);
    if (lf == std::u16string_view::npos) lf = text.size();
    const std::u16string_view line = text.substr(start, lf - start);
    start = lf + 1;
    const PreloadMatch match = MatchPreload(line);
    switch (match.rule) {
      case PreloadRule::None:
        break;
      case PreloadRule::Background:
        add(bg, QuotedName(line, match.at));
        break;
      case PreloadRule::Music:
        add(bgm, std::optional(FixedName(line, match.at, 7)));
        break;
      case PreloadRule::SoundEffect:
        add(se, std::optional(FixedName(line, match.at, 7)));
        break;
      case PreloadRule::Voice:
        add(voice, QuotedName(line, match.at));
        break;
      case PreloadRule::Effect:
        if (const std::optional<int> id = EffectId(line, match.at)) effects.Add(*id);
        break;
      case PreloadRule::FileJump:
        // An empty name counts: the file names a next file, though none by that name exists.
        if (const std::optional<std::u16string_view> name = QuotedName(line, match.at)) {
          lists.isFileJump = true;
          lists.fileName = Utf16ToUtf8(*name);
        }
        break;
    }
  }
  return lists;
}

}  // namespace nk
