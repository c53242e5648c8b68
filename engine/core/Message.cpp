/*
 * Converts the argument of a method called by name to the type that method takes, testing the
 * variant's types in turn. Text bound for a numeric method goes through Number, which throws a
 * Fault unless the whole text is one finite number. An absent argument becomes 0 or an empty
 * string.
 */
#include "engine/core/Message.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Fault.h"

namespace eng {
namespace {

// Host callbacks and scripts pass every argument as text: a number written out converts.
double Number(const std::string& text, const char* kind) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so the end test rejects "12abc".
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
    throw Fault(std::string("a method that takes ") + kind + " was called with '" + text + "'");
  }
  return value;
}

}  // namespace

int MessageInt(const MessageArg& arg) {
  if (auto v = std::get_if<int>(&arg)) return *v;
  // A float loses its fraction (2.7 gives 2), whereas the text "2.7" is a Fault below.
  if (auto v = std::get_if<float>(&arg)) return static_cast<int>(*v);
  if (std::holds_alternative<std::monostate>(arg)) return 0;
  const double value = Number(std::get<std::string>(arg), "an int");
  if (value != std::floor(value) || std::fabs(value) > 2147483647.0) {
    throw Fault("a method that takes an int was called with '" + std::get<std::string>(arg) + "'");
  }
  return static_cast<int>(value);
}

float MessageFloat(const MessageArg& arg) {
  if (auto v = std::get_if<float>(&arg)) return *v;
  if (auto v = std::get_if<int>(&arg)) return static_cast<float>(*v);
  if (std::holds_alternative<std::monostate>(arg)) return 0;
  return static_cast<float>(Number(std::get<std::string>(arg), "a float"));
}

std::string MessageString(const MessageArg& arg) {
  if (auto v = std::get_if<std::string>(&arg)) return *v;
  if (auto v = std::get_if<int>(&arg)) return std::to_string(*v);
  // Writes six decimals, so 1.5 becomes "1.500000".
  if (auto v = std::get_if<float>(&arg)) return std::to_string(*v);
  return {};
}

}  // namespace eng
