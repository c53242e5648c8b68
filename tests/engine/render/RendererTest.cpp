/*
 * Draws small pictures and shapes with an off-screen renderer and reads the pixels back to check
 * letterboxing, scaling, overlays, clipping, geometry, screenshots and how long loaded sprites
 * last. The usual path is to write a picture, place a sprite or add an overlay, draw a frame and
 * sample output pixels. World positions run y up from the camera's centre at 100 view pixels per
 * unit, while overlay positions are view pixels with y down from the top-left, so the view's
 * centre is (427, 240). Tests that need another output size replace the renderer first, since
 * overlays are added to one particular renderer.
 */
#include <stdexcept>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Scenes.h"
#include "engine/render/SpriteLibrary.h"

namespace test {
namespace {

struct LetterboxCase {
  const char* name;
  int width, height;
  SDL_FRect view;  // in output pixels
};

class LetterboxTest : public RenderFixture, public ::testing::WithParamInterface<LetterboxCase> {};

TEST_P(LetterboxTest, ViewIsTheLargestSixteenByNineRectangleCentred) {
  const LetterboxCase& c = GetParam();
  // Replaces the renderer from SetUp; the camera belongs to the world and carries over.
  MakeRenderer(c.width, c.height);
  camera_->setBackgroundColor({0, 0, 1, 1});
  Draw();
  SDL_FRect v = renderer_->viewport();
  EXPECT_NEAR(v.x, c.view.x, 0.5f);
  EXPECT_NEAR(v.y, c.view.y, 0.5f);
  EXPECT_NEAR(v.w, c.view.w, 0.5f);
  EXPECT_NEAR(v.h, c.view.h, 0.5f);
  // The scale is output pixels per view pixel, for instance 800 / 854 = 0.937 on a 4:3 output.
  EXPECT_NEAR(renderer_->scale(), c.view.w / 854, 1e-3f);
  // The view shows the camera's background, the bars stay black.
  EXPECT_EQ(At(c.width / 2, c.height / 2), kBluePx);
  // Half the offset lands in the middle of a bar: a bar of 75.18 pixels is sampled at 37.
  int barX = static_cast<int>(v.x) / 2;
  int barY = static_cast<int>(v.y) / 2;
  // A thinner bar has no whole pixel to sample. The HD case leaves just 0.28 of one.
  if (v.y >= 2) {
    EXPECT_EQ(At(c.width / 2, barY), kBlackPx);
    EXPECT_EQ(At(c.width / 2, c.height - 1 - barY), kBlackPx);
  }
  if (v.x >= 2) {
    EXPECT_EQ(At(barX, c.height / 2), kBlackPx);
  }
  // The mouse in the view's middle is the normalised point (0.5, 0.5); a corner is (0, 0).
  eng::Vec2 mid = renderer_->OutputToNormalisedView({c.width / 2.0f, c.height / 2.0f});
  EXPECT_NEAR(mid.x, 0.5f, 1e-3f);
  EXPECT_NEAR(mid.y, 0.5f, 1e-3f);
  eng::Vec2 corner = renderer_->OutputToNormalisedView({v.x, v.y});
  EXPECT_NEAR(corner.x, 0, 1e-3f);
  EXPECT_NEAR(corner.y, 0, 1e-3f);
}

// The tighter side sets the scale. For 800 x 600 that is the width: 800 * 480 / 854 = 449.64 high,
// leaving bars of (600 - 449.64) / 2 = 75.18. For 1260 x 540 it is the height: 540 * 854 / 480 =
// 960.75 wide. The view is slightly wider than 16:9, hence the sliver left at 1280 x 720.
INSTANTIATE_TEST_SUITE_P(
    Outputs, LetterboxTest,
    ::testing::Values(LetterboxCase{"FourByThree", 800, 600, {0, 75.18f, 800, 449.64f}},
                      LetterboxCase{"HD", 1280, 720, {0, 0.28f, 1280, 719.44f}},
                      LetterboxCase{"UltraWide", 1260, 540, {149.63f, 0, 960.75f, 540}},
                      LetterboxCase{"Portrait", 480, 854, {0, 292.11f, 480, 269.79f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, SpritesScaleWithTheOutput) {
  MakeRenderer(1708, 960);  // twice the view
  AddSprite(WriteSolid("red", 100, 100, kRed), {1, 0, 0});
  Draw();
  // The one-unit sprite at x 1 spans view x 477 .. 577: output 954 .. 1154.
  EXPECT_EQ(At(956, 480), kRedPx);
  // The samples keep a few pixels away from the sprite's edges, where enlarging may blend colours.
  EXPECT_EQ(At(1152, 480), kRedPx);
  EXPECT_EQ(At(950, 480), kBlackPx);
  EXPECT_EQ(At(1158, 480), kBlackPx);
}

TEST_F(RenderFixture, TheViewIsOpaqueWhateverTheCameraSays) {
  // The background's alpha must be ignored: blended over black, a quarter of full blue would come
  // out near 64 instead of 255.
  camera_->setBackgroundColor({0, 0, 1, 0.25f});
  Draw();
  EXPECT_EQ(At(427, 240), kBluePx);
}

// At twice the view's size the world is drawn on the view's pixels and doubled; a camera that
// asks for the window's size gets the window's pixels: a picture whose edge falls a quarter of
// a view pixel in starts half a window pixel later.
TEST_F(RenderFixture, ACameraCanHaveItsWorldDrawnAtTheWindowsSize) {
  MakeRenderer(1708, 960);
  // A one-unit picture centred on x 0.0025: its left edge at view x 377.25.
  AddSprite(WriteSolid("red", 100, 100, kRed), {0.0025f, 0, 0});
  Draw();
  // View pixel 377 has its centre to the right of the edge at 377.25, so it takes the sprite's
  // red, and doubling spreads it over output columns 754 and 755.
  EXPECT_GT(At(754, 480).r, 100);  // the doubled view pixel, smoothed at its edge
  camera_->setDrawsAtViewSize(false);
  Draw();
  // Now the edge lies at 377.25 * 2 = 754.5, so 755 is the first red column.
  EXPECT_EQ(At(754, 480), kBlackPx);
  EXPECT_EQ(At(755, 480), kRedPx);
}

TEST_F(RenderFixture, NothingIsDrawnIntoTheBars) {
  MakeRenderer(800, 600);
  // A sprite far taller than the view, and an overlay rectangle past its edges.
  auto& tall = AddSprite(WriteSolid("red", 100, 100, kRed), {0, 0, 0});
  // Twenty units are 2000 view pixels, against a view 480 high.
  tall.transform().setLocalScale({1, 20, 1});
  renderer_->AddOverlay(0, [](eng::Renderer& r) {
    r.FillRect({-50, -50, 100, 1000}, {0, 1, 0, 1});
  });
  Draw();
  // The top bar is about 75 pixels high, so y 10 lies inside it, and both the sprite and the
  // rectangle would cover these points if they were not cut off at the view.
  EXPECT_EQ(At(400, 10), kBlackPx);
  EXPECT_EQ(At(400, 300), kRedPx);
  EXPECT_EQ(At(10, 10), kBlackPx);
  EXPECT_EQ(At(10, 300), kGreenPx);
}

TEST_F(RenderFixture, OverlaysDrawAfterTheWorldInAscendingOrder) {
  // Even a very high sorting order leaves a sprite beneath the overlays, as they are drawn after
  // the whole world.
  AddSprite(WriteSolid("red", 100, 100, kRed), {0, 0, 0}, "ForeGround", 30000);
  std::vector<int> drawn;
  auto pass = [&](int id, eng::Color c) {
    // The id and colour are captured by value because they are parameters that end when pass
    // returns, long before the overlay runs. The list is shared by reference.
    return [&drawn, id, c](eng::Renderer& r) {
      drawn.push_back(id);
      r.FillRect({400, 200, 54, 80}, c);
    };
  };
  renderer_->AddOverlay(10, pass(10, {0, 0, 1, 1}));
  int green = renderer_->AddOverlay(5, pass(5, {0, 1, 0, 1}));
  renderer_->AddOverlay(10, pass(11, {1, 1, 1, 1}));  // equal orders: in the order added
  Draw();
  EXPECT_EQ(drawn, (std::vector<int>{5, 10, 11}));
  EXPECT_EQ(At(427, 240), (Rgb{255, 255, 255}));
  // The sprite covers view y 190 to 290 and the overlays start at 200, so this row shows the
  // sprite alone.
  EXPECT_EQ(At(427, 195), kRedPx);  // outside the overlays the sprite shows
  renderer_->RemoveOverlay(green);
  // The passes append on every frame, so the first frame's entries have to go.
  drawn.clear();
  Draw();
  EXPECT_EQ(drawn, (std::vector<int>{10, 11}));
}

TEST_F(RenderFixture, FaultyOverlayIsLoggedAndTheNextStillDraws) {
  renderer_->AddOverlay(1, [](eng::Renderer& r) {
    // Left pushed on purpose when the exception leaves the pass, so the renderer has to undo it
    // before the next overlay.
    r.PushClip({0, 0, 10, 10});
    throw std::runtime_error("widget broke");
  });
  renderer_->AddOverlay(2, [](eng::Renderer& r) { r.FillRect({400, 200, 50, 50}, {0, 1, 0, 1}); });
  Draw();
  EXPECT_EQ(At(420, 220), kGreenPx);  // the first pass's clip did not leak
  EXPECT_TRUE(LogHas("widget broke")) << LogText();
}

TEST_F(RenderFixture, ClipsNestByIntersection) {
  renderer_->AddOverlay(0, [](eng::Renderer& r) {
    r.PushClip({100, 100, 200, 200});
    // The overlap with the first clip is x 200 to 300 and y 100 to 150, and the green fill may
    // show nowhere else.
    r.PushClip({200, 0, 400, 150});
    r.FillRect({0, 0, 854, 480}, {0, 1, 0, 1});
    r.PopClip();
    // With the inner clip gone the strip is bounded by the first one again, x 100 to 300, so it
    // shows at x 150 but not at x 320.
    r.FillRect({0, 290, 854, 5}, {0, 0, 1, 1});
    r.PopClip();
    r.PopClip();  // one too many: ignored
    // Lies outside both clips, so it shows only if none is left in force after the extra pop.
    r.FillRect({800, 400, 10, 10}, {1, 0, 0, 1});
  });
  Draw();
  EXPECT_EQ(At(250, 120), kGreenPx);
  EXPECT_EQ(At(150, 120), kBlackPx);
  EXPECT_EQ(At(250, 160), kBlackPx);
  EXPECT_EQ(At(150, 292), kBluePx);
  EXPECT_EQ(At(320, 292), kBlackPx);
  EXPECT_EQ(At(805, 405), kRedPx);
}

TEST_F(RenderFixture, GeometryFillsTrianglesAndRejectsBadIndices) {
  std::vector<eng::ViewVertex> quad{{{100, 100}, {0, 1, 0, 1}, {0, 0}},
                                    {{200, 100}, {0, 1, 0, 1}, {1, 0}},
                                    {{200, 200}, {0, 1, 0, 1}, {1, 1}},
                                    {{100, 200}, {0, 1, 0, 1}, {0, 1}}};
  // Two triangles sharing the diagonal from (100, 100) to (200, 200). The samples at (190, 110)
  // and (110, 190) fall one in each.
  std::vector<int> indices{0, 1, 2, 0, 2, 3};
  // Four vertices allow indices 0 to 3, so 7 has to be refused and logged rather than read past
  // the end.
  std::vector<int> bad{0, 1, 7};
  // The vectors are captured by reference and read when the frame is drawn, so they must live
  // until after Draw.
  renderer_->AddOverlay(0, [&](eng::Renderer& r) {
    r.DrawGeometry(quad, nullptr, &indices);
    r.DrawGeometry(quad, nullptr, &bad);
  });
  Draw();
  EXPECT_EQ(At(110, 190), kGreenPx);
  EXPECT_EQ(At(190, 110), kGreenPx);
  EXPECT_EQ(At(210, 150), kBlackPx);
  EXPECT_TRUE(LogHas("index 7")) << LogText();
}

TEST_F(RenderFixture, TexturedGeometryShowsThePicture) {
  const eng::Sprite* halves = renderer_->GetSprite(WritePicture("halves", 100, 100, kRed, kBlue));
  ASSERT_NE(halves, nullptr);
  // Texture x runs from 0 to 1 over view x 100 to 300, which puts the change from red to blue at x
  // 200. White vertices leave the picture's colours as they are. The point (250, 250) is past the
  // slanted edge, where x + y = 400.
  std::vector<eng::ViewVertex> tri{{{100, 100}, eng::Color::White(), {0, 0}},
                                   {{300, 100}, eng::Color::White(), {1, 0}},
                                   {{100, 300}, eng::Color::White(), {0, 1}}};
  renderer_->AddOverlay(0, [&](eng::Renderer& r) { r.DrawGeometry(tri, halves->texture); });
  Draw();
  EXPECT_EQ(At(120, 120), kRedPx);
  EXPECT_EQ(At(250, 120), kBluePx);
  EXPECT_EQ(At(250, 250), kBlackPx);
}

TEST_F(RenderFixture, ScreenshotIsThePngOfTheLastFrame) {
  MakeRenderer(640, 360);
  camera_->setBackgroundColor({0, 0, 1, 1});
  AddSprite(WriteSolid("red", 100, 100, kRed), {0, 0, 0});
  Draw();
  std::string file = (root_ / "shot.png").string();
  ASSERT_TRUE(renderer_->SavePng(file));
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 fixes the bytes in memory as red, green, blue, alpha, whatever format the PNG loaded
  // as, and the px lambda relies on that order.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 640);
  EXPECT_EQ(rgba->h, 360);
  auto px = [&](int x, int y) {
    // Rows are stepped by pitch, which may be larger than four bytes times the width.
    auto* p = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Rgb{p[0], p[1], p[2]};
  };
  EXPECT_EQ(px(320, 180), kRedPx);
  EXPECT_EQ(px(20, 20), kBluePx);
  SDL_FreeSurface(rgba);
}

TEST_F(RenderFixture, ScreenshotToAnUnwritablePlaceFailsWithALog) {
  // A frame is drawn first, so that the missing folder is what makes the save fail.
  Draw();
  EXPECT_FALSE(renderer_->SavePng((root_ / "no_such_dir" / "shot.png").string()));
  EXPECT_TRUE(LogHas("cannot write the screenshot")) << LogText();
}

TEST_F(RenderFixture, CurrentIsTheNewestLiveRenderer) {
  EXPECT_EQ(eng::Renderer::Current(), renderer_.get());
  std::string error;
  auto second = eng::Renderer::Headless(64, 36, error);
  ASSERT_TRUE(second);
  EXPECT_EQ(eng::Renderer::Current(), second.get());
  EXPECT_NE(second->id(), renderer_->id());
  second.reset();
  // Once the newest is gone the older one, still alive, is current again.
  EXPECT_EQ(eng::Renderer::Current(), renderer_.get());
  // An impossible size yields a null pointer and an error text, not an exception.
  EXPECT_FALSE(eng::Renderer::Headless(0, 10, error));
  EXPECT_FALSE(error.empty());
}

TEST_F(RenderFixture, SpritesSurviveAChangeOfRenderer) {
  // A sprite keeps its name, not a texture: a new renderer loads it again.
  AddSprite(WriteSolid("red", 100, 100, kRed), {0, 0, 0});
  Draw();
  // The first renderer is destroyed here after it has drawn the sprite, so the next frame cannot
  // use what it had loaded.
  MakeRenderer(854, 480);
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kRedPx);
  // Forgetting makes the next draw read the file again, and so pick up the green version written
  // below.
  renderer_->ForgetSprites();
  WriteSolid("red", 100, 100, kGreen);  // the file changed on disk
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kGreenPx);
}

TEST_F(RenderFixture, NoCameraShowsABlackView) {
  AddSprite(WriteSolid("red", 100, 100, kRed), {0, 0, 0});
  camera_->SetEnabled(false);
  Draw();
  EXPECT_EQ(At(427, 240), kBlackPx);
}

struct PivotLineCase {
  const char* what;
  const char* line;
  bool ok;
  const char* name;
  float x, y;
};

class PivotLineTest : public ::testing::TestWithParam<PivotLineCase> {};

TEST_P(PivotLineTest, ParsesNameAndTwoNumbers) {
  const PivotLineCase& c = GetParam();
  std::string name;
  eng::Vec2 pivot;
  ASSERT_EQ(eng::SpriteLibrary::ParsePivotLine(c.line, name, pivot), c.ok) << c.line;
  // For a refused line the name and pivot are left unchecked.
  if (!c.ok) return;
  EXPECT_EQ(name, c.name);
  EXPECT_FLOAT_EQ(pivot.x, c.x);
  EXPECT_FLOAT_EQ(pivot.y, c.y);
}

// A third number makes a line invalid instead of being ignored, while blanks around and between
// the fields do no harm.
INSTANTIATE_TEST_SUITE_P(
    Lines, PivotLineTest,
    ::testing::Values(PivotLineCase{"pathAndTwoNumbers", "Sprites/a 0.5 0.1", true, "Sprites/a",
                                    0.5f, 0.1f},
                      PivotLineCase{"spacesAndTabs", "  b\t1 0  ", true, "b", 1, 0},
                      PivotLineCase{"oneNumber", "c 0.5", false, "", 0, 0},
                      PivotLineCase{"notANumber", "d 0.5 x", false, "", 0, 0},
                      PivotLineCase{"threeNumbers", "e 0.5 0.5 9", false, "", 0, 0},
                      PivotLineCase{"emptyLine", "", false, "", 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RenderFixture, AScenesSpritesGoWithItButWhatTheNextSceneShowsStays) {
  // The camera and one sprite are kept through the loads; the first scene shows a sprite of its
  // own. Both pictures then change on disk: a sprite still loaded keeps its old picture, one
  // that was let go is read again.
  world().DontDestroyOnLoad(camera_->gameObject());
  eng::SpriteRenderer& kept = AddSprite(WriteSolid("kept", 100, 100, kRed), {-2, 0, 0});
  world().DontDestroyOnLoad(kept.gameObject());
  // Static so that the scene function, which captures nothing, can read it, and so that it stays
  // valid if that function runs after the test has returned.
  static std::string own;
  // Assigned apart from the declaration because a static's initialiser runs once per process, and
  // the picture must be written anew whenever the test is repeated.
  own = WriteSolid("own", 100, 100, kRed);
  eng::Scenes::Register(910, "with its own sprite", [] {
    eng::GameObject::Create("own").AddComponent<eng::SpriteRenderer>(own);
  });
  eng::Scenes::Register(911, "empty", [] {});
  eng::Scenes::Load(910);
  Draw();
  // AtWorld goes through the plain pointer camera_, which is why the camera has to survive the
  // scene loads.
  ASSERT_EQ(AtWorld(0, 0), kRedPx);
  ASSERT_EQ(AtWorld(-2, 0), kRedPx);
  WriteSolid("kept", 100, 100, kGreen);
  WriteSolid("own", 100, 100, kGreen);
  eng::Scenes::Load(911);
  Draw();
  Draw();
  EXPECT_EQ(AtWorld(-2, 0), kRedPx) << "kept through the load, still shown: not read again";
  // The sprite object went with its scene, so black here says nothing yet about its picture.
  // Loading the first scene again settles that.
  EXPECT_EQ(AtWorld(0, 0), kBlackPx);
  eng::Scenes::Load(910);
  Draw();
  EXPECT_EQ(AtWorld(0, 0), kGreenPx) << "let go with the first scene, read again";
  EXPECT_EQ(AtWorld(-2, 0), kRedPx);
}

}  // namespace
}  // namespace test
