#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

namespace wf {

// Puts a scenery sprite behind whoever walks in front of it (at or below its foot line) and in
// front of whoever passes behind it, by switching its sorting layer while something touches its
// trigger.
class CheckOrderWithOther : public eng::Component {
 public:
  void Awake() override;
  void OnTriggerEnter2D(eng::Collider2D& col) override { Sort(col); }
  void OnTriggerStay2D(eng::Collider2D& col) override { Sort(col); }

  eng::Ref<eng::SpriteRenderer> spriterenderer;
  std::string BackGround = "BackGround";
  std::string ForeGround = "ForeGround";
  eng::Vec2 centerOffset;  // only y counts: the foot line relative to the object

 private:
  void Sort(eng::Collider2D& col);
};

}  // namespace wf
