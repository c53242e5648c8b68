#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Targets.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RaycastFilter.h"

namespace eng {

class RectTransform;

// Something a canvas draws and the pointer can hit: the base of Image and Text. It has a
// colour (with alpha) and a tint that widgets apply on top of it (a button's pressed shade, a
// toggle's hidden check mark) without touching the colour that code and tweens set.
//
// Canvases draw graphics in hierarchy order (a parent before its children, later siblings on
// top), skipping disabled graphics, inactive objects and elements scaled to zero.
class Graphic : public Component, public ColorTarget, public RaycastFilter {
 public:
  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // Colour times tint, its alpha times the canvas groups' above it: what is drawn.
  Color DrawColor() const;
  // Set by the canvas as it collects the graphics to draw (CanvasGroup).
  void setGroupAlpha(float alpha) { groupAlpha_ = alpha; }

  // Whether the pointer can hit this graphic.
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  // The graphic's own hit filter; by default every point inside its rectangle counts.
  bool IsRaycastLocationValid(Vec2 /*screenPoint*/) const override { return true; }

  RectTransform& rectTransform() const;

  void Awake() override;
  // Draws with the shadow and outline effects of the object first.
  void Render(Renderer& renderer);
  // Draws the graphic moved by `offset` canvas pixels (in its own space): in its draw colour
  // when `effectColor` is null, else all in that colour (a shadow or outline pass).
  virtual void DrawContent(Renderer& renderer, Vec2 offset, const Color* effectColor) = 0;

  // Where the element sits on the screen: its pivot in view pixels, its world scale and its
  // turn in degrees clockwise on the screen.
  struct Placement {
    Vec2 pivotView;
    Vec2 scale{1, 1};
    float angle = 0;
  };
  Placement CurrentPlacement() const;

  // A rectangle of the element's own space (y up, relative to the pivot) in view pixels, with
  // whether a negative scale mirrors it; `pivot` is the element's pivot relative to the
  // result's top-left corner (the point the renderer turns about).
  struct ViewQuad {
    ViewRect rect;
    bool flipX = false;
    bool flipY = false;
    Vec2 pivot;
    SDL_RendererFlip flip() const {
      return static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                           (flipY ? SDL_FLIP_VERTICAL : 0));
    }
  };
  static ViewQuad ToView(const Placement& placement, float x, float y, float width, float height);
  // A point of the element's own space in view pixels (rotation included).
  static Vec2 ToViewPoint(const Placement& placement, Vec2 local);

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  float groupAlpha_ = 1;
  bool raycastTarget_ = true;
};

}  // namespace eng
