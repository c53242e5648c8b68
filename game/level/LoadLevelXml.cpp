/*
 * Reads a level's layout document and builds one prefab copy for each element under its root.
 * LoadXML walks the elements, ReadPlacement gathers one into a Placement with the help of the
 * other readers, and Place creates the copy under the map. The document is named from curLevelId,
 * which Start takes from GameSetting, so Start has to come before LoadXML. Problems are thrown as
 * faults, and nothing here removes the copies already placed.
 */
#include "game/level/LoadLevelXml.h"

#include <cstring>

#include "engine/core/Fault.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/GameSetting.h"
#include "game/data/XmlManager.h"
#include "game/data/XmlValue.h"
#include "game/level/Map.h"

namespace wf {
namespace {

constexpr const char* kRoot = "GameObjects";

bool Named(const pugi::xml_node& node, const char* name) {
  return std::strcmp(node.name(), name) == 0;
}

float ReadFloat(const pugi::xml_node& element) {
  if (auto value = XmlValue::ParseFloat(element.child_value())) return *value;
  throw eng::Fault("'" + std::string(element.child_value()) + "' at " + XmlValue::PathOf(element) +
                   " is not a number");
}

int ReadInt(const pugi::xml_node& element) {
  if (auto value = XmlValue::ParseInt(element.child_value())) return *value;
  throw eng::Fault("'" + std::string(element.child_value()) + "' at " + XmlValue::PathOf(element) +
                   " is not an integer");
}

// pugixml lists text among a node's children too, so stray text between elements ends up here. A
// text node has no name of its own, which is why the message gives the parent's path.
void RequireElement(const pugi::xml_node& node) {
  if (node.type() != pugi::node_element) {
    throw eng::Fault("the layout holds something that is not an element under " +
                     XmlValue::PathOf(node.parent()));
  }
}

}  // namespace

void LoadLevelXml::Start() {
  curLevelId = GameSetting::curLevelId;
}

void LoadLevelXml::LoadXML() {
  xmlDoc = XmlManager::GetXmlDoc("level" + std::to_string(curLevelId));
  const pugi::xml_node root = xmlDoc->child(kRoot);
  if (!root) {
    throw eng::Fault("the layout of level " + std::to_string(curLevelId) + " has no root '" +
                     kRoot + "'");
  }
  for (const pugi::xml_node& child : root.children()) {
    RequireElement(child);
    // An element is read in full before its copy is made, so a bad number in it leaves no
    // half-built copy.
    Place(ReadPlacement(child));
  }
}

LoadLevelXml::Placement LoadLevelXml::ReadPlacement(const pugi::xml_node& element) {
  Placement placement;
  // pugixml gives an empty string for a missing attribute, so an element without a name yields the
  // bare folder path.
  placement.path = std::string(kPrefabFolder) + element.attribute("name").value();
  for (const pugi::xml_node& part : element.children()) {
    RequireElement(part);
    // Elements with other names are passed over, and a repeated one overrides the values it gives
    // again.
    if (Named(part, "transform")) ReadTransform(part, placement);
    if (Named(part, "spriteRenderer")) ReadSorting(part, placement);
  }
  return placement;
}

void LoadLevelXml::ReadTransform(const pugi::xml_node& transform, Placement& placement) {
  for (const pugi::xml_node& vector : transform.children()) {
    RequireElement(vector);
    if (Named(vector, "position")) placement.position = ReadVector(vector);
    if (Named(vector, "rotation")) placement.rotation = ReadVector(vector);
    if (Named(vector, "scale")) placement.scale = ReadVector(vector);
  }
}

// The order counts only together with a sortingLayer, since Place returns before using it when the
// layer name is empty.
void LoadLevelXml::ReadSorting(const pugi::xml_node& spriteRenderer, Placement& placement) {
  for (const pugi::xml_node& part : spriteRenderer.children()) {
    RequireElement(part);
    if (Named(part, "sortingLayer")) placement.sortingLayer = part.child_value();
    if (Named(part, "order")) placement.order = ReadInt(part);
  }
}

// A component the vector lacks counts as 0.
eng::Vec3 LoadLevelXml::ReadVector(const pugi::xml_node& vector) {
  eng::Vec3 v;
  for (const pugi::xml_node& component : vector.children()) {
    RequireElement(component);
    if (Named(component, "x")) v.x = ReadFloat(component);
    if (Named(component, "y")) v.y = ReadFloat(component);
    if (Named(component, "z")) v.z = ReadFloat(component);
  }
  return v;
}

void LoadLevelXml::Place(const Placement& placement) {
  Map* map = Map::Instance();
  // Checked before the copy is made, so a missing map leaves no stray object in the scene.
  if (!map) throw eng::Fault("the level's layout needs a map to hold it");
  eng::GameObject& copy =
      eng::Prefabs::Instantiate(placement.path, placement.position, placement.rotation);
  copy.transform().SetParent(&map->transform(), true);
  // Set after the parent, so the document's value is the final local scale whatever the change of
  // parent did to it.
  copy.transform().setLocalScale(placement.scale);
  // Without a layer name the copy keeps its template's sorting.
  if (placement.sortingLayer.empty()) return;
  auto* renderer = copy.GetComponent<eng::SpriteRenderer>();
  if (!renderer) throw eng::Fault("'" + placement.path + "' has no sprite renderer to sort");
  renderer->setSortingLayerName(placement.sortingLayer);
  renderer->setSortingOrder(placement.order);
}

}  // namespace wf
