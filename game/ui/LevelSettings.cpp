// What the settings do in a level, once the level controller exists: its music and effect
// channels follow the music and sound switches, the level pauses when the window loses the
// focus, and the stick's thumb lights up while a finger holds it.

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/VirtualJoystick.h"
#include "game/common/PlayEffectSound.h"
#include "game/common/PlayParts.h"
#include "game/hero/PlayJoystick.h"
#include "game/level/GameManager.h"
#include "game/ui/FocusPause.h"
#include "game/ui/OnJoystickDrag.h"

namespace wf {
namespace {

// The held stick's thumb grows a little and lights up, and its base glows warm. The base keeps
// its size: it is the stick's reach.
constexpr float kHeldThumb = 74;

void FollowSwitches(GameManager& level) {
  if (eng::AudioSource* music = level._bgmSource.get()) {
    PlayEffectSound::Attach(*music, AudioType::Music);
  }
  if (eng::AudioSource* effects = level._soundSource.get()) {
    PlayEffectSound::Attach(*effects, AudioType::Sound);
  }
}

void LookWhileHeld() {
  PlayJoystick* stick = eng::World::Instance().FindObjectOfType<PlayJoystick>(true);
  if (!stick || !stick->gameObject().GetComponent<eng::VirtualJoystick>()) return;
  auto& look = stick->gameObject().AddComponent<OnJoystickDrag>();
  look.BackGroundSizeOnDrag = look.orignalBackGroundSize;
  look.ThumbSizeOnDrag = kHeldThumb;
}

void BuildLevelSettings() {
  if (GameManager* level = GameManager::Instance()) FollowSwitches(*level);
  eng::GameObject::Create("FocusPause").AddComponent<FocusPause>();
  LookWhileHeld();
}

const bool registered =
    PlayParts::Register(PlayPart::LevelSettings, "level settings", BuildLevelSettings);

}  // namespace
}  // namespace wf
