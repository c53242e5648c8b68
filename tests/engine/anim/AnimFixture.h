#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/core/Targets.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace animtest {

// Stands in for the sprite renderer: remembers every sprite it was told to show.
class FakeSprite : public eng::Component, public eng::SpriteTarget {
 public:
  void SetSpriteName(const std::string& name) override {
    name_ = name;
    shown.push_back(name);
  }
  const std::string& GetSpriteName() const override { return name_; }
  std::vector<std::string> shown;

 private:
  std::string name_;
};

// Receives the test clips' events and writes each down as "Method:arg".
class Recorder : public eng::Component {
 public:
  Recorder() {
    RegisterMethod("Beat", [this](int i) { Note("Beat:" + std::to_string(i)); });
    RegisterMethod("Note", [this](const std::string& s) { Note("Note:" + s); });
    RegisterMethod("Amount", [this](float f) { Note("Amount:" + std::to_string(f)); });
    RegisterMethod("Hit", [this](int i) { Note("Hit:" + std::to_string(i)); });
    RegisterMethod("ResetAttack", [this] {
      Note("ResetAttack");
      gameObject().GetComponent<eng::Animator>()->SetInteger("atk", 0);
    });
  }
  void Note(std::string what) { calls.push_back(std::move(what)); }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& c : calls) n += c == what ? 1 : 0;
    return n;
  }
  std::vector<std::string> calls;
};

// A clean world and a fresh controller cache for each test, the tests' own controllers as the
// resources (tests/engine/anim/resources: "anim/test_fighter" ...), and a way to build an
// animated fighter: a root with the animator and a recorder, a "body" child with the sprite and
// an inactive "ghost" child that clips may switch on.
class AnimFixture : public test::WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    eng::Resources::SetRoot(test::SourcePath("engine/anim/resources"));
    eng::AnimatorController::ClearCache();
  }
  void TearDown() override {
    eng::AnimatorController::ClearCache();
    eng::Resources::SetRoot(eng::Resources::BesideExecutable());
    WorldFixture::TearDown();
  }

  eng::Animator& Make(const std::string& controller) {
    eng::GameObject& root = eng::Prefabs::Build("fighter", [&](eng::GameObject& r) {
      eng::GameObject::Create("body", &r.transform()).AddComponent<FakeSprite>();
      eng::GameObject::Create("ghost", &r.transform()).SetActive(false);
      r.AddComponent<Recorder>();
      r.AddComponent<eng::Animator>(controller);
    });
    return *root.GetComponent<eng::Animator>();
  }
  static Recorder& RecorderOf(eng::Animator& a) { return *a.gameObject().GetComponent<Recorder>(); }
  static FakeSprite& SpriteOf(eng::Animator& a) {
    return *a.transform().Find("body")->gameObject().GetComponent<FakeSprite>();
  }
};

}  // namespace animtest
