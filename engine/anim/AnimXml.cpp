/*
 * Turns the attribute text of animator elements into typed values. Float, Int and Bool share one
 * path: an absent attribute gives the fallback silently, while a present one goes through Text,
 * which expands variables from vars_, and then through a strict parser. Text the parser rejects is
 * logged with the element's description before the fallback is returned. The calls leave the
 * object unchanged, so attributes can be read in any order.
 */
#include "engine/anim/AnimXml.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"

namespace eng {

bool AnimXml::Has(const pugi::xml_node& node, const char* attr) const {
  return static_cast<bool>(node.attribute(attr));
}

std::string AnimXml::Text(const pugi::xml_node& node, const char* attr) const {
  pugi::xml_attribute a = node.attribute(attr);
  if (!a) return {};
  return Expand(a.value(), node);
}

float AnimXml::Float(const pugi::xml_node& node, const char* attr, float fallback) const {
  // A present but empty attribute is not absent: its text fails to parse, so it is logged. Int and
  // Bool behave the same way.
  if (!Has(node, attr)) return fallback;
  std::string text = Text(node, attr);
  if (auto v = ParseFloat(text)) return *v;
  Error(Describe(node) + ": " + attr + "=\"" + text + "\" is not a number");
  return fallback;
}

int AnimXml::Int(const pugi::xml_node& node, const char* attr, int fallback) const {
  if (!Has(node, attr)) return fallback;
  std::string text = Text(node, attr);
  if (auto v = ParseInt(text)) return *v;
  Error(Describe(node) + ": " + attr + "=\"" + text + "\" is not a whole number");
  return fallback;
}

bool AnimXml::Bool(const pugi::xml_node& node, const char* attr, bool fallback) const {
  if (!Has(node, attr)) return fallback;
  std::string text = Text(node, attr);
  if (auto v = ParseBool(text)) return *v;
  Error(Describe(node) + ": " + attr + "=\"" + text + "\" is not true or false");
  return fallback;
}

void AnimXml::Error(const std::string& message) const {
  log::Error("animator " + file_ + ": " + message);
}

std::string AnimXml::Describe(const pugi::xml_node& node) {
  std::string out = "<";
  out += node.name();
  // Names are shown as written, with variables unexpanded. Elements without a name but with a
  // target show both ends, and a missing "from" prints as empty.
  if (pugi::xml_attribute name = node.attribute("name")) {
    out += " name=\"";
    out += name.value();
    out += "\"";
  } else if (pugi::xml_attribute to = node.attribute("to")) {
    out += " from=\"";
    out += node.attribute("from").value();
    out += "\" to=\"";
    out += to.value();
    out += "\"";
  }
  out += ">";
  return out;
}

std::string AnimXml::Expand(std::string_view text, const pugi::xml_node& node) const {
  std::string out;
  size_t pos = 0;
  // With x set to 1, "a${x}b" finds open 1 and close 4, appends "a" and "1", then resumes at 5 for
  // the "b". An unclosed "${" ends the loop and is kept literally by the last append.
  while (pos < text.size()) {
    size_t open = text.find("${", pos);
    if (open == std::string_view::npos) break;
    size_t close = text.find('}', open + 2);
    if (close == std::string_view::npos) break;
    out.append(text.substr(pos, open - pos));
    std::string_view name = text.substr(open + 2, close - open - 2);
    auto it = vars_.find(name);
    if (it != vars_.end()) {
      // The value is not scanned again, so a "${" inside it stays as text and variables cannot
      // recurse.
      out += it->second;
    } else {
      Error(Describe(node) + ": no variable '" + std::string(name) + "'");
    }
    pos = close + 1;
  }
  out.append(text.substr(pos));
  return out;
}

std::optional<float> AnimXml::ParseFloat(std::string_view text) {
  std::string s(Trim(text));
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  // strtod sets errno on failure but does not clear it on success, so an old ERANGE would reject a
  // good number.
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  // 1e39 is a finite double but too large for a float, so the range is checked before narrowing.
  if (std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(v);
}

std::optional<int> AnimXml::ParseInt(std::string_view text) {
  std::string s(Trim(text));
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  if (end != s.c_str() + s.size() || errno == ERANGE) return std::nullopt;
  // Where long is wider than int, 3000000000 gets past strtol and has to be stopped here.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(v);
}

std::optional<bool> AnimXml::ParseBool(std::string_view text) {
  std::string_view s = Trim(text);
  if (s == "true" || s == "1" || s == "yes") return true;
  if (s == "false" || s == "0" || s == "no") return false;
  return std::nullopt;
}

std::string_view AnimXml::Trim(std::string_view text) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t' || text[b] == '\n' || text[b] == '\r')) ++b;
  while (e > b &&
         (text[e - 1] == ' ' || text[e - 1] == '\t' || text[e - 1] == '\n' || text[e - 1] == '\r'))
    --e;
  // The result is a view into the caller's text and must not outlive it.
  return text.substr(b, e - b);
}

}  // namespace eng
