#include "platform/font/FontLocator.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

TEST(FontLocator, FindsAJapaneseFaceOfTheSystem) {
  std::string error;
  auto face = FontLocator::Find({}, &error);
  ASSERT_TRUE(face) << error;
  EXPECT_TRUE(std::filesystem::is_regular_file(face->file));
  // Any family name still answers a face that draws Japanese.
  EXPECT_TRUE(FontLocator::Find("No Such Family"));
}

}  // namespace
}  // namespace nk
