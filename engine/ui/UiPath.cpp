/*
 * Resolves a path to an object, checks that it has a rectangle not scaled to nothing, and carries
 * the centre from local through screen to view coordinates; the first failed check supplies the
 * reason.
 */
#include "engine/ui/UiPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {
namespace {

std::optional<Vec2> Refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> UiPath::Centre(std::string_view path, std::string* why) {
  GameObject* object = GameObject::Find(path);
  if (!object) return Refuse(why, "no shown object at this path");
  auto* rect = object->GetComponent<RectTransform>();
  if (!rect) return Refuse(why, "the object at this path is no UI element");
  if (rect->IsCollapsed()) return Refuse(why, "the object at this path is scaled to nothing");
  // The centre is local to the element, so it has to go through the transform before the view
  // conversion.
  Vec2 local = rect->rect().center();
  Vec3 screen = rect->transform().TransformPoint({local.x, local.y, 0});
  return RectTransformUtility::ScreenPointToNormalisedView(screen.xy());
}

}  // namespace eng
