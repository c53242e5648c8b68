#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/GuiLabel.h"
#include "support/WorldFixture.h"

namespace {

using GuiLabelTest = test::WorldFixture;

// A label asked for in one world and never drawn is gone with it: the next world's frames count
// from 0 again and would otherwise take it for one of their own.
TEST_F(GuiLabelTest, ALabelNotDrawnGoesWithItsWorld) {
  Frames(2);
  eng::GuiLabel::Draw({10, 10, 200, 30}, "left over");
  ASSERT_EQ(eng::GuiLabel::pendingCount(), 1u);
  world().Clear();
  eng::Time::Reset();
  Frames(2);  // the frame the label was asked in, by the new clock
  EXPECT_EQ(eng::GuiLabel::pendingCount(), 0u);
  eng::GuiLabel::Draw({10, 10, 200, 30}, "this world's");
  EXPECT_EQ(eng::GuiLabel::pendingCount(), 1u);
}

}  // namespace
