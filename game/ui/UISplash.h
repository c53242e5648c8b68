#pragma once

#include "engine/core/Component.h"

namespace wf {

// The splash screen: `time` seconds after it first starts, it loads the next scene in the
// background (the main menu, or the download screen when the game has one).
class UISplash : public eng::Component {
 public:
  static constexpr const char* kOpenNext = "OpenNext";

  void Awake() override;
  void Start() override;

  float time = 4;
  int nextScene = 0;

 private:
  void OpenNext();
};

}  // namespace wf
