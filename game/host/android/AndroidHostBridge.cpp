/*
 * Carries messages both ways across JNI. CallActivityMethod looks up and calls the activity's
 * method directly on the calling thread, while answers arrive in nativeSendMessage, are put into
 * queue_ by Post and are delivered by Pump on a later frame. queue_ is shared between threads and
 * is touched only under queueLock_. An outgoing call installs the pump if there is none, so
 * answers posted before the first one wait in the queue.
 */
#include "game/host/android/AndroidHostBridge.h"

#include <SDL_system.h>
#include <jni.h>

#include <memory>

#include "engine/core/World.h"

namespace wf {

bool AndroidHostBridge::CallActivityMethod(const std::string& methodName, int arg) {
  EnsurePump();
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!env || !activity) return false;
  bool delivered = false;
  jclass type = env->GetObjectClass(activity);
  jmethodID method = env->GetMethodID(type, methodName.c_str(), "(I)V");
  if (method) {
    env->CallVoidMethod(activity, method, static_cast<jint>(arg));
    delivered = !env->ExceptionCheck();
  }
  // A missing method or a throw on the host's side is the host's business: clear it and go on.
  if (env->ExceptionCheck()) env->ExceptionClear();
  env->DeleteLocalRef(type);
  // SDL hands out the activity as a new local reference, so it is released here to keep the local
  // reference table from filling up.
  env->DeleteLocalRef(activity);
  return delivered;
}

void AndroidHostBridge::Post(std::string object, std::string method, std::string arg) {
  std::lock_guard<std::mutex> hold(queueLock_);
  queue_.push_back({std::move(object), std::move(method), std::move(arg)});
}

void AndroidHostBridge::EnsurePump() {
  eng::World& world = eng::World::Instance();
  if (!world.GetSystem<Pump>()) world.AddSystem(std::make_shared<Pump>());
}

void AndroidHostBridge::Pump::Frame() {
  std::vector<Callback> due;
  {
    // Swapping under the lock and delivering after it lets a receiver cause another Post without
    // deadlock; that callback waits for the next frame.
    std::lock_guard<std::mutex> hold(queueLock_);
    due.swap(queue_);
  }
  for (const Callback& c : due) HostBridge::DeliverCallback(c.object, c.method, c.arg);
}

std::unique_ptr<HostBridge> MakePlatformHostBridge() {
  return std::make_unique<AndroidHostBridge>();
}

namespace {

std::string ToString(JNIEnv* env, jstring text) {
  // A null string becomes empty; otherwise the characters are copied before the JNI buffer is
  // released.
  if (!text) return {};
  const char* chars = env->GetStringUTFChars(text, nullptr);
  std::string out = chars ? chars : "";
  if (chars) env->ReleaseStringUTFChars(text, chars);
  return out;
}

}  // namespace

}  // namespace wf

// The activity's answer: a method of a named game object, with one string.
extern "C" JNIEXPORT void JNICALL Java_org_windfist_game_WindfistActivity_nativeSendMessage(
    JNIEnv* env, jclass /*type*/, jstring object, jstring method, jstring arg) {
  wf::AndroidHostBridge::Post(wf::ToString(env, object), wf::ToString(env, method),
                              wf::ToString(env, arg));
}
