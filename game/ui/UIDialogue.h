#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace eng {
class Text;
}

namespace wf {

// The single notice of a screen ("Coins Shortage!" in red, "Puchase Successful!" in white): a
// panel that pops open from its resting scale with its text, and shrinks back when the player
// closes it. The scene gives the panel a resting (hidden) scale; the pop runs on unscaled time,
// so it works while the game is paused behind the knapsack.
class UIDialogue : public eng::Component {
 public:
  // The notice's template: a panel at rest scale 0 with the text "tips" and a close button.
  static constexpr const char* kTemplate = "Prefabs/UI/UIDialogue";
  static constexpr float kPopSeconds = 0.2f;
  static constexpr const char* kTextChild = "tips";
  // The red of refusals ("Coins Shortage!"), warm enough to read on the notice's dark ink.
  static constexpr eng::Color kRefusal{1, 0.36f, 0.3f, 1};

  // The tutorial as the notice sees it: closing the notice completes its buying step. The
  // tutorial course plays this role; nothing is reported while nobody does.
  class CourseSteps {
   public:
    virtual ~CourseSteps() = default;
    virtual void Compele_Buy() = 0;
  };

  static UIDialogue* Instance() { return _Instance.get(); }

  // Becomes the instance and builds the kept pop, paused.
  void Awake() override;
  // Finds the text.
  void Start() override;

  void Show(eng::Color color, const std::string& t);
  void Show(const std::string& t);
  // Shows t on the scene's notice, in red when refused; nothing without a notice.
  static void Tell(const std::string& t, bool refused = false);
  // Bound to the notice's close control.
  void Hide();

  eng::Ref<eng::Text> tips;
  eng::TweenPtr tweener;

 private:
  void FindText();

  int builtFontSize_ = 0;  // the text's size as the template builds it

  static inline eng::Ref<UIDialogue> _Instance;
};

}  // namespace wf
