#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class Renderer;

// The renderer's overlay pass that draws the UI over the world: every root canvas in sorting
// order, then the immediate-mode labels of the frame on top. Registered once per renderer;
// canvases, labels and the event system make sure it is, so a renderer created late (or a
// new one in a test) picks the UI up, and an older renderer that becomes current again (a
// newer one was destroyed) does not get a second pass.
class UiOverlay {
 public:
  static constexpr int kOrder = 100;

  static void Ensure();
  static void DrawAll(Renderer& renderer);

 private:
  // Ids of the renderers given the pass; ids are never reused, so a gone renderer's id is
  // harmless.
  static inline std::vector<uint64_t> registered_;
};

}  // namespace eng
