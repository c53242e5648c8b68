/*
 * Turns each event into one line of text and writes it to a caller's stream if one is set, else to
 * the open file, else to standard error. Both forms of Event, and Error through Event, end in
 * Write, which also counts fault and error lines and adds the replay name to them. This state is
 * shared by the whole process and has no lock.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/core/Time.h"

namespace eng::log {
namespace {

std::unique_ptr<std::ofstream> gFile;
// Not owned: the stream must outlive its use here, until UseStream sets another or nullptr.
std::ostream* gStream = nullptr;
std::string gReplay;
long long gFaults = 0;

std::ostream& Out() {
  if (gStream) return *gStream;
  if (gFile) return *gFile;
  return std::cerr;
}

bool NeedsQuotes(std::string_view v) {
  if (v.empty()) return true;
  for (char c : v) {
    if (c == ' ' || c == '"' || c == '=' || c == '\n' || c == '\t' || c == '\\') return true;
  }
  return false;
}

}  // namespace

std::string Quote(std::string_view value) {
  if (!NeedsQuotes(value)) return std::string(value);
  std::string out = "\"";
  for (char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    // A line break is written as a backslash and an n, so one event stays on one line.
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  out += '"';
  return out;
}

namespace {

template <class Fields>
void Write(std::string_view event, const Fields& fields) {
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "t=%.3f f=%lld ", Time::time(),
                static_cast<long long>(Time::frameCount()));
  std::ostringstream line;
  line << stamp << event;
  for (const auto& [key, value] : fields) line << ' ' << key << '=' << Quote(value);
  if (event == "fault" || event == "error") {
    ++gFaults;
    if (!gReplay.empty()) line << " replay=" << Quote(gReplay);
  }
  line << '\n';
  // Flushing every line keeps the last events readable if the process then crashes.
  Out() << line.str() << std::flush;
}

}  // namespace

void Event(std::string_view event, std::initializer_list<Field> fields) {
  Write(event, fields);
}

void Event(std::string_view event, const std::vector<Field>& fields) {
  Write(event, fields);
}

void Error(std::string_view message) {
  Event("error", {{"what", std::string(message)}});
}

void NameReplay(std::string file) {
  gReplay = std::move(file);
}

long long FaultCount() {
  return gFaults;
}

bool OpenFile(const std::string& path) {
  auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
  // The current log is replaced only after the new file has opened, so a failed open leaves it in
  // use.
  if (!*file) return false;
  gFile = std::move(file);
  return true;
}

void UseStream(std::ostream* stream) {
  gStream = stream;
}

void Close() {
  if (gFile) gFile->flush();
  gFile.reset();
}

}  // namespace eng::log
