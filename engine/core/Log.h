#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::log {

using Field = std::pair<std::string_view, std::string>;

// The event log: one line per game event,
//   t=<game seconds, 3 decimals> f=<frame> <event> key=value ...
// A value with a space, a quote or an equals sign is written in double quotes with inner quotes
// and backslashes escaped. The format is stable: tests and tools read it.
void Event(std::string_view event, std::initializer_list<Field> fields = {});
// The same with fields gathered at run time.
void Event(std::string_view event, const std::vector<Field>& fields);

// A content or programming error a maintainer should see: written to the event log as
// `error what="..."` so it lands next to the events that led to it.
void Error(std::string_view message);

// While a run records its input, every fault and error line ends with replay=FILE: the script
// to attach to a bug report, which plays the run again up to that line. Empty: none.
void NameReplay(std::string file);
// How many fault and error lines were written since the start.
long long FaultCount();

// Where the log goes: standard error by default, or a file (`--log FILE`).
bool OpenFile(const std::string& path);
void UseStream(std::ostream* stream);  // nullptr: back to standard error
void Close();

// Quotes a value when the log format needs it.
std::string Quote(std::string_view value);

}  // namespace eng::log
