#include "engine/core/Message.h"

#include "engine/core/Fault.h"

namespace eng {

int MessageInt(const MessageArg& arg) {
  if (auto v = std::get_if<int>(&arg)) return *v;
  if (auto v = std::get_if<float>(&arg)) return static_cast<int>(*v);
  if (std::holds_alternative<std::monostate>(arg)) return 0;
  throw Fault("a method that takes an int was called with a string");
}

float MessageFloat(const MessageArg& arg) {
  if (auto v = std::get_if<float>(&arg)) return *v;
  if (auto v = std::get_if<int>(&arg)) return static_cast<float>(*v);
  if (std::holds_alternative<std::monostate>(arg)) return 0;
  throw Fault("a method that takes a float was called with a string");
}

std::string MessageString(const MessageArg& arg) {
  if (auto v = std::get_if<std::string>(&arg)) return *v;
  if (auto v = std::get_if<int>(&arg)) return std::to_string(*v);
  if (auto v = std::get_if<float>(&arg)) return std::to_string(*v);
  return {};
}

}  // namespace eng
