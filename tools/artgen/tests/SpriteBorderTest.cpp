#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "ArtSet.h"
#include "ContactSheet.h"
#include "SpriteOutput.h"

namespace artgen {
namespace {

// Pictures that are meant to reach their edges: the maps tile side by side, the backdrop fills
// the screen, and the bars are filled or framed edge to edge; panels are stretched.
const char* const kFillsItsPicture[] = {
    "Sprites/Maps/",         "Sprites/UI/menu_bg",    "Sprites/UI/bar_frame",
    "Sprites/UI/bar_hp",     "Sprites/UI/bar_mp",     "Sprites/UI/boss_bar_fill",
    "Sprites/UI/panel",      "Sprites/UI/panel_dark", "Sprites/UI/dialog_box",
    "Sprites/UI/course_tip",
};

// Anything fainter does not show as a cut edge.
constexpr float kVisible = 0.02f;

bool fillsItsPicture(const std::string& name) {
  for (const char* prefix : kFillsItsPicture) {
    if (name.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

// The edges of the picture that something visible touches, e.g. "left 1.00, bottom 0.35".
std::string touchedEdges(const Canvas& c) {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  for (int y = 0; y < c.height(); ++y) {
    left = std::max(left, c.pixel(0, y).a);
    right = std::max(right, c.pixel(c.width() - 1, y).a);
  }
  for (int x = 0; x < c.width(); ++x) {
    top = std::max(top, c.pixel(x, 0).a);
    bottom = std::max(bottom, c.pixel(x, c.height() - 1).a);
  }
  std::ostringstream out;
  out.precision(2);
  out << std::fixed;
  const std::pair<const char*, float> edges[] = {
      {"left", left}, {"right", right}, {"top", top}, {"bottom", bottom}};
  for (const auto& [edge, alpha] : edges) {
    if (alpha <= kVisible) continue;
    if (out.tellp() > 0) out << ", ";
    out << edge << ' ' << alpha;
  }
  return out.str();
}

// Draws the whole set once into a scratch folder, as the build does.
class SpriteBorders : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    root_ = std::filesystem::temp_directory_path() / ("artgen_borders_" + std::to_string(stamp));
    output_ = std::make_unique<SpriteOutput>(root_);
    ArtSet::writeAll(*output_, 4);
  }
  static void TearDownTestSuite() {
    output_.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  static inline std::filesystem::path root_;
  static inline std::unique_ptr<SpriteOutput> output_;
};

TEST_F(SpriteBorders, EverySpriteFitsWholeInsideItsPicture) {
  ASSERT_EQ(output_->failures(), 0);
  const auto names = output_->names();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    if (fillsItsPicture(name)) continue;
    const std::optional<Canvas> picture = ContactSheet::load(root_ / (name + ".png"));
    ASSERT_TRUE(picture.has_value()) << name;
    const std::string cut = touchedEdges(*picture);
    EXPECT_TRUE(cut.empty()) << name << " is cut at its edge: " << cut;
  }
}

TEST_F(SpriteBorders, PicturesMeantToFillDoReachTheirEdges) {
  // Keeps the list above honest: a picture that no longer fills belongs under the check.
  for (const std::string& name : output_->names()) {
    if (!fillsItsPicture(name)) continue;
    const std::optional<Canvas> picture = ContactSheet::load(root_ / (name + ".png"));
    ASSERT_TRUE(picture.has_value()) << name;
    EXPECT_FALSE(touchedEdges(*picture).empty()) << name << " no longer fills its picture";
  }
}

}  // namespace
}  // namespace artgen
