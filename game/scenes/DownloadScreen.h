#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class Transform;
}

namespace wf {

// The parts the two download screens share: the menu's backdrop, the dark band at the bottom
// for the progress, and a dialog with a message and two buttons, hidden until needed.
class DownloadScreen {
 public:
  struct Choice {
    std::string name;  // of the button object ("btn_retry")
    std::string caption;
    std::function<void()> onClick;
  };

  static constexpr eng::Color kInk{0.98f, 0.92f, 0.76f, 1};
  static constexpr eng::Color kHintInk{0.93f, 0.88f, 0.78f, 1};
  static constexpr int kCounterSize = 18;

  // The canvas's UI layer with the backdrop; the band with its bar, texts and hint goes on it.
  static eng::Transform& Screen();
  // The band along the bottom (854 x 130).
  static eng::Transform& Band(eng::Transform& ui);
  // A label over the bar: the left one for the counter, the right one for the percentage.
  static eng::GameObject& CounterLabel(eng::Transform& band, const std::string& name, bool left);
  // The dialog "dialog" over the whole screen, inactive.
  static eng::GameObject& Dialog(eng::Transform& ui, const std::string& title,
                                 const std::string& message, Choice left, Choice right);
};

}  // namespace wf
