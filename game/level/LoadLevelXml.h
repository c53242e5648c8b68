#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace wf {

// Places a level's decoration and props, read from the built-in layout document "level" + N,
// as children of the map. Each child element of the root GameObjects places "Prefabs/" + its
// name attribute with its transform and, when it names a sorting layer, its sprite sorting.
class LoadLevelXml : public eng::Component {
 public:
  static constexpr const char* kPrefabFolder = "Prefabs/";

  // Takes the current level.
  void Start() override;

  // Places the layout of level curLevelId. A missing template, a child that is not an element
  // or a number that does not parse is a fault that abandons the rest of the layout.
  void LoadXML();

  int curLevelId = 0;
  std::shared_ptr<pugi::xml_document> xmlDoc;

 private:
  struct Placement {
    std::string path;
    eng::Vec3 position;
    eng::Vec3 rotation;
    eng::Vec3 scale;
    std::string sortingLayer;
    int order = 0;
  };

  static Placement ReadPlacement(const pugi::xml_node& element);
  static void ReadTransform(const pugi::xml_node& transform, Placement& placement);
  static void ReadSorting(const pugi::xml_node& spriteRenderer, Placement& placement);
  static eng::Vec3 ReadVector(const pugi::xml_node& vector);
  static void Place(const Placement& placement);
};

}  // namespace wf
