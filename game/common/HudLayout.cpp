/*
 * Keeps each control's centre and scale in items_, at the index of its HudControl, and finds room
 * for a control that is moved or resized. Place, Resize, Mirror and Read lead to NearestClear,
 * which tries spots in growing rings; ClearAt judges a spot against the screen edge, the HP bar
 * and the other controls as they stand. Write and Read convert the layout to screen shares and
 * percentages and back.
 */
#include "game/common/HudLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <optional>

#include "engine/render/Renderer.h"
#include "game/data/XmlValue.h"

namespace wf {
namespace {

constexpr float kPercent = 100;
// The search for a free spot: rings this far apart, this many points on each, this far out.
constexpr float kSearchStep = 2;
// With rings 2 apart out to 900, a search that finds nothing tries 450 * 48 = 21600 spots.
constexpr int kSearchPoints = 48;
constexpr float kSearchReach = 900;
// Shapes are named by the simplest ratio within this of the screen's.
constexpr float kAspectTolerance = 0.01f;
constexpr int kAspectLargestDenominator = 10;

float DistanceToBox(eng::Vec2 p, eng::Vec2 min, eng::Vec2 max) {
  // An axis on which the point lies within the box adds 0, so a point inside the box is at
  // distance 0.
  const float dx = std::max({min.x - p.x, 0.0f, p.x - max.x});
  const float dy = std::max({min.y - p.y, 0.0f, p.y - max.y});
  return std::sqrt(dx * dx + dy * dy);
}

// Whether a control (round, or a box of half size `half`) keeps kGap from the box min .. max.
bool BoxApart(eng::Vec2 centre, eng::Vec2 half, bool round, eng::Vec2 min, eng::Vec2 max) {
  if (round) return DistanceToBox(centre, min, max) >= half.x + HudLayout::kGap;
  // A gap on one side is enough for two boxes to be apart.
  return centre.x + half.x + HudLayout::kGap <= min.x ||
         centre.x - half.x - HudLayout::kGap >= max.x ||
         centre.y + half.y + HudLayout::kGap <= min.y ||
         centre.y - half.y - HudLayout::kGap >= max.y;
}

std::string Number(float value) {
  char text[32];
  // Five decimals of a share keep a centre within about 0.004 canvas pixels.
  std::snprintf(text, sizeof text, "%.5f", value);
  return text;
}

// A missing or unreadable number keeps the fallback.
float ReadFloat(const pugi::xml_node& node, const char* attribute, float fallback) {
  const std::optional<float> v = XmlValue::ParseFloat(node.attribute(attribute).value());
  // Infinity and NaN are refused here because the clamps in Read would not stop a NaN.
  return v && std::isfinite(*v) ? *v : fallback;
}

}  // namespace

HudLayout HudLayout::Default() {
  HudLayout layout;
  for (const HudControlInfo& info : HudControls::All())
    layout.items_.push_back({HudControls::DefaultCentre(info), 1});
  return layout;
}

void HudLayout::setOpacity(float opacity) {
  opacity_ = std::clamp(opacity, kMinOpacity, 1.0f);
}

eng::Vec2 HudLayout::Half(HudControl control) const {
  // The attack button at scale 1.2 gives 134 * 0.6 = 80.4 each way.
  return HudControls::Info(control).size * (item(control).scale / 2);
}

// Tests a spot without moving anything; the control's scale is the one stored now.
bool HudLayout::ClearAt(HudControl control, eng::Vec2 c) const {
  const eng::Vec2 h = Half(control);
  const eng::Vec2 screen = HudControls::kScreen;
  // At scale 1 the attack button's centre must lie between x = 67 + 6 = 73 and 854 - 73 = 781.
  if (c.x - h.x < kEdgeMargin || c.y - h.y < kEdgeMargin || c.x + h.x > screen.x - kEdgeMargin ||
      c.y + h.y > screen.y - kEdgeMargin) {
    return false;
  }
  if (!BoxApart(c, h, HudControls::Info(control).round, HudControls::kHpBarMin,
                HudControls::kHpBarMax)) {
    return false;
  }
  for (const HudControlInfo& other : HudControls::All()) {
    // The control itself is skipped, or its present place would block small moves.
    if (other.id != control && !Apart(control, c, other.id)) return false;
  }
  return true;
}

bool HudLayout::Apart(HudControl control, eng::Vec2 c, HudControl other) const {
  const eng::Vec2 h = Half(control);
  const eng::Vec2 oc = item(other).centre;
  const eng::Vec2 oh = Half(other);
  const bool round = HudControls::Info(control).round;
  if (HudControls::Info(other).round) {
    // Attack and dodge at scale 1 need 67 + 41 + 2 = 110 between their centres.
    if (round) return std::hypot(oc.x - c.x, oc.y - c.y) >= h.x + oh.x + kGap;
    // The roles are swapped: the other control is the circle, and this one becomes the box it is
    // measured against.
    return BoxApart(oc, oh, true, c - h, c + h);
  }
  return BoxApart(c, h, round, oc - oh, oc + oh);
}

bool HudLayout::Clear(HudControl control) const {
  return ClearAt(control, item(control).centre);
}

bool HudLayout::AllClear() const {
  return std::all_of(HudControls::All().begin(), HudControls::All().end(),
                     [this](const HudControlInfo& info) { return Clear(info.id); });
}

// The result is nearest only to within the ring step and the spacing of the points. If nothing is
// free, it is the control's old centre, which may itself not be clear.
eng::Vec2 HudLayout::NearestClear(HudControl control, eng::Vec2 wanted) const {
  if (ClearAt(control, wanted)) return wanted;
  // Rings round the drop point, nearest first; the first free point on a ring is taken.
  for (float reach = kSearchStep; reach <= kSearchReach; reach += kSearchStep) {
    for (int i = 0; i < kSearchPoints; ++i) {
      // Starts to the right of the wanted spot and turns upwards, which settles ties on a ring.
      const float angle = 2 * 3.14159265f * static_cast<float>(i) / kSearchPoints;
      const eng::Vec2 at{wanted.x + reach * std::cos(angle), wanted.y + reach * std::sin(angle)};
      if (ClearAt(control, at)) return at;
    }
  }
  return item(control).centre;  // nowhere free: it stays where it was
}

// Only the dropped control gives way; the ones it lands on stay put.
void HudLayout::Place(HudControl control, eng::Vec2 wanted) {
  items_[HudControls::Index(control)].centre = NearestClear(control, wanted);
}

void HudLayout::Settle(HudControl control) {
  Place(control, item(control).centre);
}

void HudLayout::Resize(HudControl control, float scale) {
  // Stored before settling, because the search reads the new size through Half. The new scale is
  // kept even when no free spot is found.
  items_[HudControls::Index(control)].scale = std::clamp(scale, kMinScale, kMaxScale);
  Settle(control);
}

void HudLayout::Mirror() {
  for (const HudControlInfo& info : HudControls::All()) {
    if (!info.thumb) continue;
    Item& it = items_[HudControls::Index(info.id)];
    // Attack at x = 756 goes to 854 - 756 = 98; the quick slots at 427 stay in the middle.
    it.centre.x = HudControls::kScreen.x - it.centre.x;
  }
  // Runs only after all the thumb controls have crossed, so that none is moved aside for one still
  // on its old side. Of two that overlap, the one earlier in HudControl moves first.
  for (const HudControlInfo& info : HudControls::All()) Settle(info.id);
}

bool HudLayout::StickOnRight() const {
  // A stick exactly on the middle, x = 427, counts as left.
  return item(HudControl::Stick).centre.x > HudControls::kScreen.x / 2;
}

bool HudLayout::IsDefault() const {
  const HudLayout base = Default();
  for (const HudControlInfo& info : HudControls::All()) {
    const Item& mine = item(info.id);
    const Item& theirs = base.item(info.id);
    if (!(mine.centre == theirs.centre) || mine.scale != theirs.scale) return false;
  }
  return opacity_ == 1;
}

void HudLayout::Write(pugi::xml_node layout) const {
  // Rounded to whole percent, so a scale of 0.857 is saved as 86. The aspect attribute is not
  // written here; that is left to the caller.
  layout.append_attribute("opacity").set_value(std::lround(opacity_ * kPercent));
  for (const HudControlInfo& info : HudControls::All()) {
    const Item& it = item(info.id);
    pugi::xml_node row = layout.append_child("Control");
    row.append_attribute("id").set_value(info.key);
    row.append_attribute("x").set_value(Number(it.centre.x / HudControls::kScreen.x).c_str());
    row.append_attribute("y").set_value(Number(it.centre.y / HudControls::kScreen.y).c_str());
    row.append_attribute("size").set_value(std::lround(it.scale * kPercent));
  }
}

HudLayout HudLayout::Read(const pugi::xml_node& row) {
  // Starting from the defaults gives every control a valid item, whatever the row leaves out.
  HudLayout layout = Default();
  layout.setOpacity(ReadFloat(row, "opacity", kPercent) / kPercent);
  for (const pugi::xml_node& control : row.children("Control")) {
    const HudControlInfo* info = HudControls::Find(control.attribute("id").value());
    if (!info) continue;  // a control of another version of the game
    // If a control is listed twice, the later entry wins, and numbers it lacks keep the earlier
    // one's.
    Item& it = layout.items_[HudControls::Index(info->id)];
    const eng::Vec2 share{ReadFloat(control, "x", it.centre.x / HudControls::kScreen.x),
                          ReadFloat(control, "y", it.centre.y / HudControls::kScreen.y)};
    it.centre = {std::clamp(share.x, 0.0f, 1.0f) * HudControls::kScreen.x,
                 std::clamp(share.y, 0.0f, 1.0f) * HudControls::kScreen.y};
    it.scale = std::clamp(ReadFloat(control, "size", kPercent) / kPercent, kMinScale, kMaxScale);
  }
  // Waits until all entries are read, since whether a control is clear depends on where the others
  // ended up.
  for (const HudControlInfo& info : HudControls::All()) {
    if (!layout.Clear(info.id)) layout.Settle(info.id);
  }
  return layout;
}

std::string HudLayout::AspectOf(int width, int height) {
  // Also keeps the divisions below from a zero height.
  if (width <= 0 || height <= 0) return "16:9";
  const double ratio = static_cast<double>(width) / height;
  for (int below = 1; below <= kAspectLargestDenominator; ++below) {
    const long above = std::lround(ratio * below);
    // The first, smallest denominator that fits wins. Without above > 0, a 5 x 1000 screen would
    // match as 0:1.
    if (above > 0 && std::fabs(static_cast<double>(above) / below - ratio) <= kAspectTolerance) {
      return std::to_string(above) + ":" + std::to_string(below);
    }
  }
  // Reached when no small ratio is close: 1050 x 1000 has a common divisor of 50 and gives 21:20.
  const int common = std::gcd(width, height);
  return std::to_string(width / common) + ":" + std::to_string(height / common);
}

std::string HudLayout::CurrentAspect() {
  if (const eng::Renderer* renderer = eng::Renderer::Current()) {
    return AspectOf(renderer->outputWidth(), renderer->outputHeight());
  }
  // With no renderer running, the shape comes from the renderer's fixed view size.
  return AspectOf(static_cast<int>(eng::Renderer::kViewWidth),
                  static_cast<int>(eng::Renderer::kViewHeight));
}

}  // namespace wf
