/*
 * Compiles the text of a transition's condition into a list of AnimCondition values that refer to
 * parameters by index. The text is cut at commas, and each term is either a comparison, if it
 * contains an operator, or a bare name with an optional "!". The parameter's type then decides
 * which forms are allowed. The first bad term stops the work, and its message reaches the caller
 * through the shared error string. The indices fit only the parameter list passed in, so that list
 * must already be in its final order.
 */
#include "engine/anim/ConditionParser.h"

#include <limits>

#include "engine/anim/AnimXml.h"

namespace eng {
namespace {

// Longer operators first, so "==" is not read as "=".
constexpr std::string_view kOperators[] = {"==", "!=", ">=", "<=", ">", "<", "="};

// Takes a view, which cannot be joined to a string literal with +.
std::string Quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.push_back('\'');
  out.append(text.data(), text.size());
  out.push_back('\'');
  return out;
}

}  // namespace

std::optional<std::vector<AnimCondition>> ConditionParser::Parse(
    std::string_view when, const std::vector<AnimParam>& params, std::string& error) {
  std::vector<AnimCondition> out;
  size_t pos = 0;
  // The <= lets empty text pass once and end with an empty list, which is a valid result: a
  // transition with only exit= has no conditions. Blank terms are skipped, so "run,,hit" gives two
  // conditions.
  while (pos <= when.size()) {
    size_t comma = when.find(',', pos);
    if (comma == std::string_view::npos) comma = when.size();
    std::string_view term = AnimXml::Trim(when.substr(pos, comma - pos));
    if (!term.empty()) {
      auto condition = ParseTerm(term, params, error);
      if (!condition) return std::nullopt;
      out.push_back(*condition);
    }
    pos = comma + 1;
  }
  return out;
}

std::optional<AnimCondition> ConditionParser::ParseTerm(std::string_view term,
                                                        const std::vector<AnimParam>& params,
                                                        std::string& error) {
  // Operators are tried in table order, not by their place in the term. A lone "!" is not among
  // them, so "!run" falls through to the bare-name code below.
  for (std::string_view op : kOperators) {
    size_t at = term.find(op);
    if (at == std::string_view::npos) continue;
    return ParseComparison(AnimXml::Trim(term.substr(0, at)), op,
                           AnimXml::Trim(term.substr(at + op.size())), params, error);
  }
  // The term must not be empty here; Parse skips blank ones before calling.
  bool negated = term.front() == '!';
  std::string_view name = negated ? AnimXml::Trim(term.substr(1)) : term;
  int index = FindParam(name, params);
  if (index < 0) {
    error = "no parameter '" + std::string(name) + "'";
    return std::nullopt;
  }
  AnimCondition c;
  c.param = index;
  switch (params[index].type) {
    case AnimParamType::Bool:
      c.op = negated ? AnimCondition::Op::IsFalse : AnimCondition::Op::IsTrue;
      return c;
    case AnimParamType::Trigger:
      // A negated trigger leaves the switch and shares the error below with ints.
      if (negated) break;
      c.op = AnimCondition::Op::TriggerSet;
      return c;
    case AnimParamType::Int:
      break;
  }
  error = Quoted(term) +
          " needs a comparison: ints take ==, !=, > or <, and triggers cannot be negated";
  return std::nullopt;
}

std::optional<AnimCondition> ConditionParser::ParseComparison(std::string_view name,
                                                              std::string_view op,
                                                              std::string_view value,
                                                              const std::vector<AnimParam>& params,
                                                              std::string& error) {
  int index = FindParam(name, params);
  if (index < 0) {
    error = "no parameter '" + std::string(name) + "'";
    return std::nullopt;
  }
  AnimCondition c;
  c.param = index;
  const AnimParam& p = params[index];
  if (p.type == AnimParamType::Bool) {
    auto flag = AnimXml::ParseBool(value);
    if (!flag || (op != "==" && op != "=" && op != "!=")) {
      error = "bool '" + p.name + "' compares only with == or != and true or false";
      return std::nullopt;
    }
    // The op test is true for equality, so the two sides agree when the bool must be true: "run !=
    // false" compares false with false and gives IsTrue, while "run == false" compares false with
    // true and gives IsFalse.
    c.op = (*flag == (op != "!=")) ? AnimCondition::Op::IsTrue : AnimCondition::Op::IsFalse;
    return c;
  }
  if (p.type == AnimParamType::Trigger) {
    error = "trigger '" + p.name + "' takes no comparison: write just its name";
    return std::nullopt;
  }
  auto number = AnimXml::ParseInt(value);
  if (!number) {
    error = Quoted(value) + " is not a whole number";
    return std::nullopt;
  }
  c.value = *number;
  if (op == "==" || op == "=") {
    c.op = AnimCondition::Op::Equals;
  } else if (op == "!=") {
    c.op = AnimCondition::Op::NotEqual;
  } else if (op == ">" || op == ">=") {
    // There is no separate "at least" form: for whole numbers ">= 3" is the same as "> 2", so the
    // value is lowered by one.
    c.op = AnimCondition::Op::Greater;
    if (op == ">=") {
      // Lowering the smallest int would overflow, which is undefined in C++, so the term is
      // refused.
      if (c.value == std::numeric_limits<int>::min()) {
        error = "'>= " + std::to_string(c.value) + "' always holds: leave the term out";
        return std::nullopt;
      }
      --c.value;
    }
  } else {
    // Only "<" and "<=" are left of the operators ParseTerm passes. "<= 3" becomes "< 4", and the
    // largest int is refused because raising it would overflow.
    c.op = AnimCondition::Op::Less;
    if (op == "<=") {
      if (c.value == std::numeric_limits<int>::max()) {
        error = "'<= " + std::to_string(c.value) + "' always holds: leave the term out";
        return std::nullopt;
      }
      ++c.value;
    }
  }
  return c;
}

// Returns the position in params, or -1; the name must match exactly, case included.
int ConditionParser::FindParam(std::string_view name, const std::vector<AnimParam>& params) {
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace eng
