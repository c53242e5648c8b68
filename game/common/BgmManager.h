#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace wf {

// The background-music keeper: an object that survives scene loads unless another object named
// "BGMManager" already exists (the main menu makes one named so on every visit, so the first
// survives and the later ones go with their menu). A level start destroys all keepers but the
// newest.
class BgmManager : public eng::Component {
 public:
  static constexpr const char* kSurvivorName = "BGMManager";

  static BgmManager* Instance() { return instance_.get(); }

  void Awake() override;

  // Clip paths kept with the keeper; the game's code does not play them.
  std::vector<std::string> bgmClips;
  std::string menuMusic;
  std::string winMusic;
  std::string loseMusic;

 private:
  static inline eng::Ref<BgmManager> instance_;
};

}  // namespace wf
