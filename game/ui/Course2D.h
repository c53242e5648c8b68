#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscription.h"
#include "game/ui/KnapsackCourse.h"
#include "game/ui/UIDialogue.h"

namespace eng {
class Button;
class VirtualJoystick;
}  // namespace eng

namespace wf {

class HeroControl2D;

// The Training Yard's course: a row of tip boxes shown one at a time, each telling the player
// what to do next, from the stick to the first skill. The screen action a step teaches reports
// it through the step's hook; the hook removes the step's tip box and, after the step's delay,
// shows the step's demonstration object and the next tip box. Every step completes once, in
// whatever order the player does them; only a potion tap waits for the drag lessons (the
// knapsack's pack holds it back while more than three tip boxes are left). The hooks do nothing
// unless the level runs the course (the level controller's isCourse), which ends when the
// player closes the knapsack.
//
// The object carrying the course holds the tip boxes as its children and nothing else: tip box i
// belongs to step i, and one box more than the steps follows the last one.
class Course2D : public eng::Component, public UIDialogue::CourseSteps, public KnapsackCourse {
 public:
  // The steps in the order they are taught. A fresh player has no skill on a button until the
  // knapsack lessons have bought and loaded one, so the skill comes last, once the knapsack has
  // closed behind the dragged potion.
  enum Step {
    kJoystick,     // the stick is let go after a move
    kAtk,          // the attack button
    kDodge,        // the dodge button
    kShop,         // the knapsack button
    kBuy,          // the notice closed, as after a purchase
    kSkillToggle,  // the knapsack's skill tab
    kSkillLoad,    // a skill loaded onto its button
    kAttr,         // the attribute tab
    kAttrAddHP,    // a press of HP "+", whether the coins sufficed or not
    kAttrOK,       // the attribute page's OK
    kPacker,       // the pack tab
    kDraing,       // a potion's drag starts (the knapsack closes)
    kDragOut,      // the drag ends
    kUseDrug,      // a potion tapped without a drag
    kSkill,        // the first skill button
    kStepCount,
  };
  // Seconds from a step's completion to the next tip box.
  static float DelayOf(Step step);

  static Course2D* Instance() { return Instance_.get(); }

  void Awake() override;
  // Hides the screen's other parts and the demonstrations, shows tip box 0 and listens to the
  // stick, the combat buttons and the knapsack button.
  void Start() override;
  // Shows the screen's other parts again; the listening ends.
  void OnDestroy() override;

  // The hooks the screens call, each only while the course runs.
  void Compele_Buy() override;
  void Compele_Skill_Toggle() override;
  void Compele_Skill_Load() override;
  void Compele_Attr() override;
  void Compele_Attr_AddHP() override;
  void Compele_Attr_OK() override;
  void Compele_Packer() override;
  void Compele_Draing() override;
  void Compele_DragOut() override;
  void Compele_UseDrug() override;

  // Completes a step: time runs again (the knapsack stops it and the delay must run out), the
  // step's tip box goes, and after `druation` seconds its demonstration and the next tip box
  // show. A step whose tip box is gone, or going at the end of this frame, completed before.
  void OnCompele(int courseIndex, float druation);
  // The tip boxes not yet completed: the children of the course's object that are not being
  // destroyed.
  int TipBoxesLeft() const override;

  // Scene wiring.
  std::vector<eng::ObjectRef> _tipBoxs;
  std::vector<eng::ObjectRef> _courseObj;
  std::vector<eng::ObjectRef> _otherObj;
  eng::Ref<eng::Button> btn_shop;

 private:
  void Compele_Joystick();
  void Compele_Atk();
  void Compele_Skill();
  void Compele_Dodge();
  void Compele_Shop();
  // The hook of a step: completes it while the course runs.
  void Report(Step step);
  eng::Routine ToCompele(int courseIndex, float druation);
  void ShowTipBox(int index, bool show);
  void Listen();
  void StopListening();

  static inline eng::Ref<Course2D> Instance_;
  eng::Ref<eng::VirtualJoystick> joystick_;
  int joystickListener_ = 0;
  int shopListener_ = 0;
  eng::Subscription atk_;
  eng::Subscription dodge_;
  eng::Subscription skill_;
};

}  // namespace wf
