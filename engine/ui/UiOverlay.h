#pragma once

#include <cstdint>

namespace eng {

class Renderer;

// The renderer's overlay pass that draws the UI over the world: every root canvas in sorting
// order, then the immediate-mode labels of the frame on top. Registered once per renderer;
// canvases, labels and the event system make sure it is, so a renderer created late (or a
// new one in a test) picks the UI up.
class UiOverlay {
 public:
  static constexpr int kOrder = 100;

  static void Ensure();
  static void DrawAll(Renderer& renderer);

 private:
  static inline uint64_t registeredRenderer_ = 0;
};

}  // namespace eng
