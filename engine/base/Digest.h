#pragma once

#include <string>
#include <string_view>

namespace engine {

/// 32 lower-case hexadecimal digits. For naming and versioning content, not for secrets.
std::string Md5(std::string_view bytes);

}  // namespace engine
