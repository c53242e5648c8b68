#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/Math.h"
#include "game/common/HudControls.h"

namespace wf {

// A player's layout of the fight HUD's controls (HudControls): where each one's centre sits
// (canvas pixels from the bottom-left), its size (0.7 to 1.5 of the HUD's own) and the opacity
// of them all. Every control keeps clear of the others and of the screen's edge and never
// covers the HP bar: Place moves a control to the free spot nearest to where it was dropped.
//
// Layouts are kept per screen shape ("16:9", "4:3"; AspectOf), in the config document as rows
//   <Layout aspect="16:9" opacity="80"><Control id="attack" x="0.88525" y="0.19167" size="120"/>...
// with x and y as shares of the screen and size and opacity in percent.
class HudLayout {
 public:
  static constexpr float kMinScale = 0.7f;
  static constexpr float kMaxScale = 1.5f;
  static constexpr float kMinOpacity = 0.2f;
  // Room kept between a control and the screen's edge, and between two controls.
  static constexpr float kEdgeMargin = 6;
  static constexpr float kGap = 2;

  struct Item {
    eng::Vec2 centre;
    float scale = 1;
  };

  // As the HUD builds it.
  static HudLayout Default();

  const Item& item(HudControl control) const { return items_[HudControls::Index(control)]; }
  float opacity() const { return opacity_; }
  void setOpacity(float opacity);
  // Half the control's width and height at its size (a round one's radius twice).
  eng::Vec2 Half(HudControl control) const;

  // Drops the control at `wanted`; it settles at the free spot nearest to it.
  void Place(HudControl control, eng::Vec2 wanted);
  // A new size (clamped to 0.7 .. 1.5); the control moves aside if it no longer fits.
  void Resize(HudControl control, float scale);
  // The left-handed mirror: the thumb controls across the screen's middle (the stick to the
  // right, the buttons to the left); pause and the bag stay. Whatever then lands on the HP
  // bar or another control moves to the nearest free spot.
  void Mirror();

  // Whether the control keeps clear of the edge, the HP bar and every other control.
  bool Clear(HudControl control) const;
  bool AllClear() const;
  // Whether the stick sits in the right half (a following stick then starts there).
  bool StickOnRight() const;
  bool IsDefault() const;

  void Write(pugi::xml_node layout) const;
  // Controls the row does not name keep their default; bad numbers are clamped, and what still
  // overlaps is moved aside.
  static HudLayout Read(const pugi::xml_node& layout);

  // A screen's shape as the simplest ratio near it: 1280 x 720 and 1366 x 768 give "16:9",
  // 1024 x 768 "4:3", 2340 x 1080 "13:6".
  static std::string AspectOf(int width, int height);
  // The shape of the screen the game draws on now (the window's, or the headless frame's).
  static std::string CurrentAspect();

 private:
  bool ClearAt(HudControl control, eng::Vec2 centre) const;
  // Whether the control at `centre` keeps `gap` from the other control where it stands.
  bool Apart(HudControl control, eng::Vec2 centre, HudControl other) const;
  eng::Vec2 NearestClear(HudControl control, eng::Vec2 wanted) const;
  void Settle(HudControl control);

  std::vector<Item> items_;
  float opacity_ = 1;
};

}  // namespace wf
