/*
 * Fills a potion record from one XML element, reading each field by its attribute name, which for
 * LoadState and buyMoney is an abbreviation.
 */
#include "game/ui/DrugInfo.h"

#include "game/data/XmlValue.h"

namespace wf {

void DrugInfo::ReadAttributes(const pugi::xml_node& element) {
  id = XmlValue::Int(element, "id");
  name = XmlValue::Text(element, "name");
  LoadState = XmlValue::Text(element, "LS");
  spriteName = XmlValue::Text(element, "spriteName");
  type = XmlValue::Text(element, "type");
  value = XmlValue::Int(element, "value");
  buyMoney = XmlValue::Int(element, "BM");
}

}  // namespace wf
