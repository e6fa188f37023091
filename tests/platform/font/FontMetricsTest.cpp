/*
 * Measures the faces that FontLocator finds, in ems, with loose bounds because the installed font
 * can differ between systems.
 */
#include "platform/font/FontMetrics.h"

#include <gtest/gtest.h>

#include "platform/font/FontLocator.h"

namespace nk {
namespace {

// When no face is found the test is marked as failed and null comes back, so callers must check
// the result before using it.
std::unique_ptr<FontMetrics> Open(std::string family) {
  std::string error;
  auto face = FontLocator::Find(family, &error);
  EXPECT_TRUE(face) << error;
  return face ? FontMetrics::Open(*face, &error) : nullptr;
}

TEST(FontMetrics, TheVerticalExtentOfTheFaceInEms) {
  auto metrics = Open("");
  ASSERT_TRUE(metrics);
  const FontMetrics::Vertical& v = metrics->vertical();
  EXPECT_GT(v.ascent, 0.8f);
  EXPECT_GT(v.descent, 0.1f);
  EXPECT_GE(v.lineGap, 0.0f);
  EXPECT_GT(v.xHeight, 0.4f);
  EXPECT_LT(v.xHeight, v.ascent);
}

TEST(FontMetrics, TheBoldFaceIsWider) {
  auto regular = Open("");
  auto bold = Open(std::string(FontLocator::kDefaultFamily) + std::string(FontLocator::kBoldSuffix));
  ASSERT_TRUE(regular && bold);
  EXPECT_GT(bold->AdvanceEm(U'B'), regular->AdvanceEm(U'B'));
  // The kana stays exactly one em wide in bold.
  EXPECT_FLOAT_EQ(bold->AdvanceEm(U'あ'), 1.0f);
}

}  // namespace
}  // namespace nk
