/*
 * Shows HP and MP through one shared path: SetHP and SetMP pass their own image, text and tween
 * slot to SetBar, which writes the text at once, starts a delayed fill animation and then relays
 * both texts. Awake has to run first, since it looks up the images and texts. SetBar skips an
 * image or text that is null.
 */
#include "game/hero/UIHeroBarManager.h"

#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/HeroInfoManager2D.h"

namespace wf {
namespace {

// 150 gives "150" and 12.5 gives "12.5". The checks come before the cast, which is undefined for
// NaN, infinity and values too large for long long.
std::string PlainNumber(float value) {
  // HP and MP are whole numbers; anything else still reads as a short decimal.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e9f)
    return std::to_string(static_cast<long long>(value));
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

void UIHeroBarManager::Awake() {
  _Instance = this;
  hp_bar = gameObject().GetComponentAt<eng::Image>("hp");
  mp_bar = gameObject().GetComponentAt<eng::Image>("mp");
  hp_text = gameObject().GetComponentAt<eng::Text>("hp_text");
  mp_text = gameObject().GetComponentAt<eng::Text>("mp_text");
}

std::string UIHeroBarManager::BarText(float value, int maximum) {
  return PlainNumber(value) + "/" + std::to_string(maximum);
}

void UIHeroBarManager::SetHP(float hp, int startHP) {
  SetBar(hp_bar.get(), hp_text.get(), hpFill_, hp, startHP);
}

void UIHeroBarManager::SetMP(float mp, int startMP) {
  SetBar(mp_bar.get(), mp_text.get(), mpFill_, mp, startMP);
}

void UIHeroBarManager::SetBar(eng::Image* bar, eng::Text* text, eng::TweenPtr& fill, float value,
                              int maximum) {
  if (text) text->setText(BarText(value, maximum));
  if (bar) {
    // The last change decides where the bar ends up.
    if (fill) fill->Kill();
    // 150 of 200 fills 0.75; a maximum of zero or less gives an empty bar instead of a division by
    // zero.
    float amount = maximum > 0 ? value / static_cast<float>(maximum) : 0;
    fill = eng::TweenShortcuts::FillAmount(*bar, amount, kFillSeconds);
    fill->SetDelay(kFillDelay);
  }
  RelayTexts();
}

void UIHeroBarManager::RelayTexts() const {
  HeroInfoManager2D* manager = HeroInfoManager2D::Instance();
  if (!manager) return;
  manager->UpdateBarInfoShow(hp_text ? hp_text->text() : std::string(),
                             mp_text ? mp_text->text() : std::string());
}

}  // namespace wf
