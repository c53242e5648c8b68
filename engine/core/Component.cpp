/*
 * Links a component to its owning object, its methods callable by name, and its timers and
 * routines. Registered callables of four kinds are wrapped into one Method type, which CallMethod
 * looks up and runs. Timers and routines belong to the world, reached through the owner, so calls
 * that go through gameObject() throw a Fault while the component is unattached.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

GameObject& Component::gameObject() const {
  if (!owner_) throw Fault("component is not attached to an object");
  return *owner_;
}

Transform& Component::transform() const {
  return gameObject().transform();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // enabled_ is only the component's own wish; the owner's activity counts too, so the world
  // refreshes the object. Unattached, just the flag changes.
  if (owner_) owner_->world().Refresh(*owner_);
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  // __cxa_demangle allocates with malloc, so the buffer is freed once name holds a copy; free
  // accepts null.
  std::free(demangled);
  // Drops the namespace: eng::Component becomes Component.
  size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Component::RegisterVoid(const std::string& name, std::function<void()> fn) {
  // The argument is ignored. Registering a name again replaces the earlier method, whatever its
  // kind.
  methods_[name] = [fn = std::move(fn)](const MessageArg&) { fn(); };
}

void Component::RegisterInt(const std::string& name, std::function<void(int)> fn) {
  methods_[name] = [fn = std::move(fn)](const MessageArg& a) { fn(MessageInt(a)); };
}

void Component::RegisterFloat(const std::string& name, std::function<void(float)> fn) {
  methods_[name] = [fn = std::move(fn)](const MessageArg& a) { fn(MessageFloat(a)); };
}

void Component::RegisterString(const std::string& name,
                               std::function<void(const std::string&)> fn) {
  methods_[name] = [fn = std::move(fn)](const MessageArg& a) { fn(MessageString(a)); };
}

bool Component::CallMethod(std::string_view name, const MessageArg& arg) {
  auto it = methods_.find(name);
  if (it == methods_.end()) return false;
  Method fn = it->second;  // the method may re-register itself
  fn(arg);
  return true;
}

void Component::Invoke(const std::string& method, float delay) {
  // The -1 takes the interval's place for a single shot; InvokeRepeating refuses 0 and below, so
  // the two cannot be confused.
  gameObject().world().timers().Add(*this, method, delay, -1);
}

void Component::InvokeRepeating(const std::string& method, float firstDelay, float interval) {
  if (interval <= 0) throw Fault("repeating timer '" + method + "' needs an interval above 0");
  gameObject().world().timers().Add(*this, method, firstDelay, interval);
}

void Component::CancelInvoke(const std::string& method) {
  gameObject().world().timers().Cancel(*this, &method);
}

void Component::CancelInvoke() {
  gameObject().world().timers().Cancel(*this, nullptr);
}

bool Component::IsInvoking(const std::string& method) const {
  // An unattached component reads as having no timer, where Invoke would throw.
  return owner_ && owner_->world().timers().Has(*this, method);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return gameObject().world().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (owner_) owner_->world().routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (owner_) owner_->world().routines().StopAll(*this);
}

}  // namespace eng
