#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Xml.h"

namespace engine {

/// Replaces each `{...}` by its value: a variable's text, arithmetic (+ - * / % and brackets) or a
/// comparison, which gives "1" or "0". `{{` is a plain brace. Throws `BadValue`.
std::string Substitute(std::string_view text, const XmlVariables& variables);

}  // namespace engine
