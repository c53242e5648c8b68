/*
 * Walks the shared list of animation states, gets each frame's pose for the fighter's manner, and
 * has the painter turn build and pose into a picture. The frames go to the sprite output one by
 * one with the foot point as their pivot, while the sheet methods tile the same pictures on a
 * tinted backdrop and return the canvas without saving it. No state is held between calls, so they
 * can run in any order.
 */
#include "FighterArt.h"

#include <string>
#include <utility>
#include <vector>

#include "Cast.h"
#include "FighterPainter.h"
#include "PoseLibrary.h"

namespace artgen {

void FighterArt::writeFighter(SpriteOutput& out, const FighterBuild& build) {
  const std::string folder = "Sprites/Fighters/" + build.id + "/";
  for (const AnimState& state : PoseLibrary::states()) {
    // Frame numbers start at 0 and follow the state name, as in "idle_0"; every kind gets the same
    // set of names, and only the poses differ by manner.
    for (int i = 0; i < state.frames; ++i) {
      const Pose pose = PoseLibrary::pose(state.name, i, build.manner);
      out.save(folder + state.name + "_" + std::to_string(i), FighterPainter::frame(build, pose),
               FighterPainter::framePivot());
    }
  }
}

void FighterArt::writeShadow(SpriteOutput& out) {
  Canvas c(128, 40);
  c.fill(Shape::ellipse({64.0f, 20.0f}, {52.0f, 12.0f}), Color{0.08f, 0.05f, 0.04f, 0.55f}, 12.0f);
  // The smaller ellipse lies over the first, so the shadow is darkest in the middle and fades
  // outwards.
  c.fill(Shape::ellipse({64.0f, 20.0f}, {34.0f, 8.0f}), Color{0.08f, 0.05f, 0.04f, 0.35f}, 8.0f);
  out.save("Sprites/Fighters/shadow", c);
}

Canvas FighterArt::contactSheet(const FighterBuild& build) {
  constexpr int kCell = 128;
  int columns = 0;
  // The state with the most frames sets the width; shorter states leave bare squares at the end of
  // their row.
  for (const AnimState& s : PoseLibrary::states())
    columns = s.frames > columns ? s.frames : columns;
  const int rows = static_cast<int>(PoseLibrary::states().size());
  Canvas sheet(columns * kCell, rows * kCell);
  sheet.mapPixels([](int x, int y, Color) {
    const bool odd = ((x / kCell) + (y / kCell)) % 2 == 1;
    return odd ? Color::hex(0xe9dcc0) : Color::hex(0xf3e9d2);
  });
  int row = 0;
  for (const AnimState& s : PoseLibrary::states()) {
    for (int i = 0; i < s.frames; ++i) {
      const Canvas frame = FighterPainter::frame(build, PoseLibrary::pose(s.name, i, build.manner));
      // Half of a 256 px frame is exactly one 128 px cell.
      sheet.draw(frame, {static_cast<float>(i * kCell), static_cast<float>(row * kCell)}, 0.5f);
    }
    ++row;
  }
  return sheet;
}

Canvas FighterArt::keyFrames(const FighterBuild& build) {
  // These 15 entries fill the 5 by 3 sheet below exactly; a sixteenth would land in a fourth row,
  // off the canvas.
  const std::pair<const char*, int> keys[] = {
      {"idle", 0},   {"run", 1},    {"atk1", 1},   {"atk2", 1},  {"atk3", 2},
      {"skill1", 2}, {"skill2", 1}, {"skill3", 3}, {"dodge", 1}, {"hurt", 0},
      {"fly", 1},    {"bounce", 0}, {"lie", 0},    {"getup", 2}, {"dead", 0}};
  Canvas sheet(5 * 220, 3 * 240);
  sheet.mapPixels([](int, int y, Color) {
    return (y % 240) > 226 ? Color::hex(0xcdb690) : Color::hex(0xf1e6cc);
  });
  int i = 0;
  for (const auto& [state, frame] : keys) {
    const Canvas c = FighterPainter::frame(build, PoseLibrary::pose(state, frame, build.manner));
    // Frames are 256 px but cells are 220 by 240, so each is shifted to overlap its neighbours by
    // 18 px a side. The foot line, row 240 of a frame, lands on row 224, just above the ground
    // band.
    sheet.draw(
        c, {static_cast<float>((i % 5) * 220) - 18.0f, static_cast<float>((i / 5) * 240) - 16.0f});
    ++i;
  }
  return sheet;
}

Canvas FighterArt::attackSheet(const FighterBuild& build) {
  constexpr int kCell = 192;
  constexpr float kZoom = 0.75f;
  std::vector<AnimState> rows;
  for (const AnimState& s : PoseLibrary::states()) {
    if (PoseLibrary::isAttack(s.name)) rows.push_back(s);
  }
  // There is room for six frames a row; any beyond that would fall outside the sheet.
  Canvas sheet(6 * kCell, static_cast<int>(rows.size()) * kCell);
  sheet.mapPixels([](int, int y, Color) {
    return (y % kCell) > kCell - 12 ? Color::hex(0xcdb690) : Color::hex(0xf1e6cc);
  });
  for (size_t row = 0; row < rows.size(); ++row) {
    for (int i = 0; i < rows[row].frames; ++i) {
      const Canvas c =
          FighterPainter::frame(build, PoseLibrary::pose(rows[row].name, i, build.manner));
      // At this zoom a frame fills its 192 px cell, and its foot line falls on row 180, where the
      // ground band begins.
      sheet.draw(c, {static_cast<float>(i * kCell), static_cast<float>(row) * kCell}, kZoom);
    }
  }
  return sheet;
}

Canvas FighterArt::lineup(const std::string& state, int frame) {
  constexpr int kStep = 190;
  const auto& cast = Cast::all();
  Canvas sheet(static_cast<int>(cast.size()) * kStep + 66, 256);
  sheet.mapPixels(
      [](int, int y, Color) { return y > 240 ? Color::hex(0xcdb690) : Color::hex(0xf1e6cc); });
  int i = 0;
  for (const FighterBuild& build : cast) {
    const Canvas c = FighterPainter::frame(build, PoseLibrary::pose(state, frame, build.manner));
    // Frames overlap, as they are 256 px wide but only 190 px apart. Fighter i has its foot point
    // at x = i * 190 + 98, and the foot line sits at row 234.
    sheet.draw(c, {static_cast<float>(i * kStep) - 30.0f, -6.0f});
    ++i;
  }
  return sheet;
}

}  // namespace artgen
