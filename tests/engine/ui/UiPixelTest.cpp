#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "UiFixture.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GuiLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using eng::Vec2;

struct Rgb {
  int r, g, b;
};

// Draws frames headless at the view's own size, one output pixel per view pixel, with a
// resources folder of its own: the shipped fonts and a plain white test sprite.
class UiPixelTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    fs::path shipped = eng::Resources::BesideExecutable();
    fs::create_directories(root_ / "Fonts");
    fs::create_directories(root_ / "Sprites/UI");
    for (const char* font : {"main.ttf", "fallback.ttc", "fallback.ttf"}) {
      if (fs::exists(shipped / "Fonts" / font))
        fs::copy_file(shipped / "Fonts" / font, root_ / "Fonts" / font,
                      fs::copy_options::overwrite_existing);
    }
    WriteWhitePng(root_ / "Sprites/UI/white.png", 100, 40);
    WriteQuartersPng(root_ / "Sprites/UI/quarters.png", 40);
    eng::Resources::SetRoot(root_);
    eng::FontLibrary::Instance().Reset();
    std::string error;
    renderer_ = eng::Renderer::Headless(854, 480, error);
    ASSERT_TRUE(renderer_) << error;
  }
  void TearDown() override {
    renderer_.reset();
    eng::FontLibrary::Instance().Reset();
    eng::Resources::SetRoot(eng::Resources::BesideExecutable());
    UiFixture::TearDown();
  }

  static void WriteWhitePng(const fs::path& file, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
  }
  // A picture in four quarters: red top-left, green top-right, blue bottom-left, white
  // bottom-right, so any mirroring shows.
  static void WriteQuartersPng(const fs::path& file, int n) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    int h = n / 2;
    const SDL_Rect rects[] = {{0, 0, h, h}, {h, 0, h, h}, {0, h, h, h}, {h, h, h, h}};
    const SDL_Color colors[] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int i = 0; i < 4; ++i) {
      const SDL_Color& c = colors[i];
      SDL_FillRect(s, &rects[i], SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    }
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
  }

  void Render() {
    Frames(1);
    renderer_->RenderFrame();
    pixels_ = renderer_->ReadPixels();
  }
  // At a view pixel (origin top-left).
  Rgb At(int x, int y) const {
    uint32_t p = pixels_.at(static_cast<size_t>(y) * 854 + static_cast<size_t>(x));
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xff),
            static_cast<int>((p >> 8) & 0xff)};
  }
  static bool IsRed(Rgb c) { return c.r > 180 && c.g < 90 && c.b < 90; }
  static bool IsWhite(Rgb c) { return c.r > 180 && c.g > 180 && c.b > 180; }
  static bool IsBlack(Rgb c) { return c.r < 20 && c.g < 20 && c.b < 20; }
  static bool IsGreen(Rgb c) { return c.r < 90 && c.g > 180 && c.b < 90; }
  static bool IsBlue(Rgb c) { return c.r < 90 && c.g < 90 && c.b > 180; }
  // Counts pixels in a view rectangle that pass a test.
  template <class F>
  int Count(int x0, int y0, int x1, int y1, F&& test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
    return n;
  }

  std::unique_ptr<eng::Renderer> renderer_;
  std::vector<uint32_t> pixels_;
  test::TempFolder folder_{"wf-ui-pixels"};
  const fs::path root_ = folder_.path();
};

// Screen point (bottom-left origin) of a view pixel row: y_screen = 480 - y_view.
TEST_F(UiPixelTest, AHalfFilledImageCoversHalfItsRectangle) {
  // View rect x 100 .. 300, y 100 .. 140.
  eng::Image& bar = ImageAt("bar", {200, 360}, {200, 40});
  bar.SetSpriteName("Sprites/UI/white");
  bar.SetColor(eng::Color::Red());
  bar.setFillMethod(eng::FillMethod::Horizontal);
  bar.SetFillAmount(0.5f);
  Render();
  EXPECT_EQ(Count(100, 100, 300, 140, IsRed), 100 * 40);
  EXPECT_EQ(Count(100, 100, 200, 140, IsRed), 100 * 40);
  bar.setFillOrigin(1);  // from the right
  Render();
  EXPECT_EQ(Count(200, 100, 300, 140, IsRed), 100 * 40);
  EXPECT_EQ(Count(100, 100, 200, 140, IsRed), 0);
}

struct MirrorCase {
  const char* name;
  eng::Vec3 scale;
  bool (*topLeft)(Rgb);  // the colour that shows in the element's top-left quarter on screen
};

