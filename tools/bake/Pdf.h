#pragma once

#include <string>
#include <string_view>

namespace tools {

/// Sets the lines of a short text on one page. A line that begins with "# " is a heading.
std::string OnePagePdf(std::string_view text);

}  // namespace tools
