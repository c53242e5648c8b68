#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// A background scene load: progress rises towards 0.9 while the scene is prepared and stops
// there until activation is allowed; the scene then replaces the current one at the end of that
// frame, progress reaches 1 and the operation is done.
struct SceneLoad {
  int sceneId = -1;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

// Scenes by id, each built by a registered builder function. Loads take effect after the
// current frame: every object not kept through loads is destroyed, then the builder runs.
class Scenes {
 public:
  using Builder = std::function<void()>;

  static bool Register(int id, const std::string& name, Builder builder);
  // A builder that adds to the scene of that id after its own builder ran, so a subsystem can
  // put its part into a scene that another one builds (registered from static initialisers too,
  // before or after the scene itself).
  static bool Extend(int id, Builder more);
  static bool Exists(int id);
  // The id of a scene by its name or its number as text; -1 when there is none.
  static int IdOf(const std::string& nameOrId);
  static std::string NameOf(int id);

  // Replaces the scene at the end of this frame. An unknown id is a Fault.
  static void Load(int id);
  static std::shared_ptr<SceneLoad> LoadAsync(int id);
  static int ActiveSceneId() { return activeId_; }
  static std::string ActiveSceneName() { return NameOf(activeId_); }
  // Rises as each scene starts to be built (before its builder runs), so caches of what a
  // scene uses can tell that the scene they served has gone.
  static std::uint64_t Activations() { return activations_; }

  // Connects the scene manager to the world's frame loop; the program and tests call it once.
  static void Install();
  // Forgets the active scene and any pending load (tests).
  static void Reset();

 private:
  static void EndOfFrame();
  static void Activate(int id);

  static inline int activeId_ = -1;
  static inline std::uint64_t activations_ = 0;
  static inline int pendingId_ = -1;
  static inline std::vector<std::shared_ptr<SceneLoad>> loads_;
};

}  // namespace eng
