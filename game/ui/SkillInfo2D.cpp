/*
 * Turns one XML element into a skill record, field by field; SkillManager2D stores the record only
 * after the whole element was read.
 */
#include "game/ui/SkillInfo2D.h"

#include "game/data/XmlValue.h"

namespace wf {

void SkillInfo2D::ReadAttributes(const pugi::xml_node& element) {
  id = XmlValue::Int(element, "id");
  BS = XmlValue::Int(element, "BS");
  LS = XmlValue::Int(element, "LS");
  name = XmlValue::Text(element, "name");
  CMV = XmlValue::Int(element, "CMV");
  CT = XmlValue::Int(element, "CT");
  BM = XmlValue::Int(element, "BM");
  atkPoint = XmlValue::Int(element, "atkPoint");
}

}  // namespace wf