TEST_F(UiPixelTest, ANegativeScaleMirrorsAnImage) {
  const MirrorCase cases[] = {
      {"plain", {1, 1, 1}, IsRed},
      {"negative x", {-1, 1, 1}, IsGreen},
      {"negative y", {1, -1, 1}, IsBlue},
      {"both negative", {-1, -1, 1}, IsWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // View x 400 .. 480, y 200 .. 280; the quarter centres are 20 pixels from the middle.
    eng::Image& icon = ImageAt("icon", {440, 240}, {80, 80});
    icon.SetSpriteName("Sprites/UI/quarters");
    icon.transform().setLocalScale(c.scale);
    Render();
    EXPECT_TRUE(c.topLeft(At(420, 220)));
    world().DestroyImmediate(icon.gameObject());
  }
}

TEST_F(UiPixelTest, NativeSizeIsTheSpritesTexelsWithOrWithoutARenderer) {
  for (bool withRenderer : {true, false}) {
    SCOPED_TRACE(withRenderer ? "renderer" : "no renderer");
    if (!withRenderer) renderer_.reset();
    eng::Image& image = ImageAt("icon", {100, 100}, {10, 10});
    image.SetSpriteName("Sprites/UI/white");
    image.SetNativeSize();
    EXPECT_NEAR(image.rectTransform().rect().width, 100, 1e-4);
    EXPECT_NEAR(image.rectTransform().rect().height, 40, 1e-4);
  }
}

TEST_F(UiPixelTest, AMissingSpriteKeepsTheSizeAndIsLoggedOnce) {
  // A frame animation asks for the native size every frame.
  for (bool withRenderer : {true, false}) {
    SCOPED_TRACE(withRenderer ? "renderer" : "no renderer");
    if (!withRenderer) renderer_.reset();
    std::string name = withRenderer ? "Sprites/UI/gone_a" : "Sprites/UI/gone_b";
    eng::Image& image = ImageAt("icon", {100, 100}, {30, 20});
    image.SetSpriteName(name);
    for (int frame = 0; frame < 3; ++frame) image.SetNativeSize();
    EXPECT_NEAR(image.rectTransform().rect().width, 30, 1e-4);
    std::string log = LogText();
    size_t first = log.find(name);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(name, first + 1), std::string::npos) << log;
  }
}

TEST_F(UiPixelTest, TheUiIsDrawnOnceWhenAnOlderRendererIsCurrentAgain) {
  ImageAt("veil", {100, 100}, {50, 50}).SetColor({1, 1, 1, 0.5f});
  Render();
  {
    std::string error;
    auto newer = eng::Renderer::Headless(64, 36, error);
    ASSERT_TRUE(newer) << error;
    Frames(1);  // the newer renderer gets the UI; then it goes
  }
  Render();
  EXPECT_NEAR(At(100, 380).r, 128, 3);  // half white over black, not drawn twice
}

TEST_F(UiPixelTest, ARadialFillSweepsFromItsOrigin) {
  // A plain 100 x 100 square at view x 400 .. 500, y 200 .. 300.
  eng::Image& mask = ImageAt("mask", {450, 230}, {100, 100});
  mask.SetColor(eng::Color::Red());
  mask.setFillMethod(eng::FillMethod::Radial360);
  mask.setFillOrigin(2);  // from the top, clockwise
  mask.SetFillAmount(0.25f);
  Render();
  EXPECT_TRUE(IsRed(At(475, 225)));   // top-right quarter
  EXPECT_FALSE(IsRed(At(425, 225)));  // top-left
  EXPECT_FALSE(IsRed(At(475, 275)));  // bottom-right
  int red = Count(400, 200, 500, 300, IsRed);
  EXPECT_NEAR(red, 2500, 150);
}

TEST_F(UiPixelTest, LaterSiblingsDrawOnTopAndInactiveOnesNotAtAll) {
  eng::Image& back = ImageAt("back", {100, 100}, {50, 50});
  back.SetColor(eng::Color::Red());
  eng::Image& front = ImageAt("front", {100, 100}, {50, 50});
  front.SetColor(eng::Color::White());
  Render();
  EXPECT_TRUE(IsWhite(At(100, 380)));
  front.gameObject().SetActive(false);
  Render();
  EXPECT_TRUE(IsRed(At(100, 380)));
  back.transform().setLocalScale({0, 0, 1});  // a page hidden by scale
  Render();
  EXPECT_TRUE(IsBlack(At(100, 380)));
}

TEST_F(UiPixelTest, CanvasesDrawBySortingOrder) {
  auto& topObject = eng::GameObject::Create("Popup");
  auto& top = topObject.AddComponent<eng::Canvas>();
  ImageAt("over", {100, 100}, {50, 50}, &topObject.transform()).SetColor(eng::Color::Red());
  ImageAt("under", {100, 100}, {50, 50}).SetColor(eng::Color::White());
  top.setSortingOrder(10);
  Render();
  EXPECT_TRUE(IsRed(At(100, 380)));
  top.setSortingOrder(-10);
  Render();
  EXPECT_TRUE(IsWhite(At(100, 380)));
}

