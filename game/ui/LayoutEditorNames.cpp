#include "game/ui/LayoutEditorNames.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace wf {
namespace {

using Shape = LayoutEditorNames::Shape;

// From a name's box to its own control (to its ring when chosen); twice that from any other,
// so that a name never reads as its neighbour's; and from the HP bar and the toolbar.
constexpr float kOwnGap = 4;
constexpr float kOtherGap = 2 * kOwnGap;
constexpr float kKeepOutGap = 2;
// Two names on one line keep this much between their words (closer, they read as one phrase);
// a name moves aside by up to kNudge to keep it.
constexpr float kNameClear = 16;
constexpr float kNudge = 24;
// The second round of spots lies a line further out.
constexpr float kFurther = 20;
constexpr int kSearchSteps = 24;

// The ways out of a control, in the order they are tried; x points towards the screen's middle.
// Below and beside read best; then the slants, by 45 degrees first, so that a name turned aside
// by a ring keeps its place when another control is chosen.
constexpr float kSlant = 0.41421f;  // tan 22.5 degrees
constexpr eng::Vec2 kDirections[] = {{0, -1},      {1, 0},        {-1, 0},       {0, 1},
                                     {1, -1},      {-1, -1},      {1, 1},        {-1, 1},
                                     {1, -kSlant}, {1, kSlant},   {-1, -kSlant}, {-1, kSlant},
                                     {kSlant, -1}, {-kSlant, -1}, {kSlant, 1},   {-kSlant, 1}};

// Whether the box comes within `gap` of the shape.
bool Touches(const Shape& box, const Shape& shape, float gap) {
  const eng::Vec2 reach = shape.half + eng::Vec2{gap, gap};
  const eng::Vec2 apart = box.centre - shape.centre;
  if (!shape.oval) {
    return std::abs(apart.x) < box.half.x + reach.x && std::abs(apart.y) < box.half.y + reach.y;
  }
  // The box's point nearest the oval's centre, in units of the oval's half axes.
  const float x = std::clamp(0.0f, apart.x - box.half.x, apart.x + box.half.x) / reach.x;
  const float y = std::clamp(0.0f, apart.y - box.half.y, apart.y + box.half.y) / reach.y;
  return x * x + y * y < 1;
}

// Whether two names share a line and come closer than kNameClear on it.
bool Crowded(const Shape& a, const Shape& b) {
  const eng::Vec2 apart = a.centre - b.centre;
  return std::abs(apart.y) < a.half.y + b.half.y &&
         std::abs(apart.x) < a.half.x + b.half.x + kNameClear;
}

bool AnyTouches(const Shape& box, const std::vector<Shape>& shapes, float gap) {
  return std::any_of(shapes.begin(), shapes.end(),
                     [&](const Shape& shape) { return Touches(box, shape, gap); });
}

}  // namespace

void LayoutEditorNames::AddControl(std::vector<Shape> shapes) {
  controls_.push_back(std::move(shapes));
}

void LayoutEditorNames::AddKeepOut(Shape box) {
  keepOut_.push_back(box);
}

bool LayoutEditorNames::Covered(const Shape& box) const {
  return std::any_of(controls_.begin(), controls_.end(),
                     [&](const std::vector<Shape>& shapes) { return AnyTouches(box, shapes, 0); });
}

std::optional<Shape> LayoutEditorNames::Write(std::size_t index, eng::Vec2 size, bool mayGiveWay) {
  const eng::Vec2 centre = controls_.at(index).front().centre;
  const float inward = centre.x < screen_.x / 2 ? 1.0f : -1.0f;
  std::optional<std::pair<Faults, Shape>> best;
  const auto clear = [&](const Shape& box) {
    const Faults faults = FaultsOf(index, box);
    if (!best || faults < best->first) best = {faults, box};
    return !faults.any();
  };
  for (float further : {0.0f, kFurther}) {
    for (eng::Vec2 way : kDirections) {
      const eng::Vec2 direction = eng::Vec2{way.x * inward, way.y}.Normalized();
      Shape box = SpotAlong(index, direction, size);
      box.centre += direction * further;
      bool taken = clear(box);
      if (const std::optional<float> aside = taken ? std::nullopt : Aside(box)) {
        box.centre.x += *aside;
        taken = clear(box);
      }
      if (taken) {
        written_.push_back(box);
        return box;
      }
    }
  }
  if (mayGiveWay) return std::nullopt;
  written_.push_back(best->second);
  return best->second;
}

LayoutEditorNames::Faults LayoutEditorNames::FaultsOf(std::size_t index, const Shape& box) const {
  Faults faults;
  faults.offScreen = box.centre.x - box.half.x < 0 || box.centre.y - box.half.y < 0 ||
                     box.centre.x + box.half.x > screen_.x || box.centre.y + box.half.y > screen_.y;
  faults.crowdsName = std::any_of(written_.begin(), written_.end(),
                                  [&](const Shape& name) { return Crowded(box, name); });
  faults.overControl = Covered(box);
  for (std::size_t i = 0; i < controls_.size() && !faults.nearControl; ++i)
    faults.nearControl = AnyTouches(box, controls_[i], i == index ? kOwnGap : kOtherGap);
  faults.overKeepOut = AnyTouches(box, keepOut_, kKeepOutGap);
  return faults;
}

LayoutEditorNames::Shape LayoutEditorNames::SpotAlong(std::size_t index, eng::Vec2 direction,
                                                      eng::Vec2 size) const {
  const std::vector<Shape>& own = controls_[index];
  const eng::Vec2 centre = own.front().centre;
  Shape box{centre, size / 2, false};
  // Far enough out that the box clears every shape of the control whichever way it goes.
  float far = box.half.x + box.half.y + 2 * kOwnGap + 1;
  float reach = 0;
  for (const Shape& shape : own) {
    reach =
        std::max(reach, eng::Vec2::Distance(shape.centre, centre) + shape.half.x + shape.half.y);
  }
  far += reach;
  // The control's shapes are convex round its centre: once clear along a way out, the box stays
  // clear further out, so halving the step finds the nearest clear spot.
  float near = 0;
  for (int step = 0; step < kSearchSteps; ++step) {
    const float mid = (near + far) / 2;
    box.centre = centre + direction * mid;
    (AnyTouches(box, own, kOwnGap) ? near : far) = mid;
  }
  box.centre = centre + direction * far;
  return box;
}

std::optional<float> LayoutEditorNames::Aside(const Shape& box) const {
  const auto crowded = std::find_if(written_.begin(), written_.end(),
                                    [&](const Shape& name) { return Crowded(box, name); });
  if (crowded == written_.end()) return std::nullopt;
  // Away from it, on the side the name already leans to, a little past the least room kept.
  const float reach = box.half.x + crowded->half.x + kNameClear + 0.5f;
  const float aside = box.centre.x < crowded->centre.x ? crowded->centre.x - reach - box.centre.x
                                                       : crowded->centre.x + reach - box.centre.x;
  if (std::abs(aside) > kNudge) return std::nullopt;
  return aside;
}

}  // namespace wf
