#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace eng {

// Reads the when= text of a transition: terms joined by commas, all of which must hold.
//
//   run            a bool is true, or a trigger is set (and is used up by the transition)
//   !run           a bool is false
//   atk == 1       an int compared with a number: ==, !=, >, <, >=, <= (= means ==)
//   run == false   a bool compared with true or false
class ConditionParser {
 public:
  // The conditions, or nullopt with `error` telling what is wrong.
  static std::optional<std::vector<AnimCondition>> Parse(std::string_view when,
                                                         const std::vector<AnimParam>& params,
                                                         std::string& error);

 private:
  static std::optional<AnimCondition> ParseTerm(std::string_view term,
                                                const std::vector<AnimParam>& params,
                                                std::string& error);
  static std::optional<AnimCondition> ParseComparison(std::string_view name, std::string_view op,
                                                      std::string_view value,
                                                      const std::vector<AnimParam>& params,
                                                      std::string& error);
  static int FindParam(std::string_view name, const std::vector<AnimParam>& params);
};

}  // namespace eng
