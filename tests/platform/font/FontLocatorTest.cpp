/*
 * Checks that the search finds regular and bold Japanese faces, so it needs a system with such
 * fonts installed.
 */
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

TEST(FontLocator, ABoldSuffixAsksForTheBoldFace) {
  auto regular = FontLocator::Find(FontLocator::kDefaultFamily);
  // The suffix is joined to the family name, so weight and family travel in one string.
  auto bold = FontLocator::Find(std::string(FontLocator::kDefaultFamily) + std::string(FontLocator::kBoldSuffix));
  ASSERT_TRUE(regular && bold);
  EXPECT_NE(*regular, *bold);
}

}  // namespace
}  // namespace nk
