#pragma once

#include <filesystem>

#include "game/startup/download/Archive.h"

namespace game {

/// Replaces what the archive holds in `folder`, where its file lies. If the file is damaged, lacks
/// something or holds anything else, it throws and the old content stays. Works on any thread.
void Unpack(const Archive& archive, const std::filesystem::path& folder);

}  // namespace game
