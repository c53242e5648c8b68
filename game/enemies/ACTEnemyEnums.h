#pragma once

namespace wf {

// The rank of an enemy kind, which picks its AI.
enum class ACTEnemyType { Enemy_Low = 0, Enemy_Middle = 1, Enemy_Advanced = 2, Boss = 3 };

// A boss's mood, recomputed at every hit from its health ratio.
enum class ACTBossState { Normal = 0, Angry = 1, Anxious = 2 };

// The names the event log writes.
inline const char* BossStateName(ACTBossState state) {
  switch (state) {
    case ACTBossState::Normal:
      return "Normal";
    case ACTBossState::Angry:
      return "Angry";
    case ACTBossState::Anxious:
      return "Anxious";
  }
  return "?";
}

}  // namespace wf
