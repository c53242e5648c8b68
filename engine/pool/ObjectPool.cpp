/*
 * Reuses prefab instances through one list per path, where a kept flag tells the idle ones from
 * those in use. Spawn takes the first kept instance or builds a new one, and Despawn flags it
 * again and switches it off. Entries whose object was destroyed elsewhere are purged only when
 * Spawn or Preload next asks for that path, so the counts filter them out themselves.
 */
#include "engine/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"

namespace eng {

std::vector<ObjectPool::Instance>& ObjectPool::InstancesOf(const std::string& path) {
  auto& list = instances_[path];
  std::erase_if(list, [](const Instance& i) { return !i.object || i.object->destroyRequested(); });
  return list;
}

GameObject& ObjectPool::Spawn(const std::string& path, Vec3 position, Vec3 euler) {
  auto& list = InstancesOf(path);
  for (Instance& instance : list) {
    if (!instance.kept) continue;
    GameObject& object = *instance.object;
    // Claimed before SetActive, whose callbacks could otherwise spawn from this pool and be given
    // the same object. The transform is set first too, so OnEnable already sees the new place.
    instance.kept = false;
    object.transform().setPosition(position);
    object.transform().setEulerAngles(euler);
    object.SetActive(true);
    return object;
  }
  GameObject& object = Prefabs::Instantiate(path, position, euler);
  list.push_back({&object, false});
  return object;
}

bool ObjectPool::Despawn(GameObject& object) {
  Instance* instance = Find(object);
  if (!instance) {
    log::Error("object '" + object.name() + "' was not spawned by the pool on '" +
               gameObject().name() + "'");
    return false;
  }
  // Handing the same instance back twice is harmless: the second call changes nothing and still
  // returns true.
  if (instance->kept) return true;
  instance->kept = true;
  object.SetActive(false);
  return true;
}

// Preloaded instances are built active and switched off at once, so they wake when built.
void ObjectPool::Preload(const std::string& path, int count) {
  // Adds to whatever is already kept: preloading 5 twice leaves 10. A count of zero or below
  // builds nothing.
  auto& list = InstancesOf(path);
  for (int i = 0; i < count; ++i) {
    GameObject& object = Prefabs::Instantiate(path);
    object.SetActive(false);
    list.push_back({&object, true});
  }
}

// Compares addresses across all paths. The result points into a vector, so it must not be used
// after that list grows or is purged.
ObjectPool::Instance* ObjectPool::Find(const GameObject& object) {
  for (auto& [path, list] : instances_) {
    for (Instance& instance : list) {
      if (instance.object == &object) return &instance;
    }
  }
  return nullptr;
}

bool ObjectPool::Owns(const GameObject& object) const {
  for (const auto& [path, list] : instances_) {
    for (const Instance& instance : list) {
      if (instance.object == &object) return true;
    }
  }
  return false;
}

int ObjectPool::CountInUse(const std::string& path) const {
  // Looked up with find, since operator[] would add an empty list for an unknown path.
  auto it = instances_.find(path);
  if (it == instances_.end()) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](const auto& i) {
    return i.object && !i.object->destroyRequested() && !i.kept;
  }));
}

int ObjectPool::CountKept(const std::string& path) const {
  auto it = instances_.find(path);
  if (it == instances_.end()) return 0;
  return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](const auto& i) {
    return i.object && !i.object->destroyRequested() && i.kept;
  }));
}

void ObjectPool::OnDestroy() {
  for (auto& [path, list] : instances_) {
    for (Instance& instance : list) {
      if (instance.kept && instance.object) gameObject().world().Destroy(*instance.object);
    }
  }
  instances_.clear();
}

}  // namespace eng
