/*
 * One share runs straight through CallInstance: the call is checked, the picture is read whole and
 * tested, it is written under a free name in the album, then come the clipboard, the notification
 * and the listener's answer. A wrong class, method or argument throws before the listener hears
 * anything; a failure while reading or saving is first reported to it as canceled and then
 * rethrown. Once the picture is saved the answer is RESULT_OK, even when the text could not be
 * copied.
 */
#include "platform/device/DesktopShareBridge.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/core/AtomicFile.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Gallery.h"
#include "platform/text/DateTime.h"
#include "platform/text/DateTimeFormat.h"

namespace nk {
namespace {

namespace fs = std::filesystem;

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A shared picture is a screen of the app; anything larger is not one.
constexpr std::uintmax_t kMaxPictureBytes = 64 * 1024 * 1024;

// The size is tested before the read, so an oversized file is never loaded into memory.
std::vector<std::uint8_t> ReadPng(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) throw JavaException("Share: the picture is not a file");
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > kMaxPictureBytes) throw JavaException("Share: the picture cannot be read");
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened has failbit without eofbit, so it is refused here.
  if (!in.good() && !in.eof()) throw JavaException("Share: the picture cannot be read");
  // The length test comes first because std::equal would read past the end of a shorter file.
  if (bytes.size() < kPngSignature.size() || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()))
    throw JavaException("Share: the picture is not a PNG file");
  return bytes;
}

}  // namespace

fs::path DesktopShareBridge::PicturesFolder() { return Gallery::PicturesFolder(); }

// Without a pictures folder album_ stays empty instead of becoming a path relative to the working
// directory; CallInstance tests for that.
DesktopShareBridge::DesktopShareBridge(Engine& engine, fs::path picturesFolder, Services services)
    : engine_(engine),
      album_(picturesFolder.empty() ? fs::path() : picturesFolder / kAlbumName),
      services_(std::move(services)) {}

fs::path DesktopShareBridge::FreeName() const {
  const Clock& clock = engine_.clock();
  const DateTime now = DateTime::LocalFromUnixMicros(clock.UnixMicros(), clock.UtcOffsetMinutes());
  const std::string stem = std::string(kAlbumName) + "_" + FormatDateTime(now, "yyyyMMdd_HHmmss");
  fs::path file = album_ / (stem + ".png");
  std::error_code error;
  // Names have a resolution of one second, so a second picture in the same second gets "_2" before
  // ".png", a third "_3".
  for (int n = 2; fs::exists(file, error); ++n) file = album_ / fmt::format("{}_{}.png", stem, n);
  return file;
}

void DesktopShareBridge::CallInstance(const JavaCall& call) {
  if (call.className != kClassName) throw JavaException("no such class: " + call.className);
  if (call.method != kMethodName) throw JavaException("no such method: " + call.method);
  call.ExpectArgCount(3);
  const std::string& message = call.Arg<std::string>(0);
  const std::string& link = call.Arg<std::string>(1);
  const fs::path picture = call.Arg<std::string>(2);
  try {
    if (album_.empty()) throw JavaException("Share: there is no pictures folder (no home folder)");
    const std::vector<std::uint8_t> bytes = ReadPng(picture);
    std::error_code error;
    fs::create_directories(album_, error);
    if (error) throw JavaException("Share: the folder " + album_.string() + " cannot be made: " + error.message());
    const fs::path target = FreeName();
    // FileWriteError becomes a JavaException here so that the outer catch reports it like the
    // other failures.
    try {
      WriteFileAtomically(target, bytes, {.mode = 0644});
    } catch (const FileWriteError& e) {
      throw JavaException("Share: the picture cannot be saved in " + album_.string() + ": " + e.code().message());
    }
    // Set only after the write succeeded, so a failed share keeps the previous path.
    lastSaved_ = target;
  } catch (const JavaException&) {
    Report(RESULT_CANCELED);
    throw;
  }
  Log::Info("Share: the picture is saved as {}", lastSaved_.string());
  const std::string text = link.empty() ? message : message + "\n" + link;
  // The tests run left to right, so an empty text leaves the clipboard alone and an unset copyText
  // is never called.
  const bool copied = !text.empty() && services_.copyText && services_.copyText(text);
  if (services_.notify)
    services_.notify(kAlbumName, copied ? "写真を保存して、メッセージをコピーしました。\n" + lastSaved_.string()
                                        : "写真を保存しました。\n" + lastSaved_.string());
  Report(RESULT_OK);
}

void DesktopShareBridge::Report(int resultCode) {
  if (listener_) listener_->onActivityResult(kRequestCode, resultCode);
}

}  // namespace nk
