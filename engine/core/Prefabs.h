#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

// Object templates by resource path ("Prefabs/Role/Hero"). A template is a builder function
// that fills a fresh root object with children and components; each folder of the game
// registers its own templates from a static initialiser:
//
//   static const bool registered = eng::Prefabs::Register("Prefabs/Role/Hero", BuildHero);
class Prefabs {
 public:
  using Builder = std::function<void(GameObject& root)>;

  static bool Register(const std::string& path, Builder builder);
  static bool Exists(const std::string& path);
  static std::vector<std::string> Paths();

  // Builds a copy of the template at a world position and Euler rotation, under parent if
  // given. The whole template exists before any of its components' Awake runs. An unknown path
  // is a Fault.
  static GameObject& Instantiate(const std::string& path, Vec3 position = {}, Vec3 euler = {},
                                 Transform* parent = nullptr);
  // Builds a copy of a builder not registered under a path (tests, one-off objects).
  static GameObject& Build(const std::string& name, const Builder& builder, Vec3 position = {},
                           Vec3 euler = {}, Transform* parent = nullptr);
};

}  // namespace eng
