#include "game/common/HeroInfo.h"

#include "game/data/XmlValue.h"

namespace wf {

void HeroInfo::ReadAttributes(const pugi::xml_node& element) {
  hp = XmlValue::Int(element, "hp");
  mp = XmlValue::Int(element, "mp");
  atk = XmlValue::Int(element, "atk");
  defend = XmlValue::Int(element, "def");
  costHPMoney = XmlValue::Int(element, "CHM");
  costMPMoney = XmlValue::Int(element, "CMM");
  costAtkMoney = XmlValue::Int(element, "CAM");
  costDefMoney = XmlValue::Int(element, "CDM");
  money = XmlValue::Int(element, "money");
}

}  // namespace wf
