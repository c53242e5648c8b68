/*
 * Resolves a state name, a frame number and a manner to a pose by comparing strings and handing
 * over to one of four pose classes. The table in states() and the branches in pose() use the same
 * names, so a state added to the table also needs a branch here, or it is drawn as idle. Frame
 * numbers are passed on without a range check.
 */
#include "PoseLibrary.h"

#include "AttackPoses.h"
#include "BossPoses.h"
#include "MovePoses.h"
#include "SoldierPoses.h"

namespace artgen {

const std::vector<AnimState>& PoseLibrary::states() {
  // Built on the first call and shared by later ones, so the returned reference stays good while
  // the program runs.
  static const std::vector<AnimState> list = {
      {"idle", 4},   {"run", 6},    {"atk1", 4},   {"atk2", 4},  {"atk3", 5},
      {"skill1", 5}, {"skill2", 6}, {"skill3", 6}, {"dodge", 4}, {"hurt", 2},
      {"fly", 3},    {"bounce", 2}, {"lie", 2},    {"getup", 4}, {"dead", 2}};
  return list;
}

bool PoseLibrary::isAttack(const std::string& state) {
  return state == "atk1" || state == "atk2" || state == "atk3" || state == "skill1" ||
         state == "skill2" || state == "skill3";
}

// The hero's blows are his own; every enemy kind fights in its own manner.
Pose PoseLibrary::pose(const std::string& state, int frame, Manner manner) {
  // The classes that fight by manner get first claim on a blow, soldiers before bosses. A manner
  // neither of them covers falls through to the AttackPoses lines below, which take no manner.
  if (isAttack(state)) {
    if (SoldierPoses::covers(manner)) return SoldierPoses::pose(state, frame, manner);
    if (BossPoses::covers(manner)) return BossPoses::pose(state, frame, manner);
  }
  // The 6 equals the frame count listed for run in states(); keep the two in step.
  if (state == "run") return MovePoses::run(manner, frame, 6);
  if (state == "atk1") return AttackPoses::atk1(frame);
  if (state == "atk2") return AttackPoses::atk2(frame);
  if (state == "atk3") return AttackPoses::atk3(frame);
  if (state == "skill1") return AttackPoses::skill1(frame);
  if (state == "skill2") return AttackPoses::skill2(frame);
  if (state == "skill3") return AttackPoses::skill3(frame);
  if (state == "dodge") return MovePoses::dodge(manner, frame);
  if (state == "hurt") return MovePoses::hurt(manner, frame);
  if (state == "fly") return MovePoses::fly(manner, frame);
  if (state == "bounce") return MovePoses::bounce(manner, frame);
  if (state == "lie") return MovePoses::lie(manner, frame);
  if (state == "getup") return MovePoses::getup(manner, frame);
  if (state == "dead") return MovePoses::dead(manner, frame);
  return MovePoses::idle(manner, frame);
}

}  // namespace artgen
