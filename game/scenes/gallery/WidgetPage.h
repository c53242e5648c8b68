#pragma once

#include <string>
#include <vector>

#include "game/scenes/gallery/GalleryPage.h"

namespace wf {

// The gallery's page of UI widgets as the game's screens use them: HP and MP bars at three
// fills, the boss bar with its portrait, skill icons with a radial cooldown, a button (also
// disabled), toggles, a slider, the virtual joystick, grade letters, a parchment panel with the
// potions in their slots, the go arrows, marked-up text with an outline and the test-mode
// label. Everything is built in the engine's widgets from the generated UI art.
class WidgetPage {
 public:
  // A frame sprite with a horizontal fill inside at an offset, built at the art's size and
  // scaled as a whole.
  struct BarArt {
    const char* frame;
    eng::Vec2 frameSize;
    const char* fill;
    eng::Vec2 fillOffset;
    eng::Vec2 fillSize;
  };

  static GalleryPage Make();

 private:
  static void Build(eng::Transform& ui, std::vector<eng::ViewRect>& cells);
  static void Bars(eng::Transform& ui);
  static void BossBar(eng::Transform& ui);
  static void Skills(eng::Transform& ui);
  static void Joystick(eng::Transform& ui);
  static void Potions(eng::Transform& ui);
  static void Buttons(eng::Transform& ui);
  static void Switches(eng::Transform& ui);
  static void Lettering(eng::Transform& ui);
  static void Grades(eng::Transform& ui);
  static void Bar(eng::Transform& ui, const std::string& name, eng::Vec2 at, float scale,
                  const BarArt& art, float amount);
  static void Heading(eng::Transform& ui, const eng::ViewRect& rect, const std::string& text);
};

}  // namespace wf
