/*
 * Creates the gallery's plain widgets from rectangles. Picture() and Label() add their component
 * to the object made by Box(), and Fitted() only works out a smaller rectangle before handing over
 * to Picture(). ShrinkToFit() works on a finished label.
 */
#include "game/scenes/gallery/GalleryLayout.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace wf {

eng::GameObject& GalleryLayout::Box(const std::string& name, eng::Transform& parent,
                                    const eng::ViewRect& rect) {
  eng::GameObject& box = eng::GameObject::Create(name, &parent);
  // {0, 1} is the top-left corner where y runs up, so y changes sign: a rectangle at y 26 is
  // placed at -26.
  eng::RectTransform::Of(box).Place({0, 1}, {rect.x, -rect.y}, {rect.w, rect.h}, {0, 1});
  return box;
}

eng::Image& GalleryLayout::Picture(const std::string& name, eng::Transform& parent,
                                   const eng::ViewRect& rect, const std::string& sprite,
                                   eng::Color color) {
  eng::Image& image = Box(name, parent, rect).AddComponent<eng::Image>(sprite);
  image.SetColor(color);
  image.setRaycastTarget(false);
  return image;
}

eng::Image& GalleryLayout::Fitted(const std::string& name, eng::Transform& parent,
                                  const eng::ViewRect& rect, const std::string& sprite) {
  eng::ViewRect fit = rect;
  eng::Renderer* renderer = eng::Renderer::Current();
  // If the sprite cannot be looked up, the picture keeps the full rectangle. Otherwise a 50 x 50
  // sprite in a 100 x 60 rectangle is scaled by min(2, 1.2) to 60 x 60 and starts 20 pixels in.
  if (const eng::Sprite* s = renderer ? renderer->GetSprite(sprite) : nullptr) {
    float scale = std::min(rect.w / s->width, rect.h / s->height);
    fit.w = s->width * scale;
    fit.h = s->height * scale;
    fit.x = rect.x + (rect.w - fit.w) / 2;
    fit.y = rect.y + (rect.h - fit.h) / 2;
  }
  return Picture(name, parent, fit, sprite);
}

eng::Text& GalleryLayout::Label(const std::string& name, eng::Transform& parent,
                                const eng::ViewRect& rect, const std::string& text, int size,
                                eng::TextAnchor alignment, eng::Color color) {
  eng::Text& label = Box(name, parent, rect).AddComponent<eng::Text>(text);
  label.setFontSize(size);
  label.setAlignment(alignment);
  label.SetColor(color);
  label.setWrap(false);
  label.setRaycastTarget(false);
  return label;
}

void GalleryLayout::ShrinkToFit(eng::Text& text, float width, int minSize) {
  // The size is tested first, so a text may stay too wide at minSize: from 9 down to 6, it is
  // measured at 9, 8 and 7 only.
  while (text.fontSize() > minSize && text.PreferredSize().x > width) {
    text.setFontSize(text.fontSize() - 1);
  }
}

}  // namespace wf
