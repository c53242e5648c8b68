/*
 * Checks that a picture trimmed to its drawing behaves like the full frame it was cut from, with
 * the same pixels on screen, the same size and the same pivot. The fixture writes both versions
 * along with the tables that describe them, draws each alone with the same placement and compares
 * the frames read back. Further tests cover a picture that disagrees with its table line,
 * prefetching, and the parsing of those lines. Files are written before a sprite is first asked
 * for, because a loaded picture is not read again until it is forgotten.
 */
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <tuple>

#include "RenderFixture.h"
#include "engine/render/SpriteFrames.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/SpriteSize.h"

namespace test {
namespace {

// A 100 x 100 frame whose drawing, two colours side by side, covers 30 x 40 texels from
// (20, 50); the cropped copy holds those texels and a clear one-texel border, as the art
// generator writes them.
constexpr int kFrame = 100;
constexpr SDL_Rect kDrawing{20, 50, 30, 40};
// One texel more than kDrawing on every side: 20 - 1 = 19, 50 - 1 = 49, 30 + 2 = 32, 40 + 2 = 42.
// The two rectangles have to change together.
constexpr SDL_Rect kCrop{19, 49, 32, 42};

class CroppedFrameTest : public RenderFixture {
 protected:
  // Writes "whole" (the full frame) and "cropped" (with its frames.txt line), both with the
  // pivot of a fighter's feet.
  void WriteBoth() {
    WriteFrame("whole", kFrame, kFrame, kDrawing.x, kDrawing.y);
    // The drawing moves to (20 - 19, 50 - 49) = (1, 1) inside the cropped picture, just past its
    // clear border.
    WriteFrame("cropped", kCrop.w, kCrop.h, kDrawing.x - kCrop.x, kDrawing.y - kCrop.y);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it. The line comes out as "Sprites/cropped 100 100 19 49 32 42".
    std::ofstream(root_ / "Sprites" / "frames.txt")
        << "Sprites/cropped " << kFrame << ' ' << kFrame << ' ' << kCrop.x << ' ' << kCrop.y << ' '
        << kCrop.w << ' ' << kCrop.h << '\n';
    // Both names get the same pivot although the pictures differ in size: for the cropped one it
    // is still a fraction of the 100 x 100 frame, not of its own 32 x 42 texels.
    WritePivots("Sprites/whole 0.5 0.1\nSprites/cropped 0.5 0.1\n");
  }
  // Writes a clear w x h picture with the two-coloured drawing's top-left corner at (x, y).
  // SDL_FillRect stores colours without blending, so the alpha values reach the file as given.
  void WriteFrame(const std::string& name, int w, int h, int x, int y) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect left{x, y, kDrawing.w / 2, kDrawing.h};
    SDL_Rect right{x + kDrawing.w / 2, y, kDrawing.w / 2, kDrawing.h};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 160));
    std::filesystem::path file = root_ / "Sprites" / (name + ".png");
    EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }

  // Where each half of the drawing shows on a frame.
  struct Box {
    // An empty box starts inside out, so the first Add sets all four bounds. The bounds are
    // inclusive.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    int count = 0;
    void Add(int x, int y) {
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
      ++count;
    }
  };
  struct Drawn {
    std::vector<std::uint32_t> pixels;
    Box red, blue;
  };
  // Sorts a read-back frame into the box of its red half and the box of its blue half. Pixels are
  // packed with red in the top byte and lie row by row, so index i is column i % w of row i / w.
  Drawn Look(std::vector<std::uint32_t> pixels) {
    Drawn d;
    const int w = renderer_->outputWidth();
    for (size_t i = 0; i < pixels.size(); ++i) {
      int r = pixels[i] >> 24, b = (pixels[i] >> 8) & 255;
      int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
      if (r > 128 && b < 100) d.red.Add(x, y);
      // The blue half has alpha 160, so over the black background it shows at a blue of about 160,
      // well above this limit.
      if (b > 60 && r < 60) d.blue.Add(x, y);
    }
    d.pixels = std::move(pixels);
    return d;
  }

  // The frame drawn with one sprite placed as `place` says, then cleared away.
  std::vector<std::uint32_t> DrawOne(const std::string& sprite,
                                     const std::function<void(eng::SpriteRenderer&)>& place) {
    // At size 2.4 this offset is 30 and 20 whole view pixels, which keeps the unscaled cases on
    // the pixel grid.
    auto& sr = AddSprite("Sprites/" + sprite, {0.3f, -0.2f, 0});
    place(sr);
    Draw();
    // Removed at once rather than at a later frame, so that the next sprite is drawn alone. The
    // pixels were already read back by Draw.
    world().DestroyImmediate(sr.gameObject());
    return pixels_;
  }
};

