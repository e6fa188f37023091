#include "app/driver/SecretWords.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/driver/HeadlessDriver.h"

namespace nk {
namespace {

// A word as the driver reads it back: quoted, with its escapes, when it holds a space, a
// tab, a quote, a backslash or a line break.
std::string Quoted(const std::string& word) {
  if (!word.empty() && word.find_first_of(" \t\"\\\n") == std::string::npos) return word;
  std::string out = "\"";
  for (char c : word) {
    if (c == '"' || c == '\\') out += '\\';
    out += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
  }
  return out + '"';
}

}  // namespace

bool IsSecretKey(std::string_view key) {
  static constexpr std::array<std::string_view, 7> kSecrets = {"token",           "password",        "id", "user_id",
                                                               "veltra_password", "migration_token", "email"};
  // "Password" and "TOKEN" are the same keys.
  std::string lower(key);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(kSecrets.begin(), kSecrets.end(), lower) != kSecrets.end();
}

std::string MaskTypedText(std::string_view line) {
  std::vector<std::string> words = SplitCommandLine(line);
  if (words.size() < 2) return std::string(line);
  return words.front() + " ***";
}

std::string MaskSecretWords(std::string_view line) {
  std::vector<std::string> words = SplitCommandLine(line);
  bool masked = false;
  for (std::string& word : words) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos || !IsSecretKey(std::string_view(word).substr(0, equals))) continue;
    word = word.substr(0, equals) + "=***";
    masked = true;
  }
  if (!masked) return std::string(line);
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + Quoted(word);
  return out;
}

}  // namespace nk
