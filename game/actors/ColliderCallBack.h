#pragma once

#include "engine/core/Component.h"
#include "engine/core/Multicast.h"

namespace wf {

class Actor;

// A trigger that reports the fighter behind a collider of one kind it touches, and fires an
// event bound by the scene.
class ColliderCallBack : public eng::Component {
 public:
  enum class ColliderObject { Hreo = 0, HeroPick = 1, Enemy = 2 };

  void OnTriggerEnter2D(eng::Collider2D& col) override;

  // The subscriber keeps the subscription; dropping it (or RemoveCallBackEventHandle)
  // unsubscribes.
  eng::Subscription AddCallBackEventHandle(eng::Multicast<Actor&>::Handler handler) {
    return CallBackEventHandle.Subscribe(std::move(handler));
  }
  static void RemoveCallBackEventHandle(eng::Subscription& subscription) { subscription.Reset(); }

  ColliderObject colliderType = ColliderObject::HeroPick;
  eng::Multicast<Actor&> CallBackEventHandle;
  eng::Multicast<> OnComepele;  // bound by the template (Bind) or subscribed

 private:
  static std::string TagOf(ColliderObject kind);
};

}  // namespace wf
