/*
 * Find splits the bold suffix off the family name, asks fontconfig for the best match, and tries
 * fixed paths only when that gives no usable face. A match is accepted only if it can draw kana
 * and its file exists. Nothing is kept between calls, so each one loads fontconfig's configuration
 * and font list again.
 */
#include "platform/font/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>

namespace nk {

namespace {

// Where fonts-noto-cjk installs the faces, for systems where fontconfig finds nothing: in
// the collection, Noto Sans CJK JP is face 0 and Noto Sans Mono CJK JP face 5.
constexpr std::array<const char*, 2> kKnownFiles = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
};
constexpr std::array<const char*, 2> kKnownBoldFiles = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc",
};
// These indices serve the regular and the bold collections alike.
constexpr int kKnownProportionalIndex = 0;
constexpr int kKnownMonospaceIndex = 5;

std::optional<FontFace> AskFontconfig(const std::string& family, bool bold) {
  // A configuration of our own, freed after the question: the library's global one is
  // never freed.
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  if (!config) return std::nullopt;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  // Asks for Japanese support, since Chinese and Korean faces may draw the same Han characters in
  // other shapes.
  FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  if (bold) FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
  // Only faces that draw kana will do: fontconfig would otherwise answer any font.
  std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> kana(FcCharSetCreate(), FcCharSetDestroy);
  FcCharSetAddChar(kana.get(), 0x3042);
  FcCharSetAddChar(kana.get(), 0x30A2);
  FcPatternAddCharSet(pattern.get(), FC_CHARSET, kana.get());
  // Both substitutions must run before FcFontMatch: the first applies the configuration's rules,
  // such as family aliases, and the second fills in what the pattern still leaves open.
  FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(config.get(), pattern.get(), &result),
                                                                 FcPatternDestroy);
  if (!match) return std::nullopt;
  FcCharSet* charset = nullptr;
  // The character set in the pattern is only a preference, and the nearest font may still lack
  // kana, so the answer itself is checked. The set belongs to match and is not freed here.
  if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &charset) != FcResultMatch || !FcCharSetHasChar(charset, 0x3042))
    return std::nullopt;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  // Stays 0, the first face, if the match carries no index.
  int index = 0;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  // The path copies the text, which belongs to match and goes away with it.
  FontFace face{reinterpret_cast<const char*>(file), index};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(face.file, ec)) return std::nullopt;
  return face;
}

}  // namespace

std::optional<FontFace> FontLocator::Find(std::string_view family, std::string* error) {
  // "Noto Sans Mono CJK JP:bold" becomes that family with bold set; ":bold" alone leaves an empty
  // name and so gives the default family in bold.
  const bool bold = family.ends_with(kBoldSuffix);
  if (bold) family.remove_suffix(kBoldSuffix.size());
  const std::string name(family.empty() ? kDefaultFamily : family);
  if (auto face = AskFontconfig(name, bold)) return face;
  // A bold request tries the bold files first, then settles for a regular one.
  for (const auto* files : {bold ? &kKnownBoldFiles : &kKnownFiles, &kKnownFiles}) {
    for (const char* file : *files) {
      std::error_code ec;
      // With an error code, an unreadable path counts as no file instead of throwing. Any family
      // but the monospaced one, the serif included, gets the proportional face here.
      if (std::filesystem::is_regular_file(file, ec))
        return FontFace{file, name == kMonospaceFamily ? kKnownMonospaceIndex : kKnownProportionalIndex};
    }
  }
  // Written only on failure; a successful call leaves the caller's text alone.
  if (error) {
    *error = "no Japanese font found: fontconfig has no face for \"" + name +
             "\" that draws kana, and none is at the known places (install fonts-noto-cjk)";
  }
  return std::nullopt;
}

}  // namespace nk
