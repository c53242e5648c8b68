#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
class Button;
}  // namespace eng

namespace wf {

// The sound and music switches of the pause panel. Each shows toggle_on or toggle_off by its
// setting and flips it when pressed; the music switch also mutes the level's music (it goes
// on unheard, so switching back resumes where it was).
class UIPauseManager : public eng::Component {
 public:
  static UIPauseManager* Instance() { return instance_.get(); }

  void Awake() override;
  // The switches' pictures and their listeners.
  void Start() override;
  void OnDestroy() override;

  void OnSoundClick();
  void OnMusicClick();

  std::string toggle_on = "Sprites/UI/toggle_on";
  std::string toggle_off = "Sprites/UI/toggle_off";
  eng::Ref<eng::Button> toggle_sound;
  eng::Ref<eng::Button> toggle_music;

 private:
  void ShowSettings();
  void Show(const eng::Ref<eng::Button>& toggle, bool on);

  int soundListener_ = 0;
  int musicListener_ = 0;
  static inline eng::Ref<UIPauseManager> instance_;
};

}  // namespace wf
