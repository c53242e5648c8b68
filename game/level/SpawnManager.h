#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class ObjectPool;
}

namespace wf {

// The level's front to the scene's object pool, through which the item drops are created. The
// instances are never handed back: the items remove themselves by destruction.
class SpawnManager : public eng::Component {
 public:
  // The spawner set by InitInstance; nullptr when there is none.
  static SpawnManager* Instance();

  // Takes the role at creation too, so a scene without the level controller can spawn.
  void Awake() override;
  // Becomes the spawner, replacing any earlier one.
  void InitInstance();

  // An active instance of the template from the pool, at the position with the Euler rotation.
  // Without a pool, or for an unknown template, a Fault.
  eng::GameObject& SpawnOne(const std::string& templatePath, eng::Vec3 position,
                            eng::Vec3 rotation);
  // The same at the template's own place: templates are built at the origin.
  eng::GameObject& SpawnOne(const std::string& templatePath);

  eng::Ref<eng::ObjectPool> myPool;  // set in the scene

 private:
  static inline eng::Ref<SpawnManager> _Instance;
};

}  // namespace wf
