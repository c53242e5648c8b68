#pragma once

#include <exception>
#include <string_view>

namespace eng {

class Component;

// Logs `fault object=... component=... callback=... what="..."`.
void ReportFault(const Component* component, std::string_view callback, std::string_view what);
void ReportFault(std::string_view object, std::string_view component, std::string_view callback,
                 std::string_view what);

namespace detail {
// While it lives, the component's object counts as running a callback: debug builds assert that
// no such object is destroyed at once (World::DestroyImmediate). Release builds keep nothing.
class CallbackScope {
 public:
#ifdef NDEBUG
  explicit CallbackScope(const Component*) {}
#else
  explicit CallbackScope(const Component* component);
  ~CallbackScope();
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;
#endif
};
}  // namespace detail

// Runs a callback inside the fault boundary: a throw is logged with the object, component and
// callback names and ends only this callback. Returns whether the callback completed.
template <class F>
bool Guarded(const Component* component, std::string_view callback, F&& fn) {
  detail::CallbackScope running(component);
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    ReportFault(component, callback, e.what());
  } catch (...) {
    ReportFault(component, callback, "unknown exception");
  }
  return false;
}

template <class F>
bool GuardedNamed(std::string_view object, std::string_view component, std::string_view callback,
                  F&& fn) {
  try {
    fn();
    return true;
  } catch (const std::exception& e) {
    ReportFault(object, component, callback, e.what());
  } catch (...) {
    ReportFault(object, component, callback, "unknown exception");
  }
  return false;
}

}  // namespace eng
