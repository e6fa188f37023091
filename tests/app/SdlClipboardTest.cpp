#include "app/driver/SdlClipboard.h"

#include <SDL.h>
#include <gtest/gtest.h>


namespace nk {
namespace {

// SDL keeps the clipboard itself under its dummy video driver, so the round trip shows
// without a desktop.
TEST(SdlClipboard, ATextCopiedIsWhatTheClipboardHolds) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SdlClipboard clipboard;
  EXPECT_TRUE(clipboard.SetText("100001"));
  EXPECT_EQ(clipboard.GetText(), "100001");
  EXPECT_TRUE(clipboard.SetText("ぬくりん"));
  EXPECT_EQ(clipboard.GetText(), "ぬくりん");
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
}

}  // namespace
}  // namespace nk
