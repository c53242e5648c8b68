/*
 * Builds the backdrop, headings and buttons by letting SceneUi create and place the objects, then
 * adding the dimming or the ink outline on top. Nothing is stored here: a call makes new objects
 * under the parent it is given and hands back a reference for the caller to adjust. Heading and
 * Button both end in Ink, and Button first shrinks its caption to the width it has.
 */
#include "game/ui/MenuWidgets.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"

namespace wf {
namespace {

constexpr const char* kButtonSprite = "Sprites/UI/button";
constexpr float kCaptionShare = 0.42f;  // caption font size as a share of the button's height
constexpr float kCaptionMargin = 30;    // canvas pixels kept clear of the caption, both sides
constexpr int kSmallestCaption = 10;

// Smaller type until the text fits the width.
void FitWidth(eng::Text& text, float width) {
  // The smallest size wins over the width: a caption still too wide at 10 stays at 10 and runs
  // into the margin.
  while (text.fontSize() > kSmallestCaption && text.PreferredSize().x > width) {
    text.setFontSize(text.fontSize() - 1);
  }
}

}  // namespace

void MenuWidgets::Backdrop(eng::Transform& ui, float dim) {
  SceneUi::Picture("backdrop", ui, {{0.5f, 0.5f}, {}, {854, 480}}, kBackdrop);
  // A `dim` of zero or less creates no dimmer object at all.
  if (dim > 0) SceneUi::Backdrop("dimmer", ui, {0.05f, 0.03f, 0.03f, dim});
}

void MenuWidgets::Ink(eng::Text& text, float width) {
  // A new outline is added on each call, so call this once per text.
  auto& outline = text.gameObject().AddComponent<eng::Outline>();
  outline.setEffectColor(kInk);
  outline.setEffectDistance({width, -width});
}

eng::Text& MenuWidgets::Heading(const std::string& name, eng::Transform& parent,
                                const SceneUi::Place& place, const std::string& text, int fontSize,
                                eng::TextAnchor alignment, eng::Color color) {
  eng::Text& label = SceneUi::Label(name, parent, place, text, fontSize, alignment, color);
  Ink(label);
  return label;
}

eng::Button& MenuWidgets::Button(const std::string& name, eng::Transform& parent,
                                 const SceneUi::Place& place, const std::string& caption,
                                 std::function<void()> onClick) {
  // The button gets an empty caption of its own because the label below needs fitting and an
  // outline. A 220 by 64 button starts its caption at 26 (26.88 cut to a whole number) and fits it
  // into 190.
  eng::Button& button = SceneUi::Button(name, parent, place, kButtonSprite, "", std::move(onClick));
  eng::Text& text = SceneUi::Label(
      "caption", button.transform(), {{0.5f, 0.5f}, {0, 2}, place.size}, caption,
      static_cast<int>(place.size.y * kCaptionShare), eng::TextAnchor::MiddleCenter, kCream);
  // Wrapping goes off before the measuring, so that FitWidth compares the width of the caption on
  // one line.
  text.setWrap(false);
  FitWidth(text, place.size.x - kCaptionMargin);
  Ink(text, 1.5f);
  return button;
}

eng::Button& MenuWidgets::IconButton(const std::string& name, eng::Transform& parent,
                                     const SceneUi::Place& place, const std::string& sprite,
                                     std::function<void()> onClick) {
  return SceneUi::Button(name, parent, place, sprite, "", std::move(onClick));
}

}  // namespace wf
