/*
 * Holds two switches from the config document in memory: Init fills them and then loads the
 * player's options before the level begins, and each setter writes the document first, then its
 * field.
 */
#include "game/common/MyConfig.h"

#include <string>

#include "game/common/Difficulty.h"
#include "game/common/PlayerOptions.h"
#include "game/data/XmlManager.h"

namespace wf {
namespace {

constexpr const char* kOn = "1";
constexpr const char* kOff = "0";

bool IsOn(const pugi::xml_node& row, const char* attribute) {
  // Only the exact text 1 is on; a missing attribute reads as empty and so counts as off.
  return std::string(row.attribute(attribute).value()) == kOn;
}

}  // namespace

void MyConfig::Init() {
  instance_ = this;
  for (const pugi::xml_node& row : XmlManager::GetXml(kDocument, kRows, false)) {
    isCourse = IsOn(row, "Course");
    isJoyStatic = IsOn(row, "JoyStick");
  }
  // The player's own settings share the document; the level is set up at their difficulty.
  PlayerOptions::Load();
  Difficulty::BeginLevel();
}

void MyConfig::SetCourse(bool val) {
  XmlManager::SetXml(kDocument, kRows, "Course", val ? kOn : kOff);
  isCourse = val;
}

void MyConfig::SetJoystick(bool isStatic) {
  XmlManager::SetXml(kDocument, kRows, "JoyStick", isStatic ? kOn : kOff);
  isJoyStatic = isStatic;
}

}  // namespace wf
