/*
 * A fresh engine counts one frame after a single step.
 */
#include <gtest/gtest.h>
#include "platform/core/Engine.h"
TEST(Engine, Steps) { nk::Engine e; e.Step(0.1); EXPECT_EQ(e.time().frameCount, 1); }
