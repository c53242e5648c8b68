#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace wf {

// The settings kept in the "config" document: whether the tutorial is pending and whether the
// joystick stays in place. The player's own settings (PlayerOptions) are read with them.
class MyConfig : public eng::Component {
 public:
  static constexpr const char* kDocument = "config";
  static constexpr const char* kRows = "/Infos/Info";

  static MyConfig* Instance() { return instance_.get(); }

  // Becomes the instance and reads the document; the last row wins.
  void Init();
  // Writes "1"/"0" into Course and keeps the value.
  void SetCourse(bool val);
  // Writes "1"/"0" into JoyStick and keeps the value.
  void SetJoystick(bool isStatic);

  bool isJoyStatic = false;
  bool isCourse = false;

 private:
  static inline eng::Ref<MyConfig> instance_;
};

}  // namespace wf
