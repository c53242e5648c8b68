/*
 * Builds the round 128 px medallions for fighters and stages. Both kinds layer a backdrop and a
 * subject on a square canvas, clip that to a circle and add the gold ring last. portrait() takes a
 * stance from MovePoses, adjusts it and uses the Skeleton to find the head, while stageHead() puts
 * a prop over a MapArt scene. writeAll() forms the file names from cast ids and stage numbers.
 */
#include "PortraitArt.h"

#include <string>

#include "BambooValley.h"
#include "Cast.h"
#include "FighterPainter.h"
#include "Inker.h"
#include "LotusPalace.h"
#include "MapArt.h"
#include "MountainTemple.h"
#include "MovePoses.h"
#include "Skeleton.h"
#include "UiKit.h"

namespace artgen {

namespace {

constexpr int kSize = 128;
const Vec2 kCentre{64.0f, 64.0f};
constexpr float kRadius = 56.0f;  // the gold ring stays clear of the picture's edge

Inker::Style propInk() {
  Inker::Style s = UiKit::style();
  s.inkWidth = 2.0f;
  return s;
}

// A wooden training dummy: a post with two arms and a head knob.
void trainingDummy(Canvas& c, Vec2 foot) {
  // Parts are placed from the foot, with negative y going up. The knob's top is 74 + 10 = 84 px
  // above it, so a foot at y 112 puts the top at y 28.
  Inker ink(c, propInk());
  const Material wood = Material::of(Color::hex(0xa0703e));
  ink.part(Shape::box(foot + Vec2{0.0f, -34.0f}, {9.0f, 34.0f}, 0.0f, 4.0f), wood, 1.2f);
  ink.part(Shape::capsule(foot + Vec2{-4.0f, -48.0f}, foot + Vec2{-28.0f, -40.0f}, 4.0f), wood,
           0.5f);
  ink.part(Shape::capsule(foot + Vec2{4.0f, -40.0f}, foot + Vec2{28.0f, -48.0f}, 4.0f), wood, 0.5f);
  ink.part(Shape::capsule(foot + Vec2{0.0f, -26.0f}, foot + Vec2{22.0f, -18.0f}, 4.0f), wood, 0.5f);
  ink.part(Shape::circle(foot + Vec2{0.0f, -74.0f}, 10.0f), wood, 0.8f);
  ink.part(Shape::box(foot + Vec2{0.0f, -58.0f}, {11.0f, 3.0f}, 0.0f, 1.0f),
           Material::of(UiKit::kLacquer), 0.3f);
}

}  // namespace

void PortraitArt::frameRing(Canvas& c, Vec2 centre, float radius) {
  // The wider ink ring goes down first, so the narrower gold one leaves a dark edge on both sides.
  c.fill(Shape::ring(centre, radius + 2.0f, 4.5f), UiKit::kInk);
  UiKit::ramp(c, Shape::ring(centre, radius + 2.0f, 3.0f), UiKit::kGold.lighter(0.3f),
              UiKit::kGold.darker(0.35f));
  c.fill(Shape::ring(centre, radius - 2.0f, 0.8f), UiKit::kInk.withAlpha(0.8f));
}

Canvas PortraitArt::portrait(const FighterBuild& build, Color backdrop) {
  Canvas c(kSize, kSize);
  UiKit::ramp(c, Shape::circle(kCentre, kRadius), backdrop.lighter(0.35f), backdrop.darker(0.35f));
  c.fill(Shape::circle(kCentre + Vec2{-14.0f, -18.0f}, 30.0f), Color{1, 1, 1, 0.18f}, 30.0f);
  // Head and shoulders: a calm stance, arms lowered, zoomed onto the head.
  Pose pose = MovePoses::stance(build.manner, 0.0f);
  // Angles near -90 point straight down, which keeps the arms away from the face.
  pose.front = {-85.0f, -70.0f};
  pose.back = {-95.0f, -80.0f};
  pose.spine = 86.0f;
  pose.neck = 90.0f;
  pose.glow = 0.0f;
  pose.face = Face::Fierce;
  // Build the skeleton after the last change to the pose, because the placement below relies on
  // its head position.
  const Skeleton skeleton(build, pose);
  // Scales the head to a radius of 30 px whatever the build: a head radius of 20 at scale 1.5
  // gives a zoom of 1. Their product must not be zero.
  const float zoom = 30.0f / (build.body.headRadius * build.scale);
  // Works back from where the head should be, {70, 58}, to the foot point. Skeleton y grows
  // upwards and canvas y downwards, hence the opposite signs. With the head 100 up at zoom 1 the
  // foot falls at y 158, below the picture, so the lower body is cropped.
  const Vec2 foot{kCentre.x + 6.0f - skeleton.head.x * zoom,
                  kCentre.y - 6.0f + skeleton.head.y * zoom};
  Canvas figure(kSize, kSize);
  FighterPainter::paint(figure, build, pose, foot, zoom, true);
  c.draw(figure, {0.0f, 0.0f});
  // Clip before framing: the ring is centred on radius 58, outside the clip radius of 56, and
  // would be cut away otherwise.
  UiKit::clipToCircle(c, kCentre, kRadius);
  frameRing(c, kCentre, kRadius);
  return c;
}

Canvas PortraitArt::stageHead(int stage) {
  Canvas c(kSize, kSize);
  const Canvas& scene = stage <= 1   ? MapArt::bambooValley()
                        : stage == 2 ? MapArt::riverPort()
                        : stage == 3 ? MapArt::mountainTemple()
                                     : MapArt::lotusPalace();
  // The stage picture, zoomed so its horizon crosses the medallion.
  c.draw(scene, {-150.0f, -36.0f}, 0.36f);
  // The prop gets its own canvas so that the outline follows its shape alone; once merged with the
  // scene it would have no silhouette of its own.
  Canvas prop(kSize, kSize);
  // Stage 2 has no case and shows its scene without a prop.
  switch (stage) {
    case 0:
      trainingDummy(prop, {64.0f, 112.0f});
      break;
    case 1:
      BambooValley::stalk(prop, 40.0f, 120.0f, -10.0f, 9.0f, Color::hex(0x5e8e4e), 6.0f, 3, true);
      BambooValley::stalk(prop, 92.0f, 120.0f, 0.0f, 8.0f, Color::hex(0x6a9a58), -4.0f, 4, true);
      break;
    case 3:
      MountainTemple::pine(prop, {96.0f, 104.0f}, 60.0f, Color::hex(0x3e4a3e), 2);
      break;
    case 4:
      LotusPalace::lotus(prop, {64.0f, 92.0f}, 22.0f);
      break;
    default:
      break;
  }
  prop.outlineSilhouette(UiKit::kInk, 0.8f);
  c.draw(prop, {0.0f, 0.0f});
  c.fill(Shape::circle(kCentre, kRadius) - Shape::circle(kCentre, kRadius - 10.0f),
         UiKit::kInk.withAlpha(0.18f), 10.0f);
  UiKit::clipToCircle(c, kCentre, kRadius);
  frameRing(c, kCentre, kRadius);
  return c;
}

void PortraitArt::writeAll(SpriteOutput& out) {
  out.save("Sprites/UI/portrait_hero", portrait(Cast::byId("hero"), Color::hex(0x4a78b0)));
  const struct {
    const char* id;
    Color backdrop;
  } bosses[] = {{"2001", Color::hex(0x8a5a3a)},
                {"2002", Color::hex(0xd8a060)},
                {"2003", Color::hex(0xa890c8)},
                {"2004", Color::hex(0xd87aa0)}};
  // The id serves both as the cast key and as the file suffix, so "2001" is saved as
  // portrait_2001.
  for (const auto& b : bosses) {
    out.save(std::string("Sprites/UI/portrait_") + b.id, portrait(Cast::byId(b.id), b.backdrop));
  }
  for (int stage = 0; stage <= 4; ++stage) {
    out.save("Sprites/UI/head_" + std::to_string(stage), stageHead(stage));
  }
}

}  // namespace artgen
