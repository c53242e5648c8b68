/*
 * Turns what the player does into completed steps. Listen ties the stick, the combat buttons and
 * the knapsack button to private hooks, while other screens call the public ones; all of them pass
 * through Report, which lets them on to OnCompele only while the course runs. No progress counter
 * is kept: a step counts as done when its tip box is gone. ToCompele then shows what follows after
 * the delay.
 */
#include "game/ui/Course2D.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/common/PlayHud.h"
#include "game/hero/HeroControl2D.h"
#include "game/hero/PlayJoystick.h"
#include "game/level/GameManager.h"

namespace wf {
namespace {

// The delays after a step: the combat lessons wait for the blow to show, the screen lessons
// barely at all, and a drag goes straight on to where the potion should land.
constexpr std::array<float, Course2D::kStepCount> kDelays{
    0,     // joystick
    0.5f,  // attack
    0.1f,  // dodge
    0.1f,  // shop
    0.1f,  // buy
    0.1f,  // skill tab
    0.1f,  // skill load
    0.1f,  // attribute tab
    0.1f,  // HP plus
    0.1f,  // OK
    0.1f,  // pack tab
    0,     // drag start
    0,     // drag end
    0,     // potion
    0.5f,  // skill
};

void Show(const eng::ObjectRef& object, bool show) {
  // Skips empty references and objects already on their way out, so callers need not check either.
  if (object && !object->destroyRequested()) object->SetActive(show);
}

}  // namespace

float Course2D::DelayOf(Step step) {
  // Any value outside the steps, kStepCount included, gets no delay.
  return step >= 0 && step < kStepCount ? kDelays[step] : 0;
}

void Course2D::Awake() {
  Instance_ = this;
}

void Course2D::Start() {
  if (GameManager::CourseRuns()) {
    for (const eng::ObjectRef& other : _otherObj) Show(other, false);
    for (const eng::ObjectRef& demo : _courseObj) Show(demo, false);
  }
  // Starts at 1, since box 0 is the one to be seen first.
  for (int i = 1; i < static_cast<int>(_tipBoxs.size()); ++i) ShowTipBox(i, false);
  ShowTipBox(0, true);
  Listen();
}

void Course2D::OnDestroy() {
  for (const eng::ObjectRef& other : _otherObj) Show(other, true);
  StopListening();
}

// ---- what reports the steps ----

void Course2D::Listen() {
  if (auto* stick = eng::World::Instance().FindObjectOfType<PlayJoystick>(true);
      stick && stick->joystick) {
    joystick_ = stick->joystick;
    joystickListener_ = joystick_->onMoveEnd.AddListener(*this, [this] { Compele_Joystick(); });
  }
  if (HeroControl2D* buttons = HeroControl2D::Instance()) {
    atk_ = buttons->AttackEventHandle.Subscribe([this] { Compele_Atk(); });
    dodge_ = buttons->DodgeEventHandle.Subscribe([this] { Compele_Dodge(); });
    skill_ = buttons->Skill1EventHandle.Subscribe([this] { Compele_Skill(); });
  }
  // The path lookup is only a fallback for a button the scene has not wired.
  if (!btn_shop) {
    if (eng::GameObject* shop = eng::GameObject::Find(PlayHud::kShopButtonFullPath))
      btn_shop = shop->GetComponent<eng::Button>();
  }
  if (btn_shop) shopListener_ = btn_shop->onClick.AddListener(*this, [this] { Compele_Shop(); });
}

void Course2D::StopListening() {
  if (joystick_ && joystickListener_) joystick_->onMoveEnd.RemoveListener(joystickListener_);
  if (btn_shop && shopListener_) btn_shop->onClick.RemoveListener(shopListener_);
  // 0 stands for "no listener", so a second call removes nothing.
  joystickListener_ = shopListener_ = 0;
  atk_.Reset();
  dodge_.Reset();
  skill_.Reset();
}

// ---- the hooks ----

void Course2D::Report(Step step) {
  // Checked before OnCompele, because that sets the time scale first thing; outside the course a
  // hook must leave time alone.
  if (GameManager::CourseRuns()) OnCompele(step, DelayOf(step));
}

void Course2D::Compele_Joystick() {
  Report(kJoystick);
}
void Course2D::Compele_Atk() {
  Report(kAtk);
}
void Course2D::Compele_Skill() {
  Report(kSkill);
}
void Course2D::Compele_Dodge() {
  Report(kDodge);
}
void Course2D::Compele_Shop() {
  Report(kShop);
}
void Course2D::Compele_Buy() {
  Report(kBuy);
}
void Course2D::Compele_Skill_Toggle() {
  Report(kSkillToggle);
}
void Course2D::Compele_Skill_Load() {
  Report(kSkillLoad);
}
void Course2D::Compele_Attr() {
  Report(kAttr);
}
void Course2D::Compele_Attr_AddHP() {
  Report(kAttrAddHP);
}
void Course2D::Compele_Attr_OK() {
  Report(kAttrOK);
}
void Course2D::Compele_Packer() {
  Report(kPacker);
}
void Course2D::Compele_Draing() {
  Report(kDraing);
}
void Course2D::Compele_DragOut() {
  Report(kDragOut);
}
void Course2D::Compele_UseDrug() {
  Report(kUseDrug);
}

// ---- completing a step ----

void Course2D::OnCompele(int courseIndex, float druation) {
  // Comes before the checks, so a report of a step already completed sets the time scale too.
  eng::Time::setTimeScale(1);
  if (courseIndex < 0 || courseIndex >= static_cast<int>(_tipBoxs.size())) return;
  const eng::ObjectRef& box = _tipBoxs[courseIndex];
  // A box going at the end of this frame is gone already: two reports of one step in a frame
  // complete it once.
  if (!box || box->destroyRequested()) return;
  // Hidden by hand, because the destruction only takes effect at the end of the frame.
  box->SetActive(false);
  eng::World::Instance().Destroy(*box);
  eng::log::Event("course.step", {{"n", std::to_string(courseIndex)}});
  StartRoutine(ToCompele(courseIndex, druation));
}

eng::Routine Course2D::ToCompele(int courseIndex, float druation) {
  co_await eng::WaitSeconds(druation);
  // The list of demonstrations may be shorter than the steps; those past its end simply have none.
  if (courseIndex < static_cast<int>(_courseObj.size())) Show(_courseObj[courseIndex], true);
  // A next box that is already gone is skipped, not passed over to the one after. If the attack
  // (1) comes before the stick (0), box 2 shows after the attack, and the stick later finds box 1
  // gone and shows nothing new.
  ShowTipBox(courseIndex + 1, true);
}

void Course2D::ShowTipBox(int index, bool show) {
  // The range check also covers the index + 1 that ToCompele passes after the last box.
  if (index >= 0 && index < static_cast<int>(_tipBoxs.size())) Show(_tipBoxs[index], show);
}

// Counts the object's children and not _tipBoxs, so another child would distort the number. With
// 15 steps and the extra box there are 16; completing steps 0 to 12 leaves 3.
int Course2D::TipBoxesLeft() const {
  int left = 0;
  for (const eng::Transform* child : transform().children()) {
    if (!child->gameObject().destroyRequested()) ++left;
  }
  return left;
}

}  // namespace wf
