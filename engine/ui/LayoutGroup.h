#pragma once

#include "engine/core/Component.h"

namespace eng {

// Lines up the active children of a UI element one after another, top to bottom (Vertical)
// or left to right (Horizontal), each centred across the line: the lists of a screen whose
// entries are added at run time. Every frame (LateUpdate, so also while the time scale is 0)
// each child's local position is set from the element's rectangle, the padding, the spacing and
// the children's own sizes and scales; an entry added this frame shows in its place at once.
class LayoutGroup : public Component {
 public:
  enum class Axis { Vertical, Horizontal };

  explicit LayoutGroup(Axis axis = Axis::Vertical, float spacing = 0, float padding = 0)
      : axis_(axis), spacing_(spacing), padding_(padding) {}

  Axis axis() const { return axis_; }
  float spacing() const { return spacing_; }
  void setSpacing(float spacing) { spacing_ = spacing; }
  // From the start edge (the top, or the left) to the first child.
  float padding() const { return padding_; }
  void setPadding(float padding) { padding_ = padding; }

  // Places the children now.
  void Arrange();
  void LateUpdate() override { Arrange(); }

 private:
  Axis axis_;
  float spacing_;
  float padding_;
};

}  // namespace eng
