/*
 * Drives one skill button from two inputs, the hero's MP and a cooldown timer. Start subscribes to
 * MP changes and then loads or empties the button; Refresh turns each MP value into canNextUse,
 * OnClick sets isOn, and Update counts down only while both hold. CdRate is the full length and
 * timer the part left, so their ratio gives the mask. EndCooldown clears isOn, which lets the next
 * OnClick through.
 */
#include "game/hero/SkillShortcut2D.h"

#include <string>

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/SeamRef.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hero/ACTHeroData.h"
#include "game/hero/HeroSkillRecords.h"
#include "game/level/CharacterManager.h"

namespace wf {

void SkillShortcut2D::Awake() {
  button = gameObject().GetComponent<eng::Button>();
  skillIcon = gameObject().GetComponent<eng::Image>();
  mask = gameObject().GetComponentAt<eng::Image>(kMaskName);
  ctText = gameObject().GetComponentAt<eng::Text>(kCounterName);
  SetMaskFill(0);
}

void SkillShortcut2D::Start() {
  CharacterManager* registry = CharacterManager::Instance();
  if (registry) heroData = registry->currentHeroData.get();
  // The handle is kept because the callback captures this: OnDestroy removes it so that no MP
  // change reaches a destroyed button.
  if (heroData) mpChanged_ = heroData->AddChanageMPHandle([this](int mp) { Refresh(mp); });
  if (isEmpty) {
    UnLoad();
  } else {
    Load();
  }
}

void SkillShortcut2D::OnDestroy() {
  ACTHeroData::RemoveChanageMPHandle(mpChanged_);
}

void SkillShortcut2D::Load() {
  auto catalogue = eng::SeamRef<HeroSkillRecords>::Find();
  auto numbers = catalogue ? catalogue->GetSkillNumbers(id) : std::nullopt;
  // Thrown before the first member is written, which is what keeps the previous skill intact on an
  // unknown id.
  if (!numbers) throw eng::Fault("skill " + std::to_string(id) + " is not in the catalogue");
  isEmpty = false;
  CdRate = static_cast<float>(numbers->CT);
  costMp = static_cast<float>(numbers->CMV);
  std::string icon = catalogue->GetSpriteBySkillId(id);
  if (skillIcon && !icon.empty()) skillIcon->SetSpriteName(icon);
  // A cooldown still running keeps the button off until it ends.
  SetButtonEnabled(!isOn);
}

void SkillShortcut2D::UnLoad() {
  // isOn and timer are left alone, so a running cooldown keeps counting on the empty button and
  // still ends in EndCooldown.
  isEmpty = true;
  CdRate = 0;
  auto catalogue = eng::SeamRef<HeroSkillRecords>::Find();
  if (skillIcon && catalogue) skillIcon->SetSpriteName(catalogue->GetEmptySprite());
  ShowCounter(false);
  SetButtonEnabled(false);
}

void SkillShortcut2D::OnClick() {
  if (isEmpty || isOn) return;
  isOn = true;
  SetButtonEnabled(false);
  timer = CdRate;
  SetMaskFill(1);
}

void SkillShortcut2D::Refresh(int remainMp) {
  if (costMp <= static_cast<float>(remainMp)) {
    canNextUse = true;
    SetMaskFill(0);
  } else {
    canNextUse = false;
    if (ctText) ctText->setText("");
    SetMaskFill(1);
  }
}

void SkillShortcut2D::Update() {
  if (!canNextUse || !isOn) return;
  timer -= eng::Time::deltaTime();
  // An emptied button has no cooldown length: its mask stays clear while the time runs out.
  SetMaskFill(CdRate > 0 ? timer / CdRate : 0);
  // Truncating and adding one shows started seconds: 2.5 left reads 3 and 0.4 left reads 1.
  if (ctText) ctText->setText(std::to_string(static_cast<int>(timer) + 1));
  ShowCounter(!isEmpty);
  if (timer <= 0) EndCooldown();
}

void SkillShortcut2D::EndCooldown() {
  timer = CdRate;
  ShowCounter(false);
  isOn = false;
  if (!isEmpty) SetButtonEnabled(true);
}

void SkillShortcut2D::SetButtonEnabled(bool on) {
  if (button) button->setInteractable(on);
}

void SkillShortcut2D::SetMaskFill(float fill) {
  if (mask) mask->SetFillAmount(fill);
}

void SkillShortcut2D::ShowCounter(bool show) {
  if (ctText) ctText->SetEnabled(show);
}

}  // namespace wf
