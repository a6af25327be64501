#pragma once

#include <string>
#include <vector>

namespace tools {

/// Loads every skeleton, animator, effect, template and scene, without running any of them. Gives
/// the mistakes, each of which begins with its file. No `App` may exist.
std::vector<std::string> CheckContent();

/// A template that cannot be built alone, because it has parameters without defaults or calls
/// handlers of its user, says `sample="none"`. It is checked and shown where it is used.
bool StandsAlone(const std::string& templateName);

}  // namespace tools
