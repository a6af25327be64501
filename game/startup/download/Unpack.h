#pragma once

#include <filesystem>

#include "game/startup/download/Archive.h"

namespace game {

/// Replaces what the archive holds in `folder` with what the file `fetched` holds. If that is
/// damaged, lacks something or holds anything else, it throws and the old content stays. Works on
/// any thread, but leaves the bundles in `aside`, a folder beside `folder`, for `PutInPlace`.
void Unpack(const Archive& archive, const std::filesystem::path& fetched,
            const std::filesystem::path& folder, const std::filesystem::path& aside);

/// On the main thread, since it loads all that each bundle holds: one that would not load throws,
/// and the old content stays. Then moves them into `folder`.
void PutInPlace(const Archive& archive, const std::filesystem::path& folder,
                const std::filesystem::path& aside);

}  // namespace game
