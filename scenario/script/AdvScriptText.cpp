#include "scenario/script/AdvScriptText.h"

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

bool IsInteger(std::u16string_view text) {
  if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (char16_t c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// The name between the quote after `at` and the character before the line's first "]";
// empty when the line is not of that form (a name holding a quote: more arguments follow).
std::u16string_view QuotedName(std::u16string_view line, std::size_t at) {
  const std::size_t quote = line.find(u'"', at);
  const std::size_t close = line.find(u']');
  if (quote == std::u16string_view::npos || close == std::u16string_view::npos || close < quote + 2) return {};
  const std::u16string_view name = line.substr(quote + 1, close - 1 - (quote + 1));
  return name.find(u'"') == std::u16string_view::npos ? name : std::u16string_view();
}

// The fixed-width name after the quote that follows `at`; empty when the line is too short.
std::u16string_view FixedName(std::u16string_view line, std::size_t at, std::size_t width) {
  const std::size_t quote = line.find(u'"', at);
  if (quote == std::u16string_view::npos || line.size() - (quote + 1) < width) return {};
  return line.substr(quote + 1, width);
}

// The position just after `what` in line, or npos.
std::size_t After(std::u16string_view line, std::u16string_view what) {
  const std::size_t at = line.find(what);
  return at == std::u16string_view::npos ? at : at + what.size();
}

}  // namespace

void AdvScriptText::NormaliseLineEnds(std::u16string& text) {
  std::size_t w = 0;
  const std::size_t n = text.size();
  for (std::size_t r = 0; r < n; ++r) {
    const char16_t c = text[r];
    if (c != kCr) {
      text[w++] = c;
      continue;
    }
    if (r + 1 < n && text[r + 1] == kLf) continue;  // the LF that follows is written next
    text[w++] = kLf;
  }
  text.resize(w);
}

void AdvScriptText::RemoveComments(std::u16string& text) {
  std::size_t w = 0;
  const std::size_t n = text.size();
  for (std::size_t r = 0; r < n; ++r) {
    if (text[r] != u';') {
      text[w++] = text[r];
      continue;
    }
    const std::size_t lf = text.find(kLf, r);
    if (lf == std::u16string::npos) break;
    r = lf;
  }
  text.resize(w);
}

void AdvScriptText::SqueezeLineFeeds(std::u16string& text) {
  std::size_t w = 0;
  for (char16_t c : text) {
    if (c == kLf && (w == 0 || text[w - 1] == kLf)) continue;
    text[w++] = c;
  }
  text.resize(w);
}

void AdvScriptText::RemoveWordTags(std::u16string& text) {
  static constexpr std::u16string_view kWord = u"[word";
  std::size_t w = 0;
  std::size_t r = 0;
  const std::size_t n = text.size();
  const std::u16string_view all = text;
  while (r < n) {
    if (text[r] != u'[' || all.substr(r, kWord.size()) != kWord) {
      text[w++] = text[r++];
      continue;
    }
    const std::size_t close = all.find(u']', r + kWord.size());
    if (close == std::u16string_view::npos) break;
    if (!IsInteger(all.substr(r + kWord.size(), close - r - kWord.size()))) {
      text[w++] = text[r++];
      continue;
    }
    r = close + 1;
  }
  // A "[word" without "]" ends the step: the rest stays as it is.
  while (r < n) text[w++] = text[r++];
  text.resize(w);
}

AdvLabels AdvScriptText::CutLabels(std::u16string& text) {
  AdvLabels labels;
  std::size_t w = 0;
  std::size_t r = 0;
  const std::size_t n = text.size();
  while (r < n) {
    std::size_t end = r;
    std::size_t star = std::u16string::npos;
    bool bracket = false;
    while (end < n && text[end] != kLf) {
      const char16_t c = text[end];
      if (c == u'*' && star == std::u16string::npos) star = end;
      if (c == u'[' || c == u']') bracket = true;
      ++end;
    }
    const std::size_t next = end < n ? end + 1 : n;  // past the line's LF
    if (star == std::u16string::npos || bracket) {
      while (r < next) text[w++] = text[r++];
      continue;
    }
    // The text before the "*" stays and joins the next line.
    while (r < star) text[w++] = text[r++];
    labels.names.emplace_back(text, star + 1, end - star - 1);
    labels.addresses.push_back(static_cast<int>(w));
    r = next;
  }
  text.resize(w);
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
  auto add = [](FirstOccurrences<std::string>& list, std::u16string_view name) {
    if (!name.empty()) list.Add(Utf16ToUtf8(name));
  };

  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t lf = text.find(kLf, start);
    if (lf == std::u16string_view::npos) lf = text.size();
    const std::u16string_view line = text.substr(start, lf - start);
    start = lf + 1;
    std::size_t at;
    if (line.find(u"bustup") != line.npos && line.find(u"storage=") != line.npos) continue;
    if ((at = After(line, u"image storage=")) != line.npos) {
      add(bg, QuotedName(line, at));
    } else if ((at = After(line, u"still storage=")) != line.npos) {
      add(bg, QuotedName(line, at));
    } else if ((at = After(line, u"playbgm storage=")) != line.npos) {
      add(bgm, FixedName(line, at, 7));
    } else if ((at = After(line, u"playse storage=")) != line.npos) {
      add(se, FixedName(line, at, 7));
    } else if ((at = After(line, u"playvoice storage=")) != line.npos) {
      add(voice, QuotedName(line, at));
    } else if ((at = After(line, u"[effectdisplay id=")) != line.npos) {
      if (line.size() - at < 4) continue;
      int id = 0;
      bool digits = false;
      for (char16_t c : line.substr(at, 4)) {
        if (c < u'0' || c > u'9') continue;
        id = id * 10 + (c - u'0');
        digits = true;
      }
      if (digits) effects.Add(id);
    } else if ((at = After(line, u"[filejump layer=")) != line.npos) {
      const std::u16string_view name = QuotedName(line, at);
      if (name.empty()) continue;
      lists.isFileJump = true;
      lists.fileName = Utf16ToUtf8(name);
    }
  }
  return lists;
}

}  // namespace nk
