/*
 * Writes the scenery pictures to a scratch folder, then reads the pivot list and the PNG files
 * back from disk to check that each prop stands on its foot line. The pictures have to be written
 * before the pivots, and both before the reading starts. The fixture gives each run its own folder
 * and removes it afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "ContactSheet.h"
#include "SceneryArt.h"
#include "SpriteOutput.h"

namespace artgen {
namespace {

class SceneryPictures : public testing::Test {
 protected:
  void SetUp() override {
    // The clock count keeps folders of separate runs apart.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    root_ = std::filesystem::temp_directory_path() / ("artgen_scenery_" + std::to_string(stamp));
  }
  void TearDown() override {
    std::error_code ec;
    // With an error code, a failed removal does not throw during teardown.
    std::filesystem::remove_all(root_, ec);
  }

  std::filesystem::path root_;
};

TEST_F(SceneryPictures, StandOnTheirFootPivot) {
  SpriteOutput out(root_);
  SceneryArt::writeAll(out);
  ASSERT_EQ(out.failures(), 0);
  ASSERT_TRUE(out.writePivots());
  std::ifstream pivots(root_ / "Sprites" / "pivots.txt");
  std::string line;
  int checked = 0;
  while (std::getline(pivots, line)) {
    std::istringstream in(line);
    std::string name;
    float px = 0.0f;
    float py = 0.0f;
    ASSERT_TRUE(in >> name >> px >> py) << line;
    const std::optional<Canvas> c = ContactSheet::load(root_ / (name + ".png"));
    ASSERT_TRUE(c.has_value()) << name;
    EXPECT_FLOAT_EQ(px, 0.5f) << name;
    // The base sits on the foot line: the lowest solid row is at it or a few pixels into the
    // ground, never floating above it.
    const float footRow = static_cast<float>(c->height()) * (1.0f - py);
    int lowest = -1;
    for (int y = 0; y < c->height(); ++y) {
      for (int x = 0; x < c->width(); ++x) {
        if (c->pixel(x, y).a > 0.5f) lowest = y;
      }
    }
    // Adding 1 turns the row index into its lower edge, so a lowest row of 179 meets a foot line
    // at 180.
    EXPECT_GE(static_cast<float>(lowest) + 1.0f, footRow) << name << " floats above its foot";
    EXPECT_LE(static_cast<float>(lowest) + 1.0f, footRow + 6.0f) << name << " sinks below it";
    ++checked;
  }
  // Catches a picture that was written without a line in the pivot list.
  EXPECT_EQ(checked, static_cast<int>(out.names().size())) << "every prop has a foot pivot";
}

}  // namespace
}  // namespace artgen
