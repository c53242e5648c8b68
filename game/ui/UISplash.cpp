/*
 * Opens the next scene through a named, delayed call: Awake registers the name that Start
 * schedules.
 */
#include "game/ui/UISplash.h"

#include "engine/core/Scenes.h"

namespace wf {

void UISplash::Awake() {
  RegisterMethod(kOpenNext, [this] { OpenNext(); });
}

void UISplash::Start() {
  Invoke(kOpenNext, time);
}

void UISplash::OpenNext() {
  eng::Scenes::LoadAsync(nextScene);
}

}  // namespace wf
