#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wf {

class ACTHeroData;

// A skill button's state: which skill is loaded on it (icon, or the empty icon and a disabled
// button), a full mask while the hero's MP is short of the skill's cost, and the cooldown after
// each cast, a mask that shrinks with a counter of whole seconds left. It sits on the button's
// own object, so disabling the button is what keeps it from being tapped; the children "mask"
// and "ct" are the mask image and the counter.
//
// While MP is short a running cooldown stands still under a full mask and goes on when MP is
// enough again. The button is enabled only while a skill is loaded and not cooling down:
// loading during a cooldown leaves it disabled until the cooldown ends, and a cooldown that
// ends on an empty button leaves it disabled.
class SkillShortcut2D : public eng::Component {
 public:
  static constexpr const char* kMaskName = "mask";
  static constexpr const char* kCounterName = "ct";

  // Finds the button, its icon, the mask and the counter; the mask starts clear.
  void Awake() override;
  // Follows the current hero's MP, and shows itself loaded or empty.
  void Start() override;
  // The cooldown, while it runs and MP is enough.
  void Update() override;
  void OnDestroy() override;

  // Fills the button with the skill of `id`: its cooldown, cost and icon. A skill the catalogue
  // does not know is a fault, and nothing changes.
  void Load();
  // Empties the button.
  void UnLoad();
  // Starts the cooldown; the hero's skill press calls it once the MP is paid. Ignored while
  // empty or cooling down.
  void OnClick();
  // MP changed: the mask covers the button while remainMp is short of the cost.
  void Refresh(int remainMp);

  // A tap on the button would cast: loaded and not cooling down (MP is the hero's to check).
  bool IsReady() const { return !isEmpty && !isOn; }

  int32_t id = 0;
  eng::Ref<eng::Image> mask;
  bool isOn = false;
  bool canNextUse = true;
  bool isEmpty = true;
  float timer = 0;
  float CdRate = 2;
  float costMp = 0;
  eng::Ref<ACTHeroData> heroData;
  eng::Ref<eng::Image> skillIcon;
  eng::Ref<eng::Text> ctText;
  eng::Ref<eng::Button> button;

 private:
  void SetButtonEnabled(bool on);
  void SetMaskFill(float fill);
  void ShowCounter(bool show);
  void EndCooldown();

  eng::Subscription mpChanged_;
};

}  // namespace wf
