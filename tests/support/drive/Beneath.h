#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tools {

/// Runs `sql` on a file of a stopped game's save as another program, or the disk, would: beneath
/// the game, which sees nothing of it.
void RunBeneath(const std::filesystem::path& file, const std::string& sql);
/// Changes the text that the row `key` holds in a file of a stopped game's save, as a disk or a
/// torn write does: the row keeps the digest that it was written with.
void ChangeBeneath(const std::filesystem::path& file, const std::string& key,
                   const std::function<void(std::string&)>& change);

}  // namespace tools
