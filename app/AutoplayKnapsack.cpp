#include "app/AutoplayKnapsack.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/common/PlayHud.h"
#include "game/ui/UIPackGrid.h"
#include "game/ui/UIPackItem.h"
#include "game/ui/UIShopItem2D.h"
#include "game/ui/UISkillItem2D.h"

namespace app {
namespace {

const std::string kPanel = "Canvas/UI/Knapsack/panel/";
const std::string kQuickSlots = "Canvas/UI/fightGameObject/ShortCut/";
const char* const kNoticeClose = "Canvas/UI/UIDialogue/btn_close";
// A screen answers within a few frames; the knapsack slides in over 0.35 s.
constexpr int kSettleFrames = 24;
constexpr int kQuickFrames = 4;
// A control that does not show up this long ends the visit, and so do more gestures than a
// visit needs (a press that changes nothing would be made again and again).
constexpr int kGiveUpFrames = 180;
constexpr int kMostPoints = 200;
constexpr int kMostGestures = kMostPoints + 60;
// The pack's slots and the quick slots (ids 8 to 10); one quick slot is kept for MP potions.
constexpr int kPackSlots = 8;
constexpr int kQuickSlotCount = 3;
constexpr int kHealthQuickSlots = 2;
// A drag holds until the potion lifts (five frames), then carries it down at a hand's pace,
// slow enough for the knapsack to slide away under it.
constexpr int kDragHold = 10;
constexpr int kDragMove = 30;
// The bag opens at most this often in one visit (each potion dragged out closes it).
constexpr int kMostOpens = 1 + kQuickSlotCount;
constexpr int kDefLimit = 50;
// Points come first, while one adds at least this part to what the hero has (attack 50 at the
// most); then the coins go on the skills not owned yet, and on points again once all are.
constexpr float kSkillsFromGain = 0.02f;
// The part of the hero's damage its skills deal (MP does not come back in a level).
constexpr float kSkillShare = 0.1f;

eng::GameObject* Find(const std::string& path) {
  return eng::GameObject::Find(path);
}

std::string TextAt(const std::string& path) {
  eng::GameObject* object = Find(path);
  eng::Text* text = object ? object->GetComponent<eng::Text>() : nullptr;
  return text ? text->text() : std::string();
}

// A number as a label shows it ("191", "-30", "+2"); 0 when it shows none.
int NumberAt(const std::string& path) {
  const std::string text = TextAt(path);
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

bool Shown(const std::string& path) {
  return AutoplayPointer::Centre(path).has_value();
}

// The knapsack is over the fight (not waiting out of view beside it).
bool KnapsackOpen() {
  std::optional<eng::Vec2> close = AutoplayPointer::Centre(kPanel + "btn_close");
  return close && close->x >= 0 && close->x <= 1;
}

int Coins() {
  return NumberAt(kPanel + wf::PlayHud::kKnapsackCoins);
}

wf::UIPackGrid* Slot(const std::string& path) {
  eng::GameObject* object = Find(path);
  return object ? object->GetComponent<wf::UIPackGrid>() : nullptr;
}

std::string PackSlot(int id) {
  return kPanel + "packWindow/grid" + std::to_string(id);
}

std::string QuickSlot(int id) {
  return kQuickSlots + "grid" + std::to_string(wf::UIPackGrid::kFirstQuickSlot + id);
}

// A row of the attribute page, and the points it shows with those pending until OK.
std::string AttrRow(const char* key) {
  return kPanel + "attrWindow/row_" + key + "/";
}

int AttrPoints(const char* key) {
  return NumberAt(AttrRow(key) + "value") + NumberAt(AttrRow(key) + "pending");
}

// The potion kind a slot shows ("hp" or "mp"), empty for an empty slot.
std::string KindIn(const wf::UIPackGrid& slot) {
  if (slot.IsEmpty()) return {};
  const wf::UIPackItem* icon = slot.Icon();
  return icon ? icon->type : std::string();
}

}  // namespace

void AutoplayKnapsack::Begin() {
  step_ = Step::Open;
  opens_ = 0;
  points_ = 0;
  nextSkill_ = 0;
  ownsSkill_ = false;
  gaveUp_ = false;
  waitFrames_ = 0;
  gestures_ = 0;
}

void AutoplayKnapsack::Frame(AutoplayPointer& finger) {
  if (step_ == Step::Done) return;
  const bool repeatedTap = step_ == Step::Points && points_ > 0;
  if (finger.Busy() || finger.Idle() < (repeatedTap ? kQuickFrames : kSettleFrames)) return;
  // A notice over the knapsack takes its touches until it is closed.
  if (Shown(kNoticeClose)) {
    Tap(finger, kNoticeClose, "notice");
    return;
  }
  if (step_ != Step::Open && !KnapsackOpen()) {
    // A potion dragged out closed it: open it again for the next, or the visit is over.
    step_ = step_ == Step::Potions && opens_ < kMostOpens ? Step::Open : Step::Done;
    if (step_ == Step::Done) return;
  }
  const Step was = step_;
  switch (step_) {
    case Step::Open:
      if (Tap(finger, wf::PlayHud::kShopButtonFullPath, "open")) {
        ++opens_;
        step_ = opens_ == 1 ? Step::ShopTab : Step::PackTab;
      }
      break;
    case Step::ShopTab:
      // The knapsack opens on the page it was left on.
      if (Tap(finger, kPanel + "tab_shop", "shop")) step_ = Step::Shop;
      break;
    case Step::Shop:
      step_ = Shop(finger);
      break;
    case Step::SkillsTab:
      if (Tap(finger, kPanel + "tab_skill", "skills")) step_ = Step::Load;
      break;
    case Step::Load:
      step_ = Load(finger);
      break;
    case Step::AttrTab:
      if (Tap(finger, kPanel + "tab_attr", "attributes")) step_ = Step::Points;
      break;
    case Step::Points:
      step_ = Points(finger);
      break;
    case Step::PackTab:
      if (Tap(finger, kPanel + "tab_pack", "pack")) step_ = Step::Potions;
      break;
    case Step::Potions:
      step_ = Potions(finger);
      break;
    case Step::Close:
      if (Tap(finger, kPanel + "btn_close", "close")) step_ = Step::Done;
      break;
    case Step::Done:
      break;
  }
  // A control that never shows, or presses that change nothing, end the visit.
  if (finger.Busy()) ++gestures_;
  if (step_ != was || finger.Busy()) waitFrames_ = 0;
  if (step_ == Step::Done) return;
  if (++waitFrames_ > kGiveUpFrames || gestures_ > kMostGestures) {
    eng::log::Event("autoplay", {{"do", "knapsack"}, {"what", "gave up"}});
    gaveUp_ = true;
    step_ = KnapsackOpen() && step_ != Step::Close ? Step::Close : Step::Done;
    waitFrames_ = 0;
    gestures_ = 0;
  }
}

bool AutoplayKnapsack::Tap(AutoplayPointer& finger, const std::string& path,
                           const std::string& what) {
  std::optional<eng::Vec2> at = AutoplayPointer::Centre(path);
  if (!at) return false;
  finger.Tap(*at);
  eng::log::Event("autoplay", {{"do", "knapsack"}, {"what", what}});
  return true;
}

// The cheapest skill not owned yet, when the purse pays for it and no point is worth more
// (the attribute page's numbers are the hero's own, known on every page); else its price is
// noted, to save for.
AutoplayKnapsack::Step AutoplayKnapsack::Shop(AutoplayPointer& finger) {
  eng::GameObject* layout = Find(kPanel + "shopWindow/layout");
  if (!layout) return Step::SkillsTab;
  std::string cheapest;
  int price = 0;
  for (const eng::Transform* child : layout->transform().children()) {
    const std::string entry = kPanel + "shopWindow/layout/" + child->gameObject().name();
    const std::string caption = TextAt(entry + "/btn_buy/caption");
    ownsSkill_ = ownsSkill_ || caption == wf::UIShopItem2D::kOwnedCaption;
    if (caption != wf::UIShopItem2D::kBuyCaption) continue;
    const int cost = NumberAt(entry + "/costMoney");
    if (!cheapest.empty() && cost >= price) continue;
    cheapest = entry;
    price = cost;
  }
  const int coins = Coins();
  nextSkill_ = cheapest.empty() ? 0 : price;
  if (cheapest.empty() || price > coins || MostGain(PointGains()) >= kSkillsFromGain) {
    return Step::SkillsTab;
  }
  ownsSkill_ = true;
  Tap(finger, cheapest + "/btn_buy",
      "buy " + cheapest.substr(cheapest.rfind('/') + 1) + " coins=" + std::to_string(coins));
  return Step::Shop;
}

// Every bought skill that its button does not hold yet.
AutoplayKnapsack::Step AutoplayKnapsack::Load(AutoplayPointer& finger) {
  eng::GameObject* list = Find(kPanel + "skillWindow/rect");
  if (!list) return Step::AttrTab;
  for (const eng::Transform* child : list->transform().children()) {
    const std::string entry = kPanel + "skillWindow/rect/" + child->gameObject().name();
    if (TextAt(entry + "/btn_load/caption") != wf::UISkillItem2D::kLoadCaption) continue;
    if (Tap(finger, entry + "/btn_load", "load " + child->gameObject().name())) return Step::Load;
  }
  return Step::AttrTab;
}

// What one more point of each stat adds, as a part of what the hero has: a point of attack
// adds 1/atk to every blow, of HP 1/hp to what the hero survives, of defence 1/(100 - def) off
// every hit. MP only pays for skills, a small part of the hero's blows (it does not come back
// in a level): a point of it adds a tenth of 1/mp, and nothing without a skill.
std::vector<AutoplayKnapsack::Point> AutoplayKnapsack::PointGains() const {
  auto price = [](const char* key) { return std::abs(NumberAt(AttrRow(key) + "price")); };
  auto inverse = [](int value) { return value > 0 ? 1.0f / static_cast<float>(value) : 1.0f; };
  const int def = AttrPoints("def");
  return {
      {"atk", inverse(AttrPoints("atk")), price("atk")},
      {"hp", inverse(AttrPoints("hp")), price("hp")},
      {"def", def < kDefLimit ? 1.0f / static_cast<float>(100 - def) : 0.0f, price("def")},
      {"mp", ownsSkill_ ? kSkillShare * inverse(AttrPoints("mp")) : 0.0f, price("mp")},
  };
}

// The most any one point adds, whatever its price.
float AutoplayKnapsack::MostGain(const std::vector<Point>& gains) {
  float most = 0;
  for (const Point& stat : gains) most = std::max(most, stat.gain);
  return most;
}

// The point that adds the most for its price, when the purse pays for it (a cheaper point
// that adds less is not bought: the coins are saved for the better one); `wanted` gets its
// price, or the next skill's once no point is worth buying.
const AutoplayKnapsack::Point* AutoplayKnapsack::BestPoint(const std::vector<Point>& gains,
                                                           int coins, int* wanted) const {
  const Point* best = nullptr;
  for (const Point& stat : gains) {
    if (stat.gain <= 0 || stat.price <= 0) continue;
    if (!best ||
        stat.gain / static_cast<float>(stat.price) > best->gain / static_cast<float>(best->price)) {
      best = &stat;
    }
  }
  // Once a point adds little, the coins are saved for the next skill.
  if (nextSkill_ > 0 && MostGain(gains) < kSkillsFromGain) best = nullptr;
  *wanted = best ? best->price : nextSkill_;
  return best && best->price <= coins ? best : nullptr;
}

// One point where it adds the most for its price, while the purse pays; then OK.
AutoplayKnapsack::Step AutoplayKnapsack::Points(AutoplayPointer& finger) {
  const std::vector<Point> gains = PointGains();
  const int coins = Coins();
  const Point* best = BestPoint(gains, coins, &nextPrice_);
  if (best && points_ < kMostPoints) {
    if (Tap(finger, AttrRow(best->key) + "btn_add_" + best->key,
            std::string("point ") + best->key + " coins=" + std::to_string(coins))) {
      ++points_;
    }
    return Step::Points;
  }
  if (points_ > 0) {
    auto value = [](const char* key) { return std::to_string(AttrPoints(key)); };
    Tap(finger, kPanel + "attrWindow/btn_ok",
        "ok atk=" + value("atk") + " hp=" + value("hp") + " def=" + value("def") +
            " mp=" + value("mp"));
    points_ = 0;
  }
  return Step::PackTab;
}

// The next potion stack to drag onto a quick slot: onto the slot of the same potion when it
// has room, else onto an empty one the kind may take.
std::optional<AutoplayKnapsack::PotionMove> AutoplayKnapsack::NextPotion() {
  std::vector<wf::UIPackGrid*> quick;
  int healthSlots = 0;
  bool spiritSlot = false;
  for (int i = 0; i < kQuickSlotCount; ++i) {
    wf::UIPackGrid* slot = Slot(QuickSlot(i));
    quick.push_back(slot);
    const std::string kind = slot ? KindIn(*slot) : std::string();
    healthSlots += kind == "hp";
    spiritSlot = spiritSlot || kind == "mp";
  }
  for (const char* kind : {"hp", "mp"}) {
    for (int id = 0; id < kPackSlots; ++id) {
      wf::UIPackGrid* from = Slot(PackSlot(id));
      if (!from || KindIn(*from) != kind) continue;
      int to = -1;
      for (int i = 0; i < kQuickSlotCount && to < 0; ++i) {
        if (quick[i] && !quick[i]->IsEmpty() && quick[i]->Takes(from->childId)) to = i;
      }
      const bool mayTakeEmpty =
          std::string(kind) == "hp" ? healthSlots < kHealthQuickSlots : !spiritSlot;
      for (int i = 0; i < kQuickSlotCount && to < 0 && mayTakeEmpty; ++i) {
        if (quick[i] && quick[i]->IsEmpty()) to = i;
      }
      if (to >= 0) return PotionMove{id, to, from->childId, from->itemCount, quick[to]->id};
    }
  }
  return std::nullopt;
}

bool AutoplayKnapsack::PotionToSlot() {
  return NextPotion().has_value();
}

// One potion stack dragged onto the quick slot that takes it.
AutoplayKnapsack::Step AutoplayKnapsack::Potions(AutoplayPointer& finger) {
  std::optional<PotionMove> move = NextPotion();
  if (!move) return Step::Close;
  const std::string icon = PackSlot(move->from) + "/" + wf::UIPackItem::kCloneName;
  std::optional<eng::Vec2> at = AutoplayPointer::Centre(icon);
  std::optional<eng::Vec2> drop = AutoplayPointer::Centre(QuickSlot(move->to));
  if (!at || !drop) return Step::Close;
  finger.Drag(*at, *drop, kDragHold, kDragMove);
  eng::log::Event("autoplay", {{"do", "knapsack"},
                               {"what", "potion " + std::to_string(move->potion) + " x" +
                                            std::to_string(move->count) + " to slot " +
                                            std::to_string(move->slotId)}});
  return Step::Potions;
}

}  // namespace app
