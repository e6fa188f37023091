/*
 * Passes clipboard text to and from SDL, logging a failed write and returning nullopt when there
 * is no text to read.
 */
#include "app/driver/SdlClipboard.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace nk {

bool SdlClipboard::SetText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  Log::Warning("the clipboard could not be set: {}", SDL_GetError());
  return false;
}

std::optional<std::string> SdlClipboard::GetText() {
  if (!SDL_HasClipboardText()) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (!text) return std::nullopt;
  // SDL hands over a buffer that must be released with SDL_free, so the text is copied before
  // that.
  std::string copy(text);
  SDL_free(text);
  return copy;
}

}  // namespace nk
