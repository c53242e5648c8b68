/*
 * Checks how the tutorial and joystick flags travel between the config document and a MyConfig
 * component. A test writes the saved document first where it needs one, then creates the component
 * and calls Init, which fills the flags. The setters change both the fields and the stored rows.
 */
#include "game/common/MyConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "../level/LevelTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/data/XmlManager.h"

namespace wf {
namespace {

class MyConfigTest : public testing::DataDirFixture {
 protected:
  MyConfig& Create() { return eng::GameObject::Create("Config").AddComponent<MyConfig>(); }
};

TEST_F(MyConfigTest, FirstRunHasTheTutorialPendingAndAFixedJoystick) {
  MyConfig& config = Create();
  config.Init();
  EXPECT_EQ(MyConfig::Instance(), &config);
  EXPECT_TRUE(config.isCourse);
  EXPECT_TRUE(config.isJoyStatic);
}

TEST_F(MyConfigTest, OnlyTheTextOneSwitchesAFlagOn) {
  struct Case {
    const char* value;
    bool on;
  };
  for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"yes", false}, Case{"", false}}) {
    SCOPED_TRACE(c.value);
    WriteSaved("config", std::string("<Infos><Info Course=\"") + c.value + "\" JoyStick=\"" +
                             c.value + "\" /></Infos>");
    MyConfig& config = Create();
    config.Init();
    EXPECT_EQ(config.isCourse, c.on);
    EXPECT_EQ(config.isJoyStatic, c.on);
  }
}

TEST_F(MyConfigTest, TheSecondRowIsUsedAndAWriteChangesBothRows) {
  WriteSaved("config",
             "<Infos><Info Course=\"0\" JoyStick=\"0\" /><Info Course=\"1\" "
             "JoyStick=\"1\" /></Infos>");
  MyConfig& config = Create();
  // The two rows disagree on purpose: true can only have come from the second one.
  config.Init();
  EXPECT_TRUE(config.isCourse);
  config.SetCourse(false);
  config.SetJoystick(false);
  EXPECT_FALSE(config.isCourse);
  EXPECT_FALSE(config.isJoyStatic);
  // Reads the rows back through XmlManager instead of the component's fields, so the stored
  // document is what gets checked.
  for (const pugi::xml_node& row : XmlManager::GetXml("config", "/Infos/Info", false)) {
    EXPECT_STREQ(row.attribute("Course").value(), "0");
    EXPECT_STREQ(row.attribute("JoyStick").value(), "0");
  }
}

}  // namespace
}  // namespace wf
