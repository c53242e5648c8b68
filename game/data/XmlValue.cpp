/*
 * Converts attribute text to numbers strictly: the whole trimmed text must be a number, or there
 * is no value. The Parse functions report failure as an empty optional, and Int and Float turn
 * that into a fault that PathOf helps to locate. Text passes the raw value on unchecked.
 */
#include "game/data/XmlValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

#include "engine/core/Fault.h"

namespace wf {
namespace {

// Returns a view into the caller's characters, so it is valid only as long as they are.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

[[noreturn]] void ThrowBadValue(const pugi::xml_node& element, const char* attribute,
                                const char* kind) {
  // Looked up again because an absent attribute and an empty one give the parsers the same text;
  // only the message tells them apart.
  const pugi::xml_attribute found = element.attribute(attribute);
  const std::string what = found ? "is \"" + std::string(found.value()) + "\"" : "is missing";
  throw eng::Fault("attribute '" + std::string(attribute) + "' of " + XmlValue::PathOf(element) +
                   " " + what + ": " + kind + " expected");
}

int PositionAmongNamesakes(const pugi::xml_node& element) {
  int position = 1;
  for (pugi::xml_node s = element.previous_sibling(element.name()); s;
       s = s.previous_sibling(element.name())) {
    ++position;
  }
  return position;
}

}  // namespace

std::optional<std::int32_t> XmlValue::ParseInt(std::string_view text) {
  text = Trimmed(text);
  // from_chars accepts no leading plus, so "+7" is cut to "7". "+-7" keeps its plus and is
  // refused.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12x" is caught by ptr falling short
  // of the end, and a value out of range by ec.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<std::int32_t> XmlValue::ParseSaturatedInt(std::string_view text) {
  if (const auto value = ParseInt(text)) return value;
  text = Trimmed(text);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  // ParseInt has already failed, so text made of digits alone can only be out of range:
  // "3000000000" gives 2147483647, "-3000000000" gives -2147483648, and "12x" gives nothing.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  return negative ? std::numeric_limits<std::int32_t>::min()
                  : std::numeric_limits<std::int32_t>::max();
}

std::optional<float> XmlValue::ParseFloat(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return std::nullopt;
  // The classic locale keeps the point the decimal separator whatever the user's locale is.
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  float value = 0.0f;
  in >> value;
  // The peek demands that the number used up the text, so "1.5m" is refused.
  if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::int32_t XmlValue::Int(const pugi::xml_node& element, const char* attribute) {
  const auto value = ParseInt(element.attribute(attribute).value());
  if (!value) ThrowBadValue(element, attribute, "an integer");
  return *value;
}

float XmlValue::Float(const pugi::xml_node& element, const char* attribute) {
  const auto value = ParseFloat(element.attribute(attribute).value());
  if (!value) ThrowBadValue(element, attribute, "a number");
  return *value;
}

std::string XmlValue::Text(const pugi::xml_node& element, const char* attribute) {
  return element.attribute(attribute).value();
}

std::string XmlValue::PathOf(const pugi::xml_node& element) {
  std::string path;
  // Climbs from the element to the document node, putting each step in front. The root gets no
  // position, the others do, even when they have no namesakes: "/Infos/level3[1]/Info[2]".
  for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
    const bool isRoot = n.parent().type() == pugi::node_document;
    std::string step = "/" + std::string(n.name());
    if (!isRoot) step += "[" + std::to_string(PositionAmongNamesakes(n)) + "]";
    path.insert(0, step);
  }
  return path.empty() ? std::string("(no element)") : path;
}

}  // namespace wf
