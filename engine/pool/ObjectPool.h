#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

// Hands out instances of object templates (resource paths of eng::Prefabs) and takes them back.
// An instance handed back with Despawn is deactivated and kept; the next Spawn of its template
// puts it at the asked place and activates it again (its components see OnEnable, not Awake or
// Start). Instances the game destroys instead are simply forgotten. Spawned instances sit at
// the scene's root. When the pool goes, the instances it keeps go with it; those in use stay.
class ObjectPool : public Component {
 public:
  // An unknown template is a Fault.
  GameObject& Spawn(const std::string& path, Vec3 position, Vec3 euler = {});
  // Keeps an instance for reuse; false (with a logged error) for one this pool did not spawn.
  bool Despawn(GameObject& instance);
  // Builds kept instances ahead of need, so the first spawns build nothing.
  void Preload(const std::string& path, int count);

  bool Owns(const GameObject& instance) const;
  int CountInUse(const std::string& path) const;
  int CountKept(const std::string& path) const;

  void OnDestroy() override;

 private:
  struct Instance {
    ObjectRef object;
    bool kept = false;
  };
  std::vector<Instance>& InstancesOf(const std::string& path);
  Instance* Find(const GameObject& object);

  std::unordered_map<std::string, std::vector<Instance>> instances_;
};

}  // namespace eng
