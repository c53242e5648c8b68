#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace wf {

// Reads the typed attribute values of the game's documents. An "int" is a decimal 32-bit
// signed integer with an optional sign; a "float" a decimal number (a point and an exponent
// are allowed). Surrounding blanks are ignored. An absent attribute reads as the empty text,
// which is neither an int nor a float: Int and Float then throw eng::Fault naming the
// element's path, the attribute and the text found.
class XmlValue {
 public:
  static std::int32_t Int(const pugi::xml_node& element, const char* attribute);
  static float Float(const pugi::xml_node& element, const char* attribute);
  static std::string Text(const pugi::xml_node& element, const char* attribute);

  static std::optional<std::int32_t> ParseInt(std::string_view text);
  // Like ParseInt, but a decimal integer beyond the int range gives the nearest end of it.
  static std::optional<std::int32_t> ParseSaturatedInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);

  // "/Infos/level3/Info[2]": where an element stands, for messages (positions count from 1
  // among the siblings of the same name).
  static std::string PathOf(const pugi::xml_node& element);
};

}  // namespace wf