// A picture cropped to its drawing (a clear texel around it) shows on a canvas exactly as its
// whole frame does, whole, half filled or swept.
TEST_F(UiPixelTest, ACroppedPictureShowsAsItsWholeFrame) {
  auto write = [&](const std::string& name, int w, int h, int x, int y) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect red{x, y, 20, 30};
    SDL_Rect green{x + 20, y, 20, 30};
    SDL_FillRect(s, &red, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &green, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    IMG_SavePNG(s, (root_ / "Sprites/UI" / (name + ".png")).string().c_str());
    SDL_FreeSurface(s);
  };
  write("whole", 80, 80, 30, 10);
  write("cropped", 42, 32, 1, 1);
  std::ofstream(root_ / "Sprites/frames.txt") << "Sprites/UI/cropped 80 80 29 9 42 32\n";
  struct Case {
    const char* name;
    eng::FillMethod method;
    int origin;
    float amount;
  };
  const Case cases[] = {{"whole", eng::FillMethod::None, 0, 1},
                        {"half bar", eng::FillMethod::Horizontal, 0, 0.7f},
                        {"sweep from the top", eng::FillMethod::Radial360, 2, 0.6f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int red[2], green[2];
    for (int i = 0; i < 2; ++i) {
      eng::Image& icon = ImageAt("icon", {440, 240}, {160, 160});
      icon.SetSpriteName(i == 0 ? "Sprites/UI/whole" : "Sprites/UI/cropped");
      icon.setFillMethod(c.method);
      icon.setFillOrigin(c.origin);
      icon.SetFillAmount(c.amount);
      Render();
      red[i] = Count(360, 160, 520, 320, IsRed);
      green[i] = Count(360, 160, 520, 320, IsGreen);
      world().DestroyImmediate(icon.gameObject());
    }
    // The software renderer puts the corners of textured triangles on whole texels, so a
    // sweep may show a texel more or less along its edge; quads are exact.
    int slack = c.method == eng::FillMethod::Radial360 ? red[0] / 10 : 0;
    EXPECT_GT(red[0], 100);
    EXPECT_GT(green[0], 100);
    EXPECT_NEAR(red[1], red[0], slack);
    EXPECT_NEAR(green[1], green[0], slack);
  }
}

TEST_F(UiPixelTest, TextMarkupRendersItsRedPartRed) {
  ASSERT_TRUE(eng::FontLibrary::Instance().available()) << "Fonts/main.ttf missing";
  auto& text = Element("label", {427, 240}, {600, 60}).AddComponent<eng::Text>();
  text.setFontSize(40);
  text.setText("<color=red>HHHH</color> HHHH");
  Render();
  const auto& layout = text.Layout();
  ASSERT_EQ(layout.glyphs.size(), 9u);
  // The text's rectangle starts at view x 127; the split between the words is the space.
  int split = 127 + static_cast<int>(layout.glyphs[4].x);
  int end = 127 + static_cast<int>(layout.glyphs[8].x) + 30;
  EXPECT_GT(Count(127, 210, split, 270, IsRed), 200);
  EXPECT_EQ(Count(127, 210, split, 270, IsWhite), 0);
  EXPECT_GT(Count(split, 210, end, 270, IsWhite), 200);
  EXPECT_EQ(Count(split, 210, end, 270, IsRed), 0);
}

// A text is composed into a texture once; what it shows follows every change all the same:
// its words, its colour (markup words keep theirs, fading or not), its size.
TEST_F(UiPixelTest, ATextShowsEachChangeOfItsWordsColourAndSize) {
  ASSERT_TRUE(eng::FontLibrary::Instance().available()) << "Fonts/main.ttf missing";
  auto& text = Element("label", {427, 240}, {600, 60}).AddComponent<eng::Text>();
  text.setFontSize(40);
  auto inked = [&](bool (*test)(Rgb)) {
    Render();
    return Count(127, 210, 727, 270, test);
  };
  text.setText("l");
  int thin = inked(IsWhite);
  text.setText("WWWW");
  int wide = inked(IsWhite);
  EXPECT_GT(wide, thin * 4);
  text.setText("l");
  EXPECT_EQ(inked(IsWhite), thin);
  text.setFontSize(20);
  EXPECT_LT(inked(IsWhite), thin);
  text.setFontSize(40);
  text.setText("<color=red>HH</color> HH");
  int red = inked(IsRed);
  EXPECT_GT(red, 100);
  text.SetColor({0, 0, 1, 1});
  EXPECT_EQ(inked(IsRed), red);
  EXPECT_GT(inked(IsBlue), 100);
  EXPECT_EQ(inked(IsWhite), 0);
  text.SetColor({0, 0, 1, 0.5f});  // half faded over black: the red words fade too
  EXPECT_EQ(inked(IsRed), 0);
  EXPECT_GT(Count(127, 210, 727, 270, [](Rgb c) { return c.r > 100 && c.r < 160; }), 50);
}

TEST_F(UiPixelTest, GlyphsMissingFromTheMainFontComeFromTheFallback) {
  eng::FontLibrary& fonts = eng::FontLibrary::Instance();
  ASSERT_TRUE(fonts.available());
  EXPECT_EQ(fonts.FontIndexFor(U'A'), 0);
  if (!fs::exists(root_ / "Fonts/fallback.ttc") && !fs::exists(root_ / "Fonts/fallback.ttf"))
    GTEST_SKIP() << "no fallback font in this build";
  EXPECT_EQ(fonts.FontIndexFor(0x6D4B), 1);  // 测
  // Four different characters give four different pictures (not four "missing" boxes).
  auto& text = Element("label", {427, 240}, {400, 60}).AddComponent<eng::Text>();
  text.setFontSize(40);
  text.setText("\xe6\xb5\x8b\xe8\xaf\x95\xe6\xa8\xa1\xe5\xbc\x8f");
  Render();
  const auto& g = text.Layout().glyphs;
  ASSERT_EQ(g.size(), 4u);
  int counts[4];
  for (int i = 0; i < 4; ++i) {
    int x0 = 227 + static_cast<int>(g[static_cast<size_t>(i)].x);
    counts[i] = Count(x0, 210, x0 + 40, 270, IsWhite);
    EXPECT_GT(counts[i], 50);
  }
  EXPECT_FALSE(counts[0] == counts[1] && counts[1] == counts[2] && counts[2] == counts[3]);
}

TEST_F(UiPixelTest, AnOutlineDrawsAroundTheText) {
  ASSERT_TRUE(eng::FontLibrary::Instance().available());
  auto& o = Element("label", {427, 240}, {400, 60});
  auto& text = o.AddComponent<eng::Text>();
  text.setFontSize(40);
  text.setText("I");
  Render();
  int plain = Count(227, 210, 627, 270, [](Rgb c) { return !IsBlack(c); });
  auto& outline = o.AddComponent<eng::Outline>();
  outline.setEffectColor(eng::Color::Red());
  outline.setEffectDistance({2, 2});
  Render();
  EXPECT_GT(Count(227, 210, 627, 270, IsRed), plain / 4);
}

class Shouter : public eng::Component {
 public:
  bool on = true;
  void Update() override {
    if (on) eng::GuiLabel::Draw({10, 10, 300, 40}, "TEST", 30, eng::Color::Red());
  }
};

TEST_F(UiPixelTest, AnImmediateLabelShowsOnlyInFramesThatAskForIt) {
  ASSERT_TRUE(eng::FontLibrary::Instance().available());
  auto& shouter = eng::GameObject::Create("menu").AddComponent<Shouter>();
  Render();
  EXPECT_GT(Count(10, 10, 310, 50, IsRed), 100);
  shouter.on = false;
  Render();
  EXPECT_EQ(Count(10, 10, 310, 50, IsRed), 0);
}

TEST_F(UiPixelTest, GlyphPicturesServeOneScene) {
  // A level's texts do not leave their glyphs to the levels after: the next scene's first
  // text starts the cache afresh.
  ASSERT_TRUE(eng::FontLibrary::Instance().available());
  world().DontDestroyOnLoad(root().gameObject());
  static eng::Transform* canvas;
  canvas = &root();
  auto label = [](const char* text, int size) {
    eng::GameObject& o = eng::GameObject::Create("label", canvas);
    eng::RectTransform::Of(o).Place({0.5f, 0.5f}, {0, 0}, {400, 60});
    o.transform().setPosition({427, 240, 0});
    auto& t = o.AddComponent<eng::Text>();
    t.setFontSize(size);
    t.setText(text);
  };
  eng::Scenes::Register(920, "many glyphs", [label] { label("ABCDEFG", 40); });
  eng::Scenes::Register(921, "one glyph", [label] { label("x", 20); });
  eng::Scenes::Load(920);
  Render();
  EXPECT_EQ(eng::FontLibrary::Instance().glyphCount(), 7u);
  eng::Scenes::Load(921);
  Render();
  EXPECT_EQ(eng::FontLibrary::Instance().glyphCount(), 1u);
  EXPECT_GT(Count(227, 210, 627, 270, IsWhite), 10) << "the new scene's text is drawn";
}

}  // namespace
