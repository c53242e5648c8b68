/*
 * Holds the fixed table of HUD controls and answers lookups by id, by config key and by position.
 * Each place is an offset from an anchor, which DefaultCentre turns into canvas pixels.
 */
#include "game/common/HudControls.h"

namespace wf {
namespace {

// The combat buttons sit in reach of the right thumb (attack in the bottom-right corner, dodge
// beside it, the skills on an arc above), the stick low on the left, pause and the bag top
// right, the quick slots' row low in the middle.
constexpr eng::Vec2 kBottomRight{1, 0};
// Pause and the bag hang from this corner, so both their offsets are negative.
constexpr eng::Vec2 kTopRight{1, 1};
// The stick counts from the middle: -320, -146 comes to 107, 94 on the 854 x 480 canvas.
constexpr eng::Vec2 kCentre{0.5f, 0.5f};
// Centres the slots' row on x = 427, with y counted up from the bottom edge.
constexpr eng::Vec2 kBottomCentre{0.5f, 0};

// The rows must stay in the order of the HudControl enum, because Info uses the enum's value as
// the index. A row out of place would give one control another's key, path and size.
const std::vector<HudControlInfo> kControls = {
    {HudControl::Stick,
     "stick",
     "Stick",
     "Joystick",
     kCentre,
     {-320, -146},
     {130, 130},
     true,
     true,
     "Sprites/UI/joystick_base"},
    {HudControl::Attack,
     "attack",
     "Attack",
     "UI/fightGameObject/btn_attack",
     kBottomRight,
     {-98, 92},
     {134, 134},
     true,
     true,
     "Sprites/UI/btn_attack"},
    {HudControl::Dodge,
     "dodge",
     "Dodge",
     "UI/fightGameObject/btn_dodge",
     kBottomRight,
     {-228, 50},
     {82, 82},
     true,
     true,
     "Sprites/UI/btn_dodge"},
    {HudControl::Skill1,
     "skill1",
     "Skill 1",
     "UI/fightGameObject/btn_skill1",
     kBottomRight,
     {-217, 150},
     {74, 74},
     true,
     true,
     "Sprites/UI/skill_empty"},
    {HudControl::Skill2,
     "skill2",
     "Skill 2",
     "UI/fightGameObject/btn_skill2",
     kBottomRight,
     {-156, 211},
     {74, 74},
     true,
     true,
     "Sprites/UI/skill_empty"},
    {HudControl::Skill3,
     "skill3",
     "Skill 3",
     "UI/fightGameObject/btn_skill3",
     kBottomRight,
     {-71, 221},
     {74, 74},
     true,
     true,
     "Sprites/UI/skill_empty"},
    {HudControl::Pause,
     "pause",
     "Pause",
     "UI/btn_pause",
     kTopRight,
     {-44, -40},
     {64, 64},
     true,
     false,
     "Sprites/UI/btn_pause"},
    {HudControl::Bag,
     "bag",
     "Knapsack",
     "UI/btn_Shop",
     kTopRight,
     {-112, -40},
     {64, 64},
     true,
     false,
     "Sprites/UI/btn_bag"},
    {HudControl::QuickSlots,
     "quickslots",
     "Quick slots",
     "UI/fightGameObject/ShortCut",
     kBottomCentre,
     {0, 40},
     {220, 64},
     false,
     true,
     "Sprites/UI/slot"},
};

}  // namespace

const std::vector<HudControlInfo>& HudControls::All() {
  return kControls;
}

const HudControlInfo& HudControls::Info(HudControl control) {
  return kControls[Index(control)];
}

// Matches the key exactly, case included, and gives null for an unknown one, so callers must check
// the result.
const HudControlInfo* HudControls::Find(std::string_view key) {
  for (const HudControlInfo& info : kControls) {
    if (key == info.key) return &info;
  }
  return nullptr;
}

eng::Vec2 HudControls::DefaultCentre(const HudControlInfo& info) {
  // The attack button: 1 * 854 - 98 = 756 and 0 * 480 + 92 = 92.
  return {info.anchor.x * kScreen.x + info.place.x, info.anchor.y * kScreen.y + info.place.y};
}

}  // namespace wf
