/*
 * Turns pointer input on a potion icon into a drink or a drag between slots. A press stops game
 * time and starts a frame count; a release without a drag drinks, while a long enough hold lets
 * the icon follow the pointer. While carried, the stack lives in tempItemCount and its old slot is
 * empty, so each way a drop ends must put that count somewhere. Drop picks the target, and the
 * stack is then placed, merged, traded or sent home. EndCarry closes the carry with the pack
 * window.
 */
#include "game/ui/UIPackItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/actors/Tags.h"
#include "game/common/GameSetting.h"
#include "game/common/PlayHud.h"
#include "game/hero/ACTHeroData.h"
#include "game/items/DrugEffect.h"
#include "game/level/CharacterManager.h"
#include "game/level/GameManager.h"
#include "game/ui/DrugInfo.h"
#include "game/ui/KnapsackCourse.h"
#include "game/ui/ShortCutController.h"
#include "game/ui/UIKnapsack.h"
#include "game/ui/UIPackGrid.h"
#include "game/ui/UIPackWindow.h"

namespace wf {
namespace {

constexpr const char* kPausePanelPath = "UI/pausePanel";

// The game stays still while the knapsack or the pause menu is open, and runs otherwise.
void ResumeTimeScale() {
  const UIKnapsack* knapsack = UIKnapsack::Instance();
  // A pause menu that is not found counts as closed.
  const eng::GameObject* pause = PlayHud::Find(kPausePanelPath);
  const bool paused = (knapsack && knapsack->isShow) || (pause && pause->activeInHierarchy());
  eng::Time::setTimeScale(paused ? 0 : 1);
}

// A drink needs a living hero in a running level (or the tutorial).
ACTHeroData* DrinkingHero() {
  // The tutorial may drink even when isGame is false.
  if (!GameSetting::isGame && !KnapsackCourse::IsCourse()) return nullptr;
  CharacterManager* registry = CharacterManager::Instance();
  ACTHeroData* hero = registry ? registry->currentHeroData.get() : nullptr;
  return hero && hero->GetHP() > 0 ? hero : nullptr;
}

}  // namespace

void UIPackItem::Awake() {
  spriteImage = gameObject().GetComponent<eng::Image>();
}

void UIPackItem::Start() {
  // A parent already recorded, for example by a drag, is not overwritten.
  if (!oldParent && transform().parent()) oldParent = &transform().parent()->gameObject();
}

// ---- press and drink ----

void UIPackItem::OnPointerDown(const eng::PointerEventData& /*data*/) {
  eng::Time::setTimeScale(0);
  isCountPress = true;
  timerCount = 0;
  isDraged = false;
}

void UIPackItem::Update() {
  if (!isCountPress) return;
  // The hold is counted in frames, so it goes on while the press keeps the time scale at 0.
  ++timerCount;
  if (timerCount < kDragFrames) {
    canDrag = false;
    return;
  }
  canDrag = true;
  ScaleTo(scaleWhenDrag);
  eng::Time::setTimeScale(0);
  isCountPress = false;
}

void UIPackItem::OnPointerExit(const eng::PointerEventData& /*data*/) {
  // Leaving the icon before the hold is complete cancels it, and Update stops counting.
  isCountPress = false;
  timerCount = 0;
}

void UIPackItem::OnPointerUp(const eng::PointerEventData& /*data*/) {
  GameManager* level = GameManager::Instance();
  if (level) {
    level->myJoystick.ResolveIfMissing();
    const UIKnapsack* knapsack = UIKnapsack::Instance();
    // The joystick stays off while the knapsack is shown.
    if (level->myJoystick) level->myJoystick->SetEnable(!(knapsack && knapsack->isShow));
  }
  isCountPress = false;
  timerCount = 0;
  ResumeTimeScale();
  // A release that follows a drag is not a tap; OnEndDrag handles the stack.
  if (isDraged) return;
  if (KnapsackCourse::IsCourse()) {
    if (KnapsackCourse::HoldsPotionTap()) return;
    KnapsackCourse::Report(&KnapsackCourse::Compele_UseDrug);
  }
  if (UIPackGrid* slot = ParentSlot()) Drink(*slot);
}

// Only a stack with a potion in it, for a living hero in a running level: otherwise the tap
// keeps the potion.
void UIPackItem::Drink(UIPackGrid& slot) {
  if (slot.itemCount < 1) return;
  ACTHeroData* hero = DrinkingHero();
  if (!hero) return;
  const int32_t potion = id;
  // Taking the last potion also requests the destruction of this icon, while the lines below still
  // read its type and value. They depend on Destroy not deleting the object at once.
  slot.RemoveAt();
  eng::log::Event("potion.use",
                  {{"id", std::to_string(potion)}, {"slot", std::to_string(slot.id)}});
  if (type == "hp") {
    hero->AddHP(value);
  } else if (type == "mp") {
    hero->AddMP(value);
  }
  const std::string glow = DrugEffect::kTemplateFolder + std::to_string(potion);
  // The glow is optional: a potion without a prefab still takes effect.
  if (eng::Prefabs::Exists(glow)) eng::Prefabs::Instantiate(glow, hero->transform().position());
  ResumeTimeScale();
  ScaleTo(ScaleIn(&slot));
}

// ---- drag ----

void UIPackItem::OnBeginDrag(const eng::PointerEventData& /*data*/) {
  UIPackGrid* slot = ParentSlot();
  ShortCutController* row = ShortCutController::Instance();
  // A refused drag leaves carrying_ and isDraged false, so OnDrag moves nothing and the release
  // still counts as a tap.
  if (!slot || slot->IsEmpty() || !row) return;
  // The count must be saved before Remove sets the slot's own count to 0.
  tempItemCount = slot->itemCount;
  oldParent = &slot->gameObject();
  transform().SetParent(&row->transform(), true);
  slot->Remove();
  carrying_ = true;
  if (UIPackWindow* pack = UIPackWindow::Instance()) pack->BeginCarry(*this);
  if (UIKnapsack* knapsack = UIKnapsack::Instance()) knapsack->CloseKnapsack();
  isRaycastLocationValid = false;
  // CloseKnapsack has just set the time scale to 1, so the pause must come after it.
  eng::Time::setTimeScale(0);
  isDraged = true;
  KnapsackCourse::Report(&KnapsackCourse::Compele_Draing);
}

void UIPackItem::OnDrag(const eng::PointerEventData& data) {
  // The stack has left its slot by now, but the icon follows the pointer only once the hold in
  // Update has been long enough.
  if (!canDrag || !carrying_) return;
  eng::Vec3 at;
  if (eng::RectTransformUtility::ScreenPointToWorldPointInRectangle(
          eng::RectTransform::Of(gameObject()), data.position, at)) {
    transform().setPosition(at);
  }
  eng::Time::setTimeScale(0);
}

void UIPackItem::OnEndDrag(const eng::PointerEventData& data) {
  timerCount = 0;
  isCountPress = false;
  isRaycastLocationValid = true;
  // A stack sent back by a save in the meantime is home already.
  if (!carrying_) {
    ResumeTimeScale();
    return;
  }
  KnapsackCourse::Report(&KnapsackCourse::Compele_DragOut);
  ResumeTimeScale();
  Drop(data.pointerCurrentRaycast.get());
}

// The drop goes to the nearest slot or icon under the pointer. An occupied quick slot takes a
// drop on its free area as one on its icon.
void UIPackItem::Drop(eng::GameObject* under) {
  // The walk climbs from the object hit through its parents, skipping the carried icon itself.
  // With nothing under the pointer it does not run, and the stack goes to the quick slots.
  for (eng::Transform* t = under ? &under->transform() : nullptr; t; t = t->parent()) {
    eng::GameObject& object = t->gameObject();
    if (UIPackItem* icon = object.GetComponent<UIPackItem>(); icon && icon != this) {
      DropOnIcon(*icon);
      return;
    }
    if (UIPackGrid* slot = object.GetComponent<UIPackGrid>()) {
      DropOnSlot(*slot);
      return;
    }
  }
  AutoAddToShortCut();
}

void UIPackItem::DropOnSlot(UIPackGrid& slot) {
  if (!slot.IsQuickSlot()) {
    // A drop on an inventory slot's own area does not place the stack there; it is offered to the
    // quick slots.
    AutoAddToShortCut();
  } else if (slot.IsEmpty()) {
    MoveInto(slot);
    ScaleTo(scaleWhenShortCut);
    // The returned rest can be ignored: the slot is empty and a carried stack came from a slot
    // that holds at most 99.
    slot.Add(id, tempItemCount);
    EndCarry();
  } else if (UIPackItem* shown = slot.Icon(this)) {
    DropOnIcon(*shown);
  } else {
    AutoAddToShortCut();
  }
}

void UIPackItem::DropOnIcon(UIPackItem& other) {
  UIPackGrid* target = other.ParentSlot();
  if (!target) {
    AutoAddToShortCut();
  } else if (other.id != id) {
    Trade(other);
  } else if (!target->IsQuickSlot()) {
    // The same potion dropped on an inventory stack is not merged but goes home.
    ReBack();
  } else {
    // The stacks merge up to 99; what does not fit goes back where it came from.
    tempItemCount = target->Add(id, tempItemCount);
    // With 95 in the target and 10 carried, the target fills to 99 and 6 go home. With nothing
    // left over, this icon is surplus, as the target already has one.
    if (tempItemCount > 0) {
      ReBack();
    } else {
      Absorb();
    }
  }
}

// The two stacks trade places; each icon then shows at the scale of its new slot.
void UIPackItem::Trade(UIPackItem& other) {
  UIPackGrid* target = other.ParentSlot();
  UIPackGrid* home = oldParent ? oldParent->GetComponent<UIPackGrid>() : nullptr;
  if (!target || !home) {
    ReBack();
    return;
  }
  const int32_t theirs = target->itemCount;
  // Clearing the count first makes Add replace the stack instead of adding to it. With 7 there and
  // 12 carried, the target ends with 12, not 19, and home receives the 7.
  target->itemCount = 0;
  MoveInto(*target);
  target->Add(id, tempItemCount);
  other.MoveInto(*home);
  home->Add(other.id, theirs);
  other.oldParent = &home->gameObject();
  oldParent = &target->gameObject();
  ScaleTo(ScaleIn(target));
  other.ScaleTo(other.ScaleIn(home));
  EndCarry();
}

void UIPackItem::AutoAddToShortCut() {
  ShortCutController* row = ShortCutController::Instance();
  if (row && row->AddItem(*this, tempItemCount)) {
    ScaleTo(scaleWhenShortCut);
  } else if (carrying_) {
    ReBack();
  }
}

// Home again: into the slot it came from, when that slot is empty or holds the same potion;
// a slot filled with another potion meanwhile leaves the stack to the first slot that takes it.
void UIPackItem::ReBack() {
  UIPackGrid* home = oldParent ? oldParent->GetComponent<UIPackGrid>() : nullptr;
  const int32_t count = tempItemCount;
  // The carry ends before the stack is placed, so a later EndCarry does nothing.
  EndCarry();
  if (home && home->Takes(id)) {
    // An icon already being destroyed cannot be shown again, so only its count is returned.
    if (gameObject().destroyRequested()) {
      home->Add(id, count);
      return;
    }
    // Home may have been refilled with the same potion and have its own icon. Then only the count
    // is added and this icon is destroyed, so the slot never shows two.
    const bool shown = home->Icon(this) != nullptr;
    if (!shown) {
      MoveInto(*home);
      transform().setLocalScale({ScaleIn(home), ScaleIn(home), 0});
    }
    home->Add(id, count);
    if (shown) gameObject().world().Destroy(gameObject());
    return;
  }
  // The pack window gets the potion by id and count, so this icon is no longer needed.
  if (UIPackWindow* pack = UIPackWindow::Instance()) pack->PickItem(id, count);
  gameObject().world().Destroy(gameObject());
}

void UIPackItem::EndCarry() {
  if (!carrying_) return;
  carrying_ = false;
  if (UIPackWindow* pack = UIPackWindow::Instance()) pack->EndCarry(*this);
}

void UIPackItem::Absorb() {
  EndCarry();
  gameObject().world().Destroy(gameObject());
}

// ---- pieces ----

void UIPackItem::SetItemInfo(const DrugInfo& info) {
  id = info.id;
  const std::string name = std::to_string(info.id);
  if (UIPackWindow* pack = UIPackWindow::Instance(); pack && spriteImage) {
    for (const std::string& sprite : pack->drugSprites) {
      const size_t slash = sprite.find_last_of('/');
      // The whole last part of the path is compared: for id 3, a path ending in "/3" matches and
      // one ending in "/13" does not. A path without a slash is compared in full.
      if (sprite.substr(slash == std::string::npos ? 0 : slash + 1) != name) continue;
      spriteImage->SetSpriteName(sprite);
      spriteImage->SetNativeSize();
    }
  }
  type = info.type;
  value = info.value;
}

UIPackGrid* UIPackItem::ParentSlot() const {
  eng::Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<UIPackGrid>() : nullptr;
}

float UIPackItem::ScaleIn(const UIPackGrid* slot) const {
  return slot && slot->IsQuickSlot() ? scaleWhenShortCut : originalScale;
}

void UIPackItem::ScaleTo(float scale) {
  // The earlier tween is stopped first, or two tweens would drive the same scale, as when a drop
  // follows soon after the hold.
  if (tweenScale) tweenScale->Kill();
  tweenScale = eng::TweenShortcuts::Scale(transform(), {scale, scale, 0}, kScaleSeconds);
  // Unscaled time lets the icon resize while the game is paused.
  tweenScale->SetUpdate(true);
}

void UIPackItem::MoveInto(UIPackGrid& slot) {
  transform().SetParent(&slot.transform(), false);
  transform().SetAsFirstSibling();
  // The local position is measured from the parent, so it is set after the move to the new slot.
  transform().setLocalPosition({0, 0, 0});
}

}  // namespace wf
