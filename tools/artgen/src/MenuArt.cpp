#include "MenuArt.h"

#include "Backdrop.h"
#include "Cast.h"
#include "EffectShapes.h"
#include "FighterPainter.h"
#include "Inker.h"
#include "MountainTemple.h"
#include "MovePoses.h"
#include "Noise.h"
#include "UiKit.h"

namespace artgen {

Canvas MenuArt::backdrop() {
  Canvas c(kWidth, kHeight);
  // The stage layers are drawn for the tiling width; the extra column is sky and ground.
  Canvas land = Backdrop::blank();
  Backdrop::sky(land, Color::hex(0xf6dcb0), Color::hex(0xe8a878));
  Backdrop::sun(land, {300.0f, 170.0f}, 70.0f, Color::hex(0xd8482a));
  Backdrop::ridge(land, 250.0f, 160.0f, 2, Color::hex(0x8a7a80), Color::hex(0xe8c0a0), 101, 0.3f);
  Backdrop::mist(land, 240.0f, 34.0f, Color::hex(0xf4d4b0, 0.9f));
  Backdrop::ridge(land, 320.0f, 110.0f, 3, Color::hex(0x4a4048), Color::hex(0xc89880), 102, 0.4f);
  Backdrop::mist(land, 330.0f, 40.0f, Color::hex(0xf0c8a4, 0.8f));
  Backdrop::ridge(land, 420.0f, 70.0f, 2, Color::hex(0x2a2228), Color::hex(0x6a5050), 103, 0.3f);
  Backdrop::paper(land, 0.05f, 104);
  c.draw(land, {0.0f, 0.0f});
  c.draw(land, {-1.0f, 0.0f});
  c.draw(land, {0.0f, 0.0f});
  // A crag on the right with a pine, and Feng standing on it.
  Inker ink(c, UiKit::style());
  const Shape crag = Shape::polygon({{560.0f, 480.0f},
                                     {590.0f, 380.0f},
                                     {640.0f, 350.0f},
                                     {760.0f, 352.0f},
                                     {820.0f, 380.0f},
                                     {860.0f, 480.0f}},
                                    6.0f);
  ink.part(crag, Material::of(Color::hex(0x3a3034), 0.4f, 0.25f), 3.0f);
  MountainTemple::pine(c, {800.0f, 372.0f}, 110.0f, Color::hex(0x2e3a30), 7);
  Pose pose = MovePoses::stance(Manner::Fists, 0.0f);
  pose.wind = 1.0f;
  Canvas hero(kWidth, kHeight);
  FighterPainter::paint(hero, Cast::byId("hero"), pose, {690.0f, 356.0f}, 1.15f, true);
  c.draw(hero, {0.0f, 0.0f});
  // Leaves carried on the wind.
  const Noise n(105);
  for (int k = 0; k < 14; ++k) {
    const Vec2 p{854.0f * n.random(k), 60.0f + 300.0f * n.random(k + 20)};
    const Shape leaf =
        EffectShapes::petal(p, 10.0f + 6.0f * n.random(k + 40), 360.0f * n.random(k + 60));
    c.fill(leaf.grown(1.0f), UiKit::kInk.withAlpha(0.8f));
    c.fill(leaf, k % 3 == 0 ? Color::hex(0xd84a2a) : Color::hex(0xe8a040));
  }
  return c;
}

void MenuArt::writeAll(SpriteOutput& out) {
  out.save("Sprites/UI/menu_bg", backdrop());
}

}  // namespace artgen
