#pragma once

#include "engine/core/Component.h"
#include "game/actors/Multicast.h"

namespace wf {

class Actor;

// A trigger that reports the fighter behind a collider of one kind it touches, and fires an
// event bound by the scene.
class ColliderCallBack : public eng::Component {
 public:
  enum class ColliderObject { Hreo = 0, HeroPick = 1, Enemy = 2 };

  void OnTriggerEnter2D(eng::Collider2D& col) override;

  int AddCallBackEventHandle(Multicast<Actor&>::Handler handler) {
    return CallBackEventHandle.Subscribe(std::move(handler));
  }
  void RemoveCallBackEventHandle(int token) { CallBackEventHandle.Unsubscribe(token); }

  ColliderObject colliderType = ColliderObject::HeroPick;
  Multicast<Actor&> CallBackEventHandle;
  Multicast<> OnComepele;  // bound by the scene or template

 private:
  static std::string TagOf(ColliderObject kind);
};

}  // namespace wf
