/*
 * Supplies what the tween tests share: a fake image to animate, short readers for local x and y,
 * and access to the engine's tween registry. TweenFixture builds on WorldFixture, whose frame
 * stepping and log checks drive the tests.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Targets.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "support/WorldFixture.h"

namespace tweentest {

// Stands in for an image: a colour and a fill amount.
class FakeImage : public eng::Component, public eng::ColorTarget, public eng::FillTarget {
 public:
  eng::Color GetColor() const override { return color; }
  void SetColor(eng::Color c) override { color = c; }
  float GetFillAmount() const override { return fill; }
  void SetFillAmount(float f) override { fill = f; }
  eng::Color color = eng::Color::White();
  float fill = 1;
};

using T = eng::TweenShortcuts;

class TweenFixture : public test::WorldFixture {
 protected:
  eng::GameObject& Object(const char* name = "o") { return eng::GameObject::Create(name); }
  static float X(eng::GameObject& o) { return o.transform().localPosition().x; }
  static float Y(eng::GameObject& o) { return o.transform().localPosition().y; }
  // The registry is a single instance, so its count covers the tweens of all objects in a test.
  eng::Tweens& tweens() { return eng::Tweens::Instance(); }
};

}  // namespace tweentest
