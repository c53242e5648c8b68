// The animator data reader: the bytes as an animator file ("anim/fuzz"), read as the engine
// reads one, then played by an animator through a few frames with every parameter set in turn.
#include <memory>

#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ControllerReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr const char* kPath = "anim/fuzz";

void Play() {
  eng::GameObject& fighter = eng::GameObject::Create("fighter");
  fighter.AddComponent<eng::SpriteRenderer>();
  eng::GameObject::Create("body", &fighter.transform()).AddComponent<eng::SpriteRenderer>();
  auto& animator = fighter.AddComponent<eng::Animator>(kPath);
  fuzz::Frames(2);
  if (!animator.controller()) return;
  int value = 0;
  for (const eng::AnimParam& param : animator.controller()->params) {
    ++value;
    animator.SetTrigger(param.name);
    animator.SetBool(param.name, value % 2 == 1);
    animator.SetInteger(param.name, value % 4);
    fuzz::Frames(3);
  }
  fuzz::Frames(30);
}

}  // namespace

WF_FUZZ_TARGET(animator) {
  fuzz::BeginInput();
  const std::string text = fuzz::Text(data, size);
  bool read = false;
  fuzz::ExpectFaults([&] { read = eng::ControllerReader::ReadText(text, kPath) != nullptr; });
  if (!read) return;
  fuzz::ShipResource(std::string(kPath) + ".xml", data, size);
  eng::AnimatorController::ClearCache();
  Play();
}
