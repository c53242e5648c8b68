#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace eng {

// Reads the attributes of one animator file: expands "${name}" variables and parses numbers
// and flags, logging every problem with the file's name. A bad value is reported and replaced
// by the fallback, so one typo costs one element, never the whole file.
class AnimXml {
 public:
  using Vars = std::map<std::string, std::string, std::less<>>;

  AnimXml(std::string file, Vars vars) : file_(std::move(file)), vars_(std::move(vars)) {}

  const std::string& file() const { return file_; }
  bool Has(const pugi::xml_node& node, const char* attr) const;
  // The attribute with its variables expanded; empty when absent.
  std::string Text(const pugi::xml_node& node, const char* attr) const;
  float Float(const pugi::xml_node& node, const char* attr, float fallback) const;
  int Int(const pugi::xml_node& node, const char* attr, int fallback) const;
  bool Bool(const pugi::xml_node& node, const char* attr, bool fallback) const;

  // Logs `animator <file>: <message>` as a content error.
  void Error(const std::string& message) const;
  // Where an element sits, for messages: `<state name="run">`.
  static std::string Describe(const pugi::xml_node& node);

  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<bool> ParseBool(std::string_view text);
  static std::string_view Trim(std::string_view text);

 private:
  std::string Expand(std::string_view text, const pugi::xml_node& node) const;

  std::string file_;
  Vars vars_;
};

}  // namespace eng
