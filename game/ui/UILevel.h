#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/ui/LevelData.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wf {

// One level button of the level select: bound to its row of the level list, it shows the lock
// or the score mark, can be pressed only when the level is playable, and pulses while it is the
// selected level.
class UILevel : public eng::Component {
 public:
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseSeconds = 0.5f;

  // The pulse: to 1.1 and back every 0.5 s, endless, on unscaled time, kept and paused.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the lock (locked) or the score mark (playable); the button works only when playable.
  void DataBind(const LevelData& data);
  // A button with no level behind it: locked, with no name.
  void BindNothing();
  bool bound() const { return bound_; }

  // Selects this level on the panel.
  void OnClick();
  // The pulse from its start.
  void SelectOn();
  // The pulse paused and the scale back to 1.
  void SelectOff();

  LevelData levelData;
  eng::Ref<eng::Image> myLock;
  eng::Ref<eng::Image> myScore;
  eng::Ref<eng::Button> myButton;
  eng::TweenPtr selectTween;
  // The level's number and name on the button, when the button has a label for them.
  eng::Ref<eng::Text> myName;

  // How the button looks when playable and when locked: the button's picture and the colour of
  // its name (an empty sprite leaves the picture as it is).
  struct Look {
    std::string tile;
    std::string lockedTile;
    eng::Color name = eng::Color::White();
    eng::Color lockedName = eng::Color::White();
  };
  Look look;

 private:
  void ShowLocked(bool locked);
  void MakePulse();

  bool bound_ = false;
  int clickListener_ = 0;
};

}  // namespace wf
