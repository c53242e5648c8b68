#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Cast.h"
#include "PoseLibrary.h"

namespace artgen {
namespace {

// How far apart two poses are: the joints' angles and the body's placing, summed.
float distance(const Pose& a, const Pose& b) {
  auto angle = [](float x, float y) {
    if (Pose::isAuto(x) || Pose::isAuto(y))
      return Pose::isAuto(x) == Pose::isAuto(y) ? 0.0f : 30.0f;
    return std::abs(x - y);
  };
  float d = std::abs(a.spine - b.spine) + std::abs(a.neck - b.neck);
  d += std::abs(a.front.upper - b.front.upper) + std::abs(a.front.lower - b.front.lower);
  d += std::abs(a.back.upper - b.back.upper) + std::abs(a.back.lower - b.back.lower);
  d += 100.0f * ((a.pelvis - b.pelvis).length() + (a.frontLeg.ankle - b.frontLeg.ankle).length() +
                 (a.backLeg.ankle - b.backLeg.ankle).length());
  d += angle(a.frontWeapon, b.frontWeapon) + angle(a.backWeapon, b.backWeapon);
  return d + (a.mirrored != b.mirrored ? 30.0f : 0.0f);
}

// Each kind fights in its own manner: at the strike of every blow and skill, no kind stands in
// the pose of another (a boss drawn on the hero's moves would be told apart by nothing but its
// clothes).
TEST(KindPoses, NoTwoKindsStrikeInTheSamePose) {
  const std::pair<const char*, int> strikes[] = {{"atk1", 1},   {"atk2", 1},   {"atk3", 2},
                                                 {"skill1", 2}, {"skill2", 1}, {"skill3", 3}};
  const auto& cast = Cast::all();
  for (const auto& [state, frame] : strikes) {
    for (size_t i = 0; i < cast.size(); ++i) {
      for (size_t j = i + 1; j < cast.size(); ++j) {
        const Pose a = PoseLibrary::pose(state, frame, cast[i].manner);
        const Pose b = PoseLibrary::pose(state, frame, cast[j].manner);
        EXPECT_GT(distance(a, b), 20.0f)
            << cast[i].id << " and " << cast[j].id << " strike " << state << " alike";
      }
    }
  }
}

TEST(KindPoses, EveryKindHasAMannerOfItsOwn) {
  const auto& cast = Cast::all();
  for (size_t i = 0; i < cast.size(); ++i) {
    for (size_t j = i + 1; j < cast.size(); ++j)
      EXPECT_NE(cast[i].manner, cast[j].manner) << cast[i].id << " and " << cast[j].id;
  }
}

}  // namespace
}  // namespace artgen
