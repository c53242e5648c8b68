/*
 * Paints small settings controls, each on its own Canvas from back to front: dark base first, then
 * colour ramps, then highlights. The slider's groove and fill share one size and one inner box, so
 * the fill lies exactly over the groove. Nothing is kept between calls; writeAll() paints each
 * picture once and saves it under its sprite name.
 */
#include "OptionsArt.h"

#include <cmath>

#include "Inker.h"
#include "UiKit.h"

namespace artgen {

namespace {

constexpr int kTrackWidth = 300;
constexpr int kTrackHeight = 20;

}  // namespace

Canvas OptionsArt::sliderTrack() {
  Canvas c(kTrackWidth, kTrackHeight);
  const Vec2 m{kTrackWidth / 2.0f, kTrackHeight / 2.0f};
  // Boxes take half sizes: 149 by 8.5 here against 146.5 by 6 for the ramp, so 2.5 px of ink stays
  // visible on each side.
  c.fill(Shape::box(m, {kTrackWidth / 2.0f - 1, 8.5f}, 0.0f, 8.0f), UiKit::kInk);
  UiKit::ramp(c, Shape::box(m, {kTrackWidth / 2.0f - 3.5f, 6.0f}, 0.0f, 6.0f), Color::hex(0x3a2e28),
              Color::hex(0x5a4a40));
  return c;
}

Canvas OptionsArt::sliderFill() {
  Canvas c(kTrackWidth, kTrackHeight);
  const Vec2 m{kTrackWidth / 2.0f, kTrackHeight / 2.0f};
  // The same box as the ramp in sliderTrack(); change both together or the gold will spill over
  // the ink edge or fall short of it.
  const Shape bar = Shape::box(m, {kTrackWidth / 2.0f - 3.5f, 6.0f}, 0.0f, 6.0f);
  UiKit::ramp(c, bar, UiKit::kGold.lighter(0.35f), UiKit::kGold.darker(0.25f));
  c.fill(Shape::box(m + Vec2{0.0f, -2.5f}, {kTrackWidth / 2.0f - 8.0f, 1.2f}, 0.0f, 1.0f),
         Color{1, 1, 1, 0.35f});
  return c;
}

Canvas OptionsArt::sliderKnob() {
  Canvas c(44, 44);
  Inker ink(c, UiKit::style());
  UiKit::roundButton(ink, {22.0f, 21.0f}, 16.0f, UiKit::kParchment, true);
  return c;
}

Canvas OptionsArt::stepButton() {
  Canvas c(56, 56);
  Inker ink(c, UiKit::style());
  UiKit::roundButton(ink, {28.0f, 26.0f}, 21.5f, UiKit::kLacquer, true);
  return c;
}

Canvas OptionsArt::keyPrompt() {
  Canvas c(44, 44);
  const Vec2 m{22.0f, 21.0f};
  c.fill(Shape::box(m + Vec2{0.0f, 3.0f}, {19.0f, 18.0f}, 0.0f, 7.0f), UiKit::kInk.withAlpha(0.5f),
         2.0f);
  c.fill(Shape::box(m, {19.5f, 19.5f}, 0.0f, 7.0f), UiKit::kInk);
  // The cap's sides, darker below, and its face.
  UiKit::ramp(c, Shape::box(m, {17.0f, 17.0f}, 0.0f, 6.0f), Color::hex(0xd8c8a0),
              Color::hex(0x9a8a6a));
  // The face is smaller than the cap and sits 2 px higher, so 2.5 px of the sides shows above it
  // and 6.5 px below, which makes the key look raised.
  UiKit::ramp(c, Shape::box(m + Vec2{0.0f, -2.0f}, {13.5f, 12.5f}, 0.0f, 5.0f),
              UiKit::kParchment.lighter(0.2f), UiKit::kParchment);
  return c;
}

Canvas OptionsArt::padPrompt() {
  Canvas c(44, 44);
  const Vec2 m{22.0f, 21.0f};
  c.fill(Shape::circle(m + Vec2{0.0f, 2.5f}, 19.0f), UiKit::kInk.withAlpha(0.5f), 2.0f);
  c.fill(Shape::circle(m, 19.5f), Color::hex(0xe8dcc0));
  UiKit::ramp(c, Shape::circle(m, 17.0f), Color::hex(0x4a4a52), Color::hex(0x1e1e24));
  c.fill(Shape::ellipse(m + Vec2{0.0f, -8.0f}, {10.0f, 4.0f}), Color{1, 1, 1, 0.18f});
  return c;
}

Canvas OptionsArt::selectRing() {
  Canvas c(160, 160);
  const Vec2 m{80.0f, 80.0f};
  c.fill(Shape::ring(m, 74.0f, 4.5f), UiKit::kInk.withAlpha(0.6f));
  // Twelve gold dashes round the ring.
  for (int k = 0; k < 12; ++k) {
    // A dash starts every 30 degrees and covers 20, leaving a gap of 10 where the dark ring shows.
    // The last one runs from 330 to 350, so no dash crosses 360.
    const float a0 = static_cast<float>(k) * 30.0f;
    c.fill(Shape::ring(m, 74.0f, 3.0f) & Shape::sector(m, 80.0f, a0, a0 + 20.0f),
           UiKit::kGold.lighter(0.2f));
  }
  return c;
}

Canvas OptionsArt::settingsButton() {
  Canvas c(80, 80);
  Inker ink(c, UiKit::style());
  const Vec2 m{40.0f, 39.0f};
  UiKit::roundButton(ink, m, 34.0f, Color::hex(0x5a4a3a));
  // A gear: a ring with eight teeth round a hole.
  Shape gear = Shape::circle(m, 14.0f);
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * 45.0f;
    // std::cos and std::sin need radians while the box is turned in degrees, hence both r and a. A
    // tooth's centre is 16 px out and it reaches 4.5 px either way, from 11.5 to 20.5, so its root
    // overlaps the disc of radius 14 and no gap opens.
    const float r = a * 3.14159265f / 180.0f;
    gear = gear | Shape::box(m + Vec2{std::cos(r), std::sin(r)} * 16.0f, {4.5f, 4.0f}, a, 1.5f);
  }
  gear = gear - Shape::circle(m, 6.0f);
  ink.part(gear, Material::of(Color::hex(0xf0e0bc)), 0.5f);
  return c;
}

void OptionsArt::writeAll(SpriteOutput& out) {
  out.save("Sprites/UI/btn_settings", settingsButton());
  out.save("Sprites/UI/slider_track", sliderTrack());
  out.save("Sprites/UI/slider_fill", sliderFill());
  out.save("Sprites/UI/slider_knob", sliderKnob());
  out.save("Sprites/UI/btn_step", stepButton());
  out.save("Sprites/UI/prompt_key", keyPrompt());
  out.save("Sprites/UI/prompt_pad", padPrompt());
  out.save("Sprites/UI/select_ring", selectRing());
}

}  // namespace artgen
