/*
 * Walks through a text and replaces what stands in braces by its value. Comparisons, and the
 * brackets in an expression that holds them, are reduced first. What is left is either a lone
 * variable, taken as text, or a sum, worked out in floats. A fault in an expression leaves as a
 * `BadValue`, so the caller gets a whole result or none.
 */
#include "engine/assets/Expression.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>

namespace engine {
namespace {

// A recursive descent parser that eats `rest` from the front, so an object gives one value. `Sum`
// calls `Product`, which calls `Factor`, and so `*` binds before `+`.
class Arithmetic {
 public:
  Arithmetic(std::string_view text, const XmlVariables& variables)
      : whole{text}, rest{text}, variables{variables} {}

  float Value() {
    constexpr size_t kLongest = 200;  // Bounds the recursion.
    if (whole.size() > kLongest) Fail();
    const float value = Sum();
    if (!Trim(rest).empty()) Fail();
    return value;
  }

 private:
  float Sum() {
    float value = Product();
    while (const char sign = Take("+-")) value += sign == '+' ? Product() : -Product();
    return value;
  }

  float Product() {
    float value = Factor();
    while (const char sign = Take("*/%")) {
      const float factor = Factor();
      value = sign == '*'   ? value * factor
              : sign == '/' ? value / factor
                            : std::fmod(value, factor);
    }
    return value;
  }

  float Factor() {
    if (Take("-")) return 0 - Factor();
    if (Take("(")) {
      const float value = Sum();
      if (!Take(")")) Fail();
      return value;
    }
    const std::string_view word = rest.substr(0, rest.find_first_of("+-*/%() "));
    rest.remove_prefix(word.size());
    const auto variable = variables.find(word);
    // A variable hides a number of the same spelling. Its text must itself be a number, as it is
    // not worked out as an expression.
    const auto number = ToFloat(variable == variables.end() ? word : variable->second);
    if (!number) Fail();
    return *number;
  }

  char Take(std::string_view signs) {
    rest = Trim(rest);
    if (rest.empty() || signs.find(rest.front()) == std::string_view::npos) return 0;
    const char sign = rest.front();
    rest.remove_prefix(1);
    return sign;
  }

  [[noreturn]] void Fail() const { throw BadValue{whole, "a known variable or arithmetic"}; }

  std::string_view whole;
  std::string_view rest;
  const XmlVariables& variables;
};

std::string Evaluate(std::string_view text, const XmlVariables& variables) {
  // A lone variable keeps its text as written, while a computed number gets six significant
  // digits: 1234567 comes out as 1.23457e+06.
  const auto variable = variables.find(Trim(text));
  if (variable != variables.end()) return variable->second;
  return fmt::format("{:g}", Arithmetic{text, variables}.Value());
}

/// The right side of == and != may be a bare word.
bool Compare(std::string_view left, std::string_view sign, std::string_view right,
             const XmlVariables& variables) {
  if (sign == "==" || sign == "!=") {
    const auto variable = variables.find(Trim(right));
    const std::string_view other = variable == variables.end() ? Trim(right) : variable->second;
    // Equality compares texts, and the right side is not worked out: with n = 2, `n + 1 == 3`
    // holds but `3 == n + 1` does not.
    return (Evaluate(left, variables) == other) == (sign == "==");
  }
  const float a = Arithmetic{left, variables}.Value();
  const float b = Arithmetic{right, variables}.Value();
  return a == b ? sign.ends_with('=') : (a < b) == sign.starts_with('<');
}

std::string ValueOf(std::string_view text, const XmlVariables& variables) {
  // Brackets first, so that comparisons can be combined: (n > 1) * (n < 3).
  const size_t close = text.find(')');
  // The first `)` and the last `(` before it enclose an innermost pair. With n = 2, `(n > 1) * (n
  // < 3)` becomes `1 * (n < 3)`, then `1 * 1`, then 1.
  const size_t open = text.rfind('(', close);
  if (close != text.npos && open != text.npos && text.find_first_of("<>=") != text.npos) {
    const std::string inner = ValueOf(text.substr(open + 1, close - open - 1), variables);
    return ValueOf(fmt::format("{}{}{}", text.substr(0, open), inner, text.substr(close + 1)),
                   variables);
  }
  // The longer signs come first, or `n <= 3` would be split at `<` and leave `= 3` on the right.
  for (const std::string_view sign : {"==", "!=", "<=", ">=", "<", ">"}) {
    const size_t at = text.find(sign);
    if (at == std::string_view::npos) continue;
    return Compare(text.substr(0, at), sign, text.substr(at + sign.size()), variables) ? "1" : "0";
  }
  return Evaluate(text, variables);
}

}  // namespace

std::string Substitute(std::string_view text, const XmlVariables& variables) {
  std::string result;
  for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    if (text.substr(open).starts_with("{{")) {
      result += text.substr(0, open + 1);
      text.remove_prefix(open + 2);
      continue;
    }
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw BadValue{text, "closed with }"};
    result += text.substr(0, open);
    // The result is not scanned again, so braces inside a variable's text stay as they are.
    result += ValueOf(text.substr(open + 1, close - open - 1), variables);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace engine
