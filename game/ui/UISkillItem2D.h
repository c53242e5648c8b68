#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/SkillInfo2D.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace wf {

// One bought skill on the skill page: icon, name, damage factor, cooldown and the button that
// loads the skill onto its skill button of the fight screen, or unloads it. Showing the entry
// puts the skill on its button, or takes it off, as the document's load flag says.
class UISkillItem2D : public eng::Component {
 public:
  static constexpr const char* kLoadCaption = "Load";
  static constexpr const char* kUnloadCaption = "Unload";

  void SetSkillInfo(const SkillInfo2D& skillInfo);
  // The load button: loads an unloaded skill, unloads a loaded one, and writes the flag.
  void OnLockClick();

  eng::Ref<eng::Image> _icon;
  eng::Ref<eng::Text> _name;
  eng::Ref<eng::Text> _point;
  eng::Ref<eng::Text> _coolTime;
  eng::Ref<eng::Button> btn_load;
  std::string sprite_laod = "Sprites/UI/btn_load";      // offers loading
  std::string sprite_unLoad = "Sprites/UI/btn_unload";  // offers unloading
  SkillInfo2D _skillInfo;
  bool isLocking = false;  // loaded
  // The load button's caption, which says what a press does.
  eng::Ref<eng::Text> loadCaption;

 private:
  void ShowButton();
};

}  // namespace wf
