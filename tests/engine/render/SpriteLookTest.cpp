#include <iterator>

#include "RenderFixture.h"

namespace test {
namespace {

TEST_F(RenderFixture, SpriteCoversItsSizeAtOneHundredPixelsPerUnit) {
  // 100 x 100 texels = one world unit, centred on x = 1.
  AddSprite(WriteSolid("red", 100, 100, kRed), {1, 0, 0});
  Draw();
  // World x 1 is view x 527; the sprite spans 477 .. 577 and 190 .. 290.
  EXPECT_EQ(At(478, 191), kRedPx);
  EXPECT_EQ(At(576, 289), kRedPx);
  EXPECT_EQ(At(474, 240), kBlackPx);
  EXPECT_EQ(At(580, 240), kBlackPx);
  EXPECT_EQ(At(527, 186), kBlackPx);
  EXPECT_EQ(At(527, 294), kBlackPx);
}

// The picture is white, so the expected value is the tint itself, weighted by its alpha over
// black. Half alpha on white gives 255 * 0.5 = 127.5, the same grey as an opaque half tint.
struct TintCase {
  const char* name;
  eng::Color tint;
  Rgb expected;
};

class SpriteTintTest : public RenderFixture, public ::testing::WithParamInterface<TintCase> {};

TEST_P(SpriteTintTest, TintMultipliesTheWhitePicture) {
  auto& sr = AddSprite(WriteSolid("white", 100, 100, kWhite), {0, 0, 0});
  sr.SetColor(GetParam().tint);
  Draw();
  Rgb got = AtWorld(0, 0);
  Rgb want = GetParam().expected;
  // A tolerance of 2 absorbs the rounding of values such as 127.5. Streaming the whole pixel shows
  // all channels when one of them is off.
  EXPECT_NEAR(got.r, want.r, 2) << got;
  EXPECT_NEAR(got.g, want.g, 2) << got;
  EXPECT_NEAR(got.b, want.b, 2) << got;
}

INSTANTIATE_TEST_SUITE_P(Colours, SpriteTintTest,
                         ::testing::Values(TintCase{"Opaque", {1, 1, 1, 1}, {255, 255, 255}},
                                           TintCase{"Red", {1, 0, 0, 1}, {255, 0, 0}},
                                           TintCase{
                                               "HalfGrey", {0.5f, 0.5f, 0.5f, 1}, {128, 128, 128}},
                                           // over the black background
                                           TintCase{"HalfAlpha", {1, 1, 1, 0.5f}, {128, 128, 128}},
                                           TintCase{"Invisible", {1, 1, 1, 0}, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture red on its left half and blue on its right: which side shows left of centre.
struct MirrorCase {
  const char* name;
  eng::Vec3 scale;
  eng::Vec3 parentScale;
  bool flipX;
  float angle;
  bool swapped;  // the halves show the other way round
};

class SpriteMirrorTest : public RenderFixture, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(SpriteMirrorTest, NegativeScaleMirrorsThePicture) {
  const MirrorCase& c = GetParam();
  auto& parent = eng::GameObject::Create("fighter");
  parent.transform().setLocalScale(c.parentScale);
  auto& sr = AddSprite(WritePicture("halves", 100, 100, kRed, kBlue), {0, 0, 0});
  // Scale and angle are set after the parenting, so the local values are those of the case
  // whatever attaching to a scaled parent does to them.
  sr.transform().SetParent(&parent.transform(), false);
  sr.transform().setLocalScale(c.scale);
  sr.transform().setLocalEulerAngles({0, 0, c.angle});
  sr.setFlipX(c.flipX);
  Draw();
  // Both halves are sampled at 0.3 from the centre, well clear of the colour seam at 0 and of the
  // edge at 0.5. Checking both sides tells a swapped picture from one that shows a single colour.
  EXPECT_EQ(AtWorld(-0.3f, 0), c.swapped ? kBluePx : kRedPx);
  EXPECT_EQ(AtWorld(0.3f, 0), c.swapped ? kRedPx : kBluePx);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, SpriteMirrorTest,
    ::testing::Values(MirrorCase{"Plain", {1, 1, 1}, {1, 1, 1}, false, 0, false},
                      MirrorCase{"OwnNegativeX", {-1, 1, 1}, {1, 1, 1}, false, 0, true},
                      MirrorCase{"ParentNegativeX", {1, 1, 1}, {-1, 1, 1}, false, 0, true},
                      MirrorCase{"BothNegativeX", {-1, 1, 1}, {-1, 1, 1}, false, 0, false},
                      MirrorCase{"FlipX", {1, 1, 1}, {1, 1, 1}, true, 0, true},
                      MirrorCase{"FlipXOnNegativeScale", {-1, 1, 1}, {1, 1, 1}, true, 0, false},
                      // upside down (y scale -1) keeps left and right
                      MirrorCase{"NegativeY", {1, -1, 1}, {1, 1, 1}, false, 0, false},
                      // a half turn swaps the halves without any mirroring
                      MirrorCase{"HalfTurn", {1, 1, 1}, {1, 1, 1}, false, 180, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, QuarterTurnIsCounterClockwiseInTheWorld) {
  // Red left half, blue right half turned by +90 degrees about z: red goes to the bottom.
  auto& sr = AddSprite(WritePicture("halves", 100, 100, kRed, kBlue), {0, 0, 0});
  sr.transform().setLocalEulerAngles({0, 0, 90});
  Draw();
  // A turn by +90 degrees takes (x, y) to (-y, x), so the red point at (-0.3, 0) lands on (0,
  // -0.3). A clockwise turn would put blue there.
  EXPECT_EQ(AtWorld(0, -0.3f), kRedPx);
  EXPECT_EQ(AtWorld(0, 0.3f), kBluePx);
}

TEST_F(RenderFixture, PivotFromThePivotFileAnchorsThePicture) {
  // Pivot at the bottom centre: the picture stands on its position (like a fighter's feet),
  // and mirroring keeps it standing there.
  WritePivots("# name px py\nSprites/feet 0.5 0\nbroken line\nSprites/corner 0 1\n");
  auto& feet = AddSprite(WriteSolid("feet", 100, 100, kRed), {0, 0, 0});
  feet.transform().setLocalScale({-1, 1, 1});
  AddSprite(WriteSolid("corner", 100, 100, kGreen), {2, 0, 0});
  Draw();
  EXPECT_EQ(AtWorld(0, 0.5f), kRedPx);
  // With a centred pivot the picture would reach down to -0.5 and cover this point. Standing on
  // its position it spans y 0 to 1.
  EXPECT_EQ(AtWorld(0, -0.2f), kBlackPx);
  // Pivot at the top-left: the picture hangs right and down from its position.
  EXPECT_EQ(AtWorld(2.5f, -0.5f), kGreenPx);
  // The corner sprite sits at x = 2 and spans x 2 to 3, y -1 to 0, so this point is 0.2 to the
  // left of it.
  EXPECT_EQ(AtWorld(1.8f, -0.5f), kBlackPx);
  EXPECT_TRUE(LogHas("pivots.txt line 3")) << LogText();
}

// Walks one sprite through the ways of disappearing: component disabled, object inactive, object
// destroyed. Enabling the component again before deactivating the object keeps the two switches
// apart, so each black pixel has one cause.
TEST_F(RenderFixture, HiddenWhileDisabledOrInactive) {
  auto& sr = AddSprite(WriteSolid("red", 100, 100, kRed), {0, 0, 0});
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kRedPx);
  sr.SetEnabled(false);
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kBlackPx);
  sr.SetEnabled(true);
  sr.gameObject().SetActive(false);
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kBlackPx);
  sr.gameObject().SetActive(true);
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kRedPx);
  world().Destroy(sr.gameObject());
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kBlackPx);
}

TEST_F(RenderFixture, SpriteCreatedInactiveShowsWhenActivated) {
  auto& o = eng::GameObject::Create("late");
  o.SetActive(false);
  // The renderer is added while its object is already inactive, so it has to start showing on a
  // later activation and not through being added.
  o.AddComponent<eng::SpriteRenderer>(WriteSolid("red", 100, 100, kRed));
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kBlackPx);
  o.SetActive(true);
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kRedPx);
}

