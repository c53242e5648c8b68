#include "game/actors/CheckOrderWithOther.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace wf {

void CheckOrderWithOther::Awake() {
  spriterenderer = gameObject().GetComponent<eng::SpriteRenderer>();
}

void CheckOrderWithOther::Sort(eng::Collider2D& col) {
  float visitorY = col.gameObject().transform().position().y;
  float footY = transform().position().y + centerOffset.y;
  // A missing renderer is a content error the engine reports with this component's name.
  spriterenderer->setSortingLayerName(visitorY <= footY ? BackGround : ForeGround);
}

}  // namespace wf
