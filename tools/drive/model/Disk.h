#pragma once

#include <cstdint>
#include <filesystem>

#include "tools/drive/model/Steps.h"

namespace tools {

/// What a disk does to a save folder whose game has died: loses a file, or damages a journal or
/// one member of the save. `salt` picks the byte, the frame or the member. Does nothing where
/// there is nothing to hit, such as a journal that the last checkpoint emptied.
void Damage(const std::filesystem::path& saveFolder, Step::Hit hit, uint64_t salt);

}  // namespace tools
