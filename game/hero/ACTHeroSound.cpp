/*
 * Fills the hero's sound slots by loading clips from fixed resource paths; the footsteps and heavy
 * hits become lists, the rest single clips.
 */
#include "game/hero/ACTHeroSound.h"

#include <string>

#include "engine/audio/AudioClip.h"

namespace wf {
namespace {

// Numbers run from 0 to count - 1, so a count of 4 tries foot_0 to foot_3. A clip that fails to
// load is skipped, which shortens the list and shifts later clips down.
std::vector<ActorSound::Clip> LoadNumbered(const std::string& prefix, int count) {
  std::vector<ActorSound::Clip> clips;
  for (int i = 0; i < count; ++i) {
    if (auto clip = eng::AudioClip::Load(prefix + std::to_string(i))) clips.push_back(clip);
  }
  return clips;
}

}  // namespace

void ACTHeroSound::UseDefaultClips() {
  steps = LoadNumbered("Sound/foot_", 4);
  normalAtk = eng::AudioClip::Load("Sound/whoosh_0");
  bigAtk = LoadNumbered("Sound/bighit_", 2);
  hitOn = eng::AudioClip::Load("Sound/hit_0");
  skill1_air = eng::AudioClip::Load("Sound/skill_2001");
  skill2_air = eng::AudioClip::Load("Sound/skill_2002");
  skill2_feng = eng::AudioClip::Load("Sound/whoosh_2");
  skill3_air = eng::AudioClip::Load("Sound/skill_2003");
  skill3_feng = eng::AudioClip::Load("Sound/whoosh_1");
  damage = eng::AudioClip::Load("Sound/hurt_0");
  bigDamage = eng::AudioClip::Load("Sound/hurt_1");
}

}  // namespace wf
