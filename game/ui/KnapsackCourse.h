#pragma once

namespace wf {

// The tutorial as the knapsack's screens see it: each screen action that a step of the course
// teaches reports it here, only while the level runs the course (the level controller's
// isCourse). The tutorial course plays this role; nothing is reported while nobody does.
//
//   tabs              Compele_Skill_Toggle (skills), Compele_Attr (attributes), Compele_Packer
//   skill page        Compele_Skill_Load (a skill loaded onto its button)
//   attribute page    Compele_Attr_AddHP (every press of HP "+"), Compele_Attr_OK
//   pack              Compele_Draing (a drag starts), Compele_DragOut (it ends),
//                     Compele_UseDrug (a potion tapped without a drag; see HoldsPotionTap)
class KnapsackCourse {
 public:
  virtual ~KnapsackCourse() = default;
  virtual void Compele_Skill_Toggle() = 0;
  virtual void Compele_Skill_Load() = 0;
  virtual void Compele_Attr() = 0;
  virtual void Compele_Attr_AddHP() = 0;
  virtual void Compele_Attr_OK() = 0;
  virtual void Compele_Packer() = 0;
  virtual void Compele_Draing() = 0;
  virtual void Compele_DragOut() = 0;
  virtual void Compele_UseDrug() = 0;
  // The course's tip boxes not yet completed.
  virtual int TipBoxesLeft() const = 0;

  // The course runs (the level controller's isCourse).
  static bool IsCourse();
  // Calls a hook of the course while it runs and somebody plays it.
  static void Report(void (KnapsackCourse::*hook)());
  // While the course runs, a potion tap does nothing at all as long as more than
  // kHeldAboveChildren tip boxes are left (the lessons before the potion's are not all done).
  static constexpr int kHeldAboveChildren = 3;
  static bool HoldsPotionTap();
};

}  // namespace wf