TEST_F(RenderFixture, MissingSpriteIsAMagentaBoxLoggedOnce) {
  AddSprite("Sprites/nothing_here", {0, 0, 0});
  AddSprite("Sprites/nothing_here", {2, 0, 0});
  Draw();
  // Two sprites share the missing name and two frames are drawn, so a message per sprite or per
  // frame would put the name into the log more than once.
  Draw();
  EXPECT_EQ(AtWorld(0.1f, 0.1f), kMagentaPx);
  EXPECT_EQ(AtWorld(2.1f, 0.1f), kMagentaPx);
  std::string log = LogText();
  size_t first = log.find("nothing_here");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("nothing_here", first + 1), std::string::npos) << log;
}

TEST_F(RenderFixture, APictureMountedFromABundleTakesThePlaceOfItsPlaceholder) {
  AddSprite("Sprites/late", {0, 0, 0});
  // This frame makes the name known as missing before the picture exists, so the test fails if a
  // failed lookup is remembered for good.
  Draw();
  EXPECT_EQ(AtWorld(0.1f, 0.1f), kMagentaPx);
  const std::string file = (root_ / "Sprites" / "late.png").string();
  WriteSolid("late", 100, 100, kRed);
  std::ifstream in(file, std::ios::binary);
  auto bytes = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>());
  std::filesystem::remove(file);  // only the mounted copy is left
  // The mounted path carries the file extension, while the sprite name above does without it.
  ASSERT_TRUE(eng::Resources::Mount("Sprites/late.png", bytes));
  Draw();
  // Unmounting comes after the frame has been drawn but before the checks, so the mounted picture
  // does not stay behind for other tests. The checks read pixels that are already drawn.
  eng::Resources::UnmountAll();
  EXPECT_EQ(AtWorld(0.1f, 0.1f), kRedPx);
  // A point close to the corner at (-0.5, -0.5). It would stay uncovered if the new picture were
  // drawn noticeably smaller than one unit.
  EXPECT_EQ(AtWorld(-0.45f, -0.45f), kRedPx);  // at its own size, 1 x 1 units
}

TEST_F(RenderFixture, UnreadablePictureIsAPlaceholderToo) {
  // Here the file exists but its bytes do not decode, a different failure from a missing file with
  // the same visible result.
  std::ofstream(root_ / "Sprites" / "broken.png") << "not a png";
  AddSprite("Sprites/broken", {0, 0, 0});
  Draw();
  EXPECT_EQ(AtWorld(0.1f, 0.1f), kMagentaPx);
  EXPECT_TRUE(LogHas("broken")) << LogText();
}

TEST_F(RenderFixture, SpriteNameChangeShowsTheNewPicture) {
  auto& sr = AddSprite(WriteSolid("red", 100, 100, kRed), {0, 0, 0});
  std::string green = WriteSolid("green", 100, 100, kGreen);
  Draw();
  sr.SetSpriteName(green);  // as frame animations do every few steps
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kGreenPx);
  // An empty name means no picture at all: nothing is drawn, not even the magenta placeholder.
  sr.SetSpriteName("");
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kBlackPx);
}

}  // namespace
}  // namespace test