struct PlaceCase {
  const char* name;
  eng::Vec3 scale;
  float angle;
  float zoom;  // orthographic size
  bool flipX;
  // True where the two frames must match pixel for pixel, false where the tolerances in the test
  // apply.
  bool exact;
};

class CroppedFramePlaceTest : public CroppedFrameTest,
                              public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(CroppedFramePlaceTest, DrawsTheSamePixelsAsItsWholeFrame) {
  const PlaceCase& c = GetParam();
  WriteBoth();
  camera_->setOrthographicSize(c.zoom);
  auto place = [&](eng::SpriteRenderer& sr) {
    sr.transform().setLocalScale(c.scale);
    sr.transform().setLocalEulerAngles({0, 0, c.angle});
    sr.setFlipX(c.flipX);
  };
  Drawn whole = Look(DrawOne("whole", place));
  Drawn cropped = Look(DrawOne("cropped", place));
  // Guards against two blank frames, which would compare as equal. At one pixel per texel each
  // half covers 15 x 40 = 600 pixels.
  EXPECT_GT(whole.red.count, 300);
  EXPECT_GT(whole.blue.count, 300);
  if (c.exact) {
    // Texel for pixel (or two for one) the cropped frame draws the whole frame's pixels.
    EXPECT_EQ(cropped.pixels, whole.pixels);
    return;
  }
  // Scaled by other factors or turned, it is resampled about a rectangle of its own: edges
  // may come out a pixel apart, never more.
  for (auto [part, w, k] :
       {std::tuple{"red", whole.red, cropped.red}, std::tuple{"blue", whole.blue, cropped.blue}}) {
    SCOPED_TRACE(part);
    EXPECT_NEAR(k.x0, w.x0, 1);
    EXPECT_NEAR(k.x1, w.x1, 1);
    EXPECT_NEAR(k.y0, w.y0, 1);
    EXPECT_NEAR(k.y1, w.y1, 1);
    // Integer division: a half of 600 pixels may differ by up to 60.
    EXPECT_NEAR(k.count, w.count, w.count / 10);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Placements, CroppedFramePlaceTest,
    ::testing::Values(PlaceCase{"Plain", {1, 1, 1}, 0, 2.4f, false, true},
                      PlaceCase{"FacingLeft", {-1, 1, 1}, 0, 2.4f, false, true},
                      PlaceCase{"FlipX", {1, 1, 1}, 0, 2.4f, true, true},
                      PlaceCase{"TwiceAsLarge", {1, 1, 1}, 0, 1.2f, false, true},
                      PlaceCase{"UpsideDown", {1, -1, 1}, 0, 2.4f, false, false},
                      PlaceCase{"ZoomedInFacingLeft", {-1, 1, 1}, 0, 1.6f, false, false},
                      PlaceCase{"Scaled", {1.5f, 0.75f, 1}, 0, 2.4f, false, false},
                      PlaceCase{"Turned", {1, 1, 1}, 30, 2.4f, false, false},
                      PlaceCase{"TurnedFacingLeft", {-1, 1, 1}, -45, 2.4f, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CroppedFrameTest, KeepsItsWholeFrameSizeAndPivot) {
  WriteBoth();
  const eng::Sprite* s = renderer_->GetSprite("Sprites/cropped");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->width, kFrame);
  EXPECT_EQ(s->height, kFrame);
  // The area is the picture's place within its frame, whereas width and height describe the whole
  // frame.
  EXPECT_EQ(s->area.x, kCrop.x);
  EXPECT_EQ(s->area.w, kCrop.w);
  EXPECT_TRUE(s->cropped());
  EXPECT_FLOAT_EQ(s->pivot.y, 0.1f);
  for (bool withRenderer : {true, false}) {
    SCOPED_TRACE(withRenderer ? "renderer" : "no renderer");
    // The pass without a renderer has to come second, as nothing makes a new one. The lookup must
    // then still answer 100 x 100 rather than the picture's own 32 x 42.
    if (!withRenderer) renderer_.reset();
    eng::Vec2 size;
    ASSERT_TRUE(eng::SpriteSize::Lookup("Sprites/cropped", size));
    EXPECT_EQ(size.x, kFrame);
    EXPECT_EQ(size.y, kFrame);
  }
}

TEST_F(CroppedFrameTest, APictureOfAnotherSizeThanItsLineIsAWholeFrameWithALog) {
  WriteBoth();
  WriteFrame("cropped", 60, 60, 5, 5);  // replaced by hand since the table was written
  const eng::Sprite* s = renderer_->GetSprite("Sprites/cropped");
  ASSERT_NE(s, nullptr);
  // The picture's real size wins over the 100 in the table, and the crop is dropped.
  EXPECT_EQ(s->width, 60);
  EXPECT_FALSE(s->cropped());
  EXPECT_TRUE(LogHas("not the size Sprites/frames.txt gives")) << LogText();
}

TEST_F(CroppedFrameTest, APrefetchedPictureDrawsAsOneReadOnItsFirstDraw) {
  WriteBoth();
  renderer_->PrefetchSprite("Sprites/cropped");
  renderer_->PrefetchSprite("Sprites/not_there");  // reported when it is drawn, not before
  EXPECT_FALSE(LogHas("not_there"));
  std::vector<std::uint32_t> prefetched = DrawOne("cropped", [](eng::SpriteRenderer&) {});
  // Without this the second draw would use the picture already loaded, and the prefetched one
  // would be compared with itself.
  renderer_->ForgetSprites();
  std::vector<std::uint32_t> direct = DrawOne("cropped", [](eng::SpriteRenderer&) {});
  EXPECT_EQ(prefetched, direct);
  AddSprite("Sprites/not_there", {0, 0, 0});
  Draw();
  EXPECT_TRUE(LogHas("not_there")) << LogText();
}

struct FramesLineCase {
  const char* name;
  const char* line;
  bool ok;
};

class FramesLineTest : public ::testing::TestWithParam<FramesLineCase> {};

TEST_P(FramesLineTest, NeedsSixNumbersWithThePictureInsideItsFrame) {
  std::string name;
  eng::SpriteFrames::Frame frame;
  EXPECT_EQ(eng::SpriteFrames::ParseLine(GetParam().line, name, frame), GetParam().ok)
      << GetParam().line;
}

// The numbers are the frame's size, then the picture's offset and size within it. The first line
// fits since 84 + 93 = 177 and 41 + 200 = 241 stay within 256; touching the edge is allowed (0 +
// 10 = 10), but 1 + 10 is past it.
INSTANTIATE_TEST_SUITE_P(
    Lines, FramesLineTest,
    ::testing::Values(FramesLineCase{"croppedPicture", "Sprites/a 256 256 84 41 93 200", true},
                      FramesLineCase{"wholeFrame", "a 10 10 0 0 10 10", true},
                      FramesLineCase{"pastTheRightEdge", "a 10 10 1 0 10 10", false},
                      FramesLineCase{"negativeOffset", "a 10 10 0 -1 5 5", false},
                      FramesLineCase{"emptyPicture", "a 10 10 0 0 0 5", false},
                      FramesLineCase{"fiveNumbers", "a 10 10 0 0 5", false},
                      FramesLineCase{"sevenNumbers", "a 10 10 0 0 5 5 5", false},
                      FramesLineCase{"notANumber", "a 10 10 0 0 5 x", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
