#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace wf {

// The base of a screen that the scene holds once: its instance is looked up in the scene on
// first use (and again once the one found has been destroyed with its scene).
//
//   class UIGameReslut : public MySingleLeton<UIGameReslut> { ... };
//   if (UIGameReslut* screen = UIGameReslut::Instance()) screen->OnRelut();
template <class T>
class MySingleLeton : public eng::Component {
 public:
  // The screen of the scene; nullptr when the scene has none.
  static T* Instance() {
    if (!instance_) instance_ = eng::World::Instance().FindObjectOfType<T>(true);
    return instance_.get();
  }

 private:
  static inline eng::Ref<T> instance_;
};

}  // namespace wf
