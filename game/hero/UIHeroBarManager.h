#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace wf {

// The HP and MP bars of the HUD: a filled image and a "current/maximum" text each, on the
// children "hp", "mp", "hp_text" and "mp_text". Every change also goes to the hero-info
// manager, which relays both texts to the knapsack screen.
class UIHeroBarManager : public eng::Component {
 public:
  // The HUD block: portrait, bar frames, the fills "hp" and "mp" and their texts.
  static constexpr const char* kTemplate = "Prefabs/UI/HeroBars";
  static constexpr float kFillSeconds = 1;
  static constexpr float kFillDelay = 0.2f;

  static UIHeroBarManager* Instance() { return _Instance.get(); }

  // Becomes the instance and finds its bars and texts.
  void Awake() override;

  void SetHP(float hp, int startHP);
  void SetMP(float mp, int startMP);

  // "150/200": the current value as a plain number over the maximum.
  static std::string BarText(float value, int maximum);

  eng::Ref<eng::Image> hp_bar;
  eng::Ref<eng::Image> mp_bar;
  eng::Ref<eng::Text> hp_text;
  eng::Ref<eng::Text> mp_text;

 private:
  void SetBar(eng::Image* bar, eng::Text* text, eng::TweenPtr& fill, float value, int maximum);
  void RelayTexts() const;

  static inline eng::Ref<UIHeroBarManager> _Instance;
  eng::TweenPtr hpFill_;
  eng::TweenPtr mpFill_;
};

}  // namespace wf
