#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioClip;
}

namespace wf {

// The warning that flashes over the play screen with its drum and gongs when a level boss is
// first shown. The warning child plays its own flashes when switched on and ends unseen.
class BossWarn : public eng::Component {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI/BossWarn";
  static constexpr const char* kWarnChild = "bossWarn";
  static constexpr const char* kSound = "Sound/warning";

  static BossWarn* Instance() { return _Instance.get(); }

  void Awake() override;
  void ShowWarn();

  eng::ObjectRef bossWarn;
  std::shared_ptr<eng::AudioClip> sound_bossWarn;

 private:
  static inline eng::Ref<BossWarn> _Instance;
};

}  // namespace wf
