/*
 * Turns each named notification into one CallToJava with a fixed method name. The wrappers drop
 * its result, so their callers do not learn whether the host got the message. CallToJava is the
 * one place here that checks test mode, talks to the bridge and writes the log.
 */
#include "game/host/MessageToJava.h"

#include "engine/core/Log.h"
#include "game/common/GameSetting.h"
#include "game/host/HostBridge.h"

namespace wf {

void MessageToJava::StartToJava() {
  CallToJava(kStart);
}
void MessageToJava::ExitToJava() {
  CallToJava(kExit);
}
void MessageToJava::MoreGameToJava() {
  CallToJava(kMoreGame);
}
void MessageToJava::MoreGame2ToJava() {
  CallToJava(kMoreGame2);
}
void MessageToJava::StartButtonToJava() {
  CallToJava(kStartButton);
}
void MessageToJava::PauseToJava() {
  CallToJava(kPause);
}
void MessageToJava::ResumeToJava() {
  CallToJava(kResume);
}
void MessageToJava::RestartToJava() {
  CallToJava(kRestart);
}
void MessageToJava::ShopToJava() {
  CallToJava(kShop);
}
void MessageToJava::GamePassToJava() {
  CallToJava(kPass);
}
void MessageToJava::GameOverToJava() {
  CallToJava(kGameOver);
}
void MessageToJava::VedioToJava() {
  CallToJava(kPlayVedio);
}

bool MessageToJava::CallToJava(const std::string& methodName) {
  // The host's methods take one int; the game always passes 0.
  constexpr int kArgument = 0;
  // isTest is checked first, so in test mode Current is not called and no bridge is created for
  // the message.
  const bool delivered =
      !GameSetting::isTest && HostBridge::Current().CallActivityMethod(methodName, kArgument);
  eng::log::Event("host.send", {{"method", methodName}, {"delivered", delivered ? "yes" : "no"}});
  return delivered;
}

}  // namespace wf
