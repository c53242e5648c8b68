/*
 * Switches the pages of the knapsack screen, mirrors the HUD's HP and MP texts and plays the
 * screen's slide. Tab handlers go through ShowPage, which scales one page up and the others to
 * zero. The bar texts are copied from the HUD and then kept current by a subscription held until
 * the screen is destroyed. The slide and the isShow flag are separate: PlayOpen leaves the flag
 * alone, while CloseKnapsack changes both.
 */
#include "game/ui/UIKnapsack.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/UIHeroBarManager.h"
#include "game/level/HeroInfoManager2D.h"
#include "game/ui/AttrWindow2D.h"
#include "game/ui/KnapsackCourse.h"
#include "game/ui/UIPackWindow.h"
#include "game/ui/UISkillWindow2D.h"

namespace wf {

void UIKnapsack::Awake() {
  instance_ = this;
  transform().setLocalPosition(kOutOfView);
  ShowPage(Page::Shop);
}

void UIKnapsack::Start() {
  if (!tweenKanpsack) tweenKanpsack = gameObject().GetComponent<eng::TweenHolder>();
  started_ = true;
  FollowBarTexts();
}

void UIKnapsack::OnEnable() {
  // The first binding is left to Start; later enables copy the texts again.
  if (started_) FollowBarTexts();
}

void UIKnapsack::OnDestroy() {
  HeroInfoManager2D::RemoveChangeBarInfo(barInfo_);
}

// The texts the HUD shows now, and every change from then on.
void UIKnapsack::FollowBarTexts() {
  if (UIHeroBarManager* bars = UIHeroBarManager::Instance()) {
    if (mHp_text && bars->hp_text) mHp_text->setText(bars->hp_text->text());
    if (mMp_text && bars->mp_text) mMp_text->setText(bars->mp_text->text());
  }
  HeroInfoManager2D* manager = HeroInfoManager2D::Instance();
  // An active subscription is kept, so enabling the screen again does not add a second listener.
  if (!manager || barInfo_.active()) return;
  // The callback captures this, so OnDestroy has to remove it before the object is gone.
  barInfo_ = manager->AddChangeBarInfo([this](const std::string& hp, const std::string& mp) {
    if (mHp_text) mHp_text->setText(hp);
    if (mMp_text) mMp_text->setText(mp);
  });
}

void UIKnapsack::ShowPage(Page page) {
  // The order must match the Page enum and the tabs array, because one index serves all three.
  const std::array<eng::ObjectRef*, kPages> pages{&shopWindow, &skillWindow, &attrWindow,
                                                  &packWindow};
  for (int i = 0; i < kPages; ++i) {
    const bool shown = i == static_cast<int>(page);
    if (eng::GameObject* window = pages[i]->get()) {
      window->transform().setLocalScale(shown ? eng::Vec3::One() : eng::Vec3{});
    }
    if (eng::Image* tab = tabs[i].get()) tab->SetSpriteName(shown ? kTabOn : kTabOff);
  }
}

void UIKnapsack::OnTurnShopWindow() {
  ShowPage(Page::Shop);
}

void UIKnapsack::OnTurnSkillWindow() {
  if (UISkillWindow2D* skills = UISkillWindow2D::Instance()) skills->ResetWindow();
  ShowPage(Page::Skill);
  KnapsackCourse::Report(&KnapsackCourse::Compele_Skill_Toggle);
}

void UIKnapsack::OnTurnAttrWindow() {
  ShowPage(Page::Attr);
  KnapsackCourse::Report(&KnapsackCourse::Compele_Attr);
}

void UIKnapsack::OnTurnPackWindow() {
  ShowPage(Page::Pack);
  KnapsackCourse::Report(&KnapsackCourse::Compele_Packer);
}

void UIKnapsack::PlayOpen() {
  if (tweenKanpsack) tweenKanpsack->PlayForward();
}

void UIKnapsack::CloseKnapsack() {
  if (tweenKanpsack) tweenKanpsack->PlayBackwards();
  SetShow(false);
  eng::Time::setTimeScale(1);
}

void UIKnapsack::SetShow(bool show) {
  isShow = show;
  LogShown(show);
}

void UIKnapsack::LogShown(bool show) {
  // Repeated calls with the same state write one event; the first false writes none, since logged_
  // starts false.
  if (show == logged_) return;
  logged_ = show;
  eng::log::Event(show ? "knapsack open" : "knapsack close");
}

void UIKnapsack::CancelPendingPoints() {
  if (AttrWindow2D* attributes = AttrWindow2D::Instance()) attributes->CancelPending();
}

void UIKnapsack::SaveSlots() {
  if (UIPackWindow* pack = UIPackWindow::Instance()) pack->SaveSlotsUnlessCourse();
}

}  // namespace wf
