#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"

// Until the game's own screens exist, each scene id opens an empty scene holding one object
// named after it, so scene changes can already be followed in the event log.
namespace {

void Placeholder(const char* name) {
  eng::GameObject::Create(name);
}

const bool registered = [] {
  eng::Scenes::Register(0, "menu", [] { Placeholder("MainMenu"); });
  eng::Scenes::Register(1, "select", [] { Placeholder("LevelSelect"); });
  eng::Scenes::Register(2, "loading", [] { Placeholder("Loading"); });
  eng::Scenes::Register(3, "play", [] { Placeholder("Play"); });
  return true;
}();

}  // namespace
