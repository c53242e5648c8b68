#include "RenderFixture.h"

namespace test {
namespace {

// Two overlapping sprites at the origin; which colour shows at the centre.
struct OrderCase {
  const char* name;
  const char* redLayer;
  int redOrder;
  const char* greenLayer;
  int greenOrder;
  bool greenCreatedFirst;
  bool greenInFront;
};

class SpriteOrderTest : public RenderFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SpriteOrderTest, FrontSpriteCoversTheOther) {
  const OrderCase& c = GetParam();
  eng::SortingLayers::Add("Effects");  // a game layer, in front of the engine's three
  std::string red = WriteSolid("red", 100, 100, kRed);
  std::string green = WriteSolid("green", 100, 100, kGreen);
  if (c.greenCreatedFirst) {
    AddSprite(green, {0, 0, 0}, c.greenLayer, c.greenOrder);
    AddSprite(red, {0, 0, 0}, c.redLayer, c.redOrder);
  } else {
    AddSprite(red, {0, 0, 0}, c.redLayer, c.redOrder);
    AddSprite(green, {0, 0, 0}, c.greenLayer, c.greenOrder);
  }
  Draw();
  EXPECT_EQ(AtWorld(0, 0), c.greenInFront ? kGreenPx : kRedPx);
}

INSTANTIATE_TEST_SUITE_P(
    Layers, SpriteOrderTest,
    ::testing::Values(
        // The layer decides whatever the orders say.
        OrderCase{"ForeGroundOverBackGroundDespiteOrder", "BackGround", 100, "ForeGround", -100,
                  true, true},
        OrderCase{"BackGroundUnderForeGroundCreatedLater", "BackGround", 5, "ForeGround", 0, false,
                  true},
        OrderCase{"BackGroundOverDefault", "Default", 50, "BackGround", 0, true, true},
        OrderCase{"GameLayerOverForeGround", "ForeGround", 99, "Effects", -99, true, true},
        // Within a layer the order decides, whatever the creation order.
        OrderCase{"HigherOrderInFront", "ForeGround", 1, "ForeGround", 2, true, true},
        OrderCase{"LowerOrderBehindCreatedLater", "ForeGround", 3, "ForeGround", -3, false, false},
        // Same layer, same order: the later created is in front.
        OrderCase{"TieLaterCreatedInFront", "Default", 0, "Default", 0, false, true},
        OrderCase{"TieEarlierCreatedBehind", "Default", 0, "Default", 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, ChangingLayerOrOrderReordersAtTheNextFrame) {
  std::string red = WriteSolid("red", 100, 100, kRed);
  std::string green = WriteSolid("green", 100, 100, kGreen);
  auto& r = AddSprite(red, {0, 0, 0}, "ForeGround");
  auto& g = AddSprite(green, {0, 0, 0}, "BackGround");
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kRedPx);
  r.setSortingLayerName("BackGround");  // as scenery does when a fighter walks in front
  r.setSortingOrder(-1);
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kGreenPx);
  g.setSortingOrder(-2);
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kRedPx);
}

TEST_F(RenderFixture, UnknownLayerIsLoggedOnceAndDrawsAsDefault) {
  std::string red = WriteSolid("red", 100, 100, kRed);
  std::string green = WriteSolid("green", 100, 100, kGreen);
  AddSprite(red, {0, 0, 0}, "BackGround");
  AddSprite(green, {0, 0, 0}, "NoSuchLayer", 1000);
  Draw();
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kRedPx);
  std::string log = LogText();
  size_t first = log.find("NoSuchLayer");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find("NoSuchLayer", first + 1), std::string::npos) << log;
}

}  // namespace
}  // namespace test
