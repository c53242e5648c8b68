/*
 * Runs SpriteOutput and ContactSheet against real files: pictures are saved below a temporary
 * root, then the PNGs and text tables are read back. The fixture gives each test a folder of its
 * own, gone before and after the test. Pivots, frames and the stamp come from separate calls made
 * after the saves, because they report on what has been saved so far.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ContactSheet.h"
#include "SpriteOutput.h"

namespace artgen {
namespace {

class SpriteOutputTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the folders apart when different tests run at once in separate
    // processes.
    root_ = std::filesystem::temp_directory_path() /
            ("artgen_test_" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run left behind, since TearDown may not have run then; a missing
    // folder is no error here.
    std::filesystem::remove_all(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path root_;
};

TEST_F(SpriteOutputTest, SavesPngsWithAlphaThatReadBack) {
  SpriteOutput out(root_);
  Canvas c(6, 4);
  c.setPixel(1, 2, Color{1, 0, 0, 0.5f});
  ASSERT_TRUE(out.save("Sprites/UI/dot", c));
  const auto back = ContactSheet::load(root_ / "Sprites/UI/dot.png");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width(), 6);
  EXPECT_EQ(back->height(), 4);
  // Half alpha falls between two byte values (0.5 * 255 = 127.5), so it returns as about 0.498 or
  // 0.502 and needs the tolerance.
  EXPECT_NEAR(back->pixel(1, 2).a, 0.5f, 0.01f);
  // Red staying at full strength shows that the colour is not returned multiplied by its alpha.
  EXPECT_NEAR(back->pixel(1, 2).r, 1.0f, 0.01f);
  EXPECT_FLOAT_EQ(back->pixel(0, 0).a, 0.0f);
}

TEST_F(SpriteOutputTest, WritesOnlyOffCentrePivotsSortedByName) {
  SpriteOutput out(root_);
  Canvas c(2, 2);
  out.save("Sprites/B/feet", c, Vec2{0.5f, 0.0390625f});
  out.save("Sprites/A/centred", c);
  out.save("Sprites/A/feet", c, Vec2{0.25f, 0.1f});
  ASSERT_TRUE(out.writePivots());
  // The centred picture has no row, A comes before B although it was saved later, and 0.0390625 is
  // printed to four decimals as 0.0391.
  EXPECT_EQ(read(root_ / "Sprites/pivots.txt"),
            "Sprites/A/feet 0.2500 0.1000\n"
            "Sprites/B/feet 0.5000 0.0391\n");
}

// Fighter and effect frames are written cropped to their drawing with a clear pixel around;
// the frames table says where the crop sits in the whole frame, which keeps its size.
TEST_F(SpriteOutputTest, AnimationFramesAreCroppedAndListedOtherPicturesAreWhole) {
  SpriteOutput out(root_);
  Canvas frame(64, 48);
  frame.setPixel(10, 20, Color{1, 0, 0, 1});
  frame.setPixel(30, 25, Color{0, 0, 1, 0.5f});
  ASSERT_TRUE(out.save("Sprites/Fighters/hero/idle_0", frame, Vec2{0.5f, 0.0625f}));
  ASSERT_TRUE(out.save("Sprites/Effects/spark_0", Canvas(16, 16)));  // nothing drawn
  // This one lies directly in Fighters, not in a folder below it, and is expected whole and
  // without a row in the table.
  ASSERT_TRUE(out.save("Sprites/Fighters/shadow", frame));
  ASSERT_TRUE(out.save("Sprites/UI/dot", frame));
  ASSERT_TRUE(out.writeFrames());
  // A row holds the name, the whole frame's width and height, then the crop's left, top, width and
  // height. The drawing spans x 10 to 30 and y 20 to 25; a clear pixel on each side makes that 9
  // to 31 and 19 to 26, so 23 by 8. An empty frame still yields a 1 by 1 picture.
  EXPECT_EQ(read(root_ / "Sprites/frames.txt"),
            "Sprites/Effects/spark_0 16 16 0 0 1 1\n"
            "Sprites/Fighters/hero/idle_0 64 48 9 19 23 8\n");
  const auto cropped = ContactSheet::load(root_ / "Sprites/Fighters/hero/idle_0.png");
  ASSERT_TRUE(cropped.has_value());
  EXPECT_EQ(cropped->width(), 23);
  EXPECT_EQ(cropped->height(), 8);
  EXPECT_NEAR(cropped->pixel(1, 1).r, 1.0f, 0.01f);   // the frame's (10, 20)
  // Positions in the crop are frame positions less its left and top: 30 - 9 = 21 and 25 - 19 = 6.
  EXPECT_NEAR(cropped->pixel(21, 6).a, 0.5f, 0.01f);  // (30, 25)
  EXPECT_FLOAT_EQ(cropped->pixel(0, 0).a, 0.0f);
  for (const char* whole : {"Sprites/Fighters/shadow", "Sprites/UI/dot"}) {
    const auto picture = ContactSheet::load(root_ / (std::string(whole) + ".png"));
    ASSERT_TRUE(picture.has_value()) << whole;
    EXPECT_EQ(picture->width(), 64) << whole;
  }
  const auto lines = SpriteOutput::readFrames(root_ / "Sprites/frames.txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].second.left, 9);
}

TEST_F(SpriteOutputTest, ACropStaysInsideItsFrame) {
  Canvas edge(10, 10);
  // Drawing in two opposite corners leaves no room for the clear border, which would otherwise
  // start at -1 and end at 10.
  edge.setPixel(0, 9, Color{1, 1, 1, 1});
  edge.setPixel(9, 0, Color{1, 1, 1, 1});
  const SpriteOutput::Crop c = SpriteOutput::cropOf(edge);
  EXPECT_EQ(c.left, 0);
  EXPECT_EQ(c.top, 0);
  EXPECT_EQ(c.width, 10);
  EXPECT_EQ(c.height, 10);
  Canvas faint(10, 10);
  faint.setPixel(5, 5, Color{1, 1, 1, 0.001f});  // rounds to a clear byte: nothing to keep
  // 0.001 * 255 is about 0.26, which rounds to 0, so the canvas counts as empty and gets the
  // one-pixel crop.
  EXPECT_EQ(SpriteOutput::cropOf(faint).width, 1);
}

TEST_F(SpriteOutputTest, StampComesLastAndCountsThePictures) {
  SpriteOutput out(root_);
  out.save("Sprites/x", Canvas(1, 1));
  ASSERT_TRUE(out.writeStamp());
  EXPECT_NE(read(root_ / "Sprites/.stamp").find("1 pictures"), std::string::npos);
}

TEST_F(SpriteOutputTest, AnUnwritableFolderIsAReportedFailureNotACrash) {
  std::filesystem::create_directories(root_);
  const std::filesystem::path blocker = root_ / "file";
  // A plain file where the root folder should be makes creating folders below it fail whatever
  // rights the user has.
  std::ofstream(blocker) << "not a folder";
  SpriteOutput out(blocker);
  EXPECT_FALSE(out.save("Sprites/UI/x", Canvas(2, 2)));
  EXPECT_EQ(out.failures(), 1);
  // A failed save is counted but leaves no name behind, so the tables cannot list a picture that
  // was not written.
  EXPECT_TRUE(out.names().empty());
  EXPECT_FALSE(out.writePivots());
}

TEST_F(SpriteOutputTest, MissingPictureLoadsAsNothing) {
  EXPECT_FALSE(ContactSheet::load(root_ / "nope.png").has_value());
}

}  // namespace
}  // namespace artgen
