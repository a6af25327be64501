#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::WriteAheadLog {

/// What is wrong with the journal that SQLite keeps beside a database in WAL mode, or nothing if
/// it is missing, empty or whole. SQLite itself takes a journal whose header does not check out
/// for an empty one, and one with a bad frame for one that ends there, without a word: what the
/// damage cost would be lost unseen. Frames of an earlier pass over the file, which SQLite leaves
/// behind each one that it ended, are no damage, and neither is the last transaction, which a kill
/// may have stopped half written.
std::optional<std::string> Damage(const std::filesystem::path& journal);

}  // namespace engine::WriteAheadLog
