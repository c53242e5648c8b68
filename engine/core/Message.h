#pragma once

#include <functional>
#include <string>
#include <variant>

namespace eng {

// The one argument a method called by name may take: none, an int, a float or a string (as
// animation events, timers and host callbacks pass them).
using MessageArg = std::variant<std::monostate, int, float, std::string>;

using Method = std::function<void(const MessageArg&)>;

// Converts an argument for a method that takes an int or a float; a string converts when it is
// a number written out ("1.5", "3"), and any other string is a Fault.
int MessageInt(const MessageArg& arg);
float MessageFloat(const MessageArg& arg);
std::string MessageString(const MessageArg& arg);

}  // namespace eng
