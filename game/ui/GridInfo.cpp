/*
 * Fills one slot record from three integer attributes of an XML element.
 */
#include "game/ui/GridInfo.h"

#include "game/data/XmlValue.h"

namespace wf {

void GridInfo::ReadAttributes(const pugi::xml_node& element) {
  id = XmlValue::Int(element, "id");
  childId = XmlValue::Int(element, "childId");
  count = XmlValue::Int(element, "count");
}

}  // namespace wf
