#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace wf {

// Where the touch-layout editor writes the controls' names, in canvas units from the
// bottom-left. Each name goes just outside its own control: below it, else beside it (towards
// the screen's middle first), above it, or on a slant between, whichever spot first lies on the
// screen clear of every control's picture, of the ring round the chosen one, of the names
// written before it and of the HP bar and the toolbar; a line further out when none close by is.
class LayoutEditorNames {
 public:
  // An oval (a round picture, the ring) or a box (the quick slots' row, the toolbar, a name).
  struct Shape {
    eng::Vec2 centre;
    eng::Vec2 half;
    bool oval = false;
  };

  explicit LayoutEditorNames(eng::Vec2 screen) : screen_(screen) {}

  // What a control shows (its picture, and its ring when chosen), in the order of the controls;
  // the first shape's centre is the control's.
  void AddControl(std::vector<Shape> shapes);
  // Ground no name should cover.
  void AddKeepOut(Shape box);
  // Whether a control's picture or ring lies over the box.
  bool Covered(const Shape& box) const;

  // The box for the words of control `index`'s name (`size` canvas units), kept clear by the
  // names written after it. Where no spot is clear: the least crowded one, or none when the
  // name may give way (the chosen control's, which the toolbar names too).
  std::optional<Shape> Write(std::size_t index, eng::Vec2 size, bool mayGiveWay);

 private:
  // What is wrong with a spot, worst first; a spot with none is taken as soon as it is met.
  struct Faults {
    bool offScreen = false;
    bool crowdsName = false;
    bool overControl = false;  // on a control's picture or ring
    bool nearControl = false;  // closer to one than a name keeps
    bool overKeepOut = false;
    auto operator<=>(const Faults&) const = default;
    bool any() const {
      return offScreen || crowdsName || overControl || nearControl || overKeepOut;
    }
  };

  Faults FaultsOf(std::size_t index, const Shape& box) const;
  // The name's box nearest the control along `direction` that keeps its gap from the control.
  Shape SpotAlong(std::size_t index, eng::Vec2 direction, eng::Vec2 size) const;
  // The sideways move that keeps a name clear of the first written one it crowds, if small.
  std::optional<float> Aside(const Shape& box) const;

  eng::Vec2 screen_;
  std::vector<std::vector<Shape>> controls_;
  std::vector<Shape> keepOut_;
  std::vector<Shape> written_;
};

}  // namespace wf
