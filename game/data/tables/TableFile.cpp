/*
 * Finds the text of a table and hands it to its reader, trying the downloaded copy first and the
 * shipped one second. Faults in a download are only logged, as the shipped table can stand in; a
 * fault in the shipped table is recorded as a problem.
 */
#include "game/data/tables/TableFile.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Problems.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "platform/Device.h"

namespace game::ConnectDB {
namespace {

using namespace engine;

std::optional<std::string> Downloaded(std::string_view name) {
  // The key contains the version of the game, so after an update the old download is passed over
  // until a database has been installed for the new version.
  if (!Prefs::HasKey("VersionDB" + platform::Device::AppVersion())) return std::nullopt;
  const auto file = Files::DataFolder() / "Database" / fmt::format("{}.json", name);
  std::error_code absent;
  // A file whose size cannot be told, such as one that does not exist, skips this test and goes on
  // to `Read`. Exactly 1,048,576 bytes still pass.
  if (const uintmax_t size = file_size(file, absent); !absent && size > kMostTableBytes) {
    Log::Error("Using the shipped table {}: the downloaded one has {} bytes", name, size);
    return std::nullopt;
  }
  return Files::Read(file);
}

std::optional<std::string> Shipped(std::string_view name) {
  return Resources::Read(fmt::format("tables/{}.json", name));
}

}  // namespace

std::optional<std::string> ShippedJson(std::string_view name) { return Shipped(name); }

void ReportRowOutOfRange(std::string_view table, std::string_view key, std::string_view fault,
                         RowFate fate) {
  switch (fate) {
    case RowFate::Replaced:
      return Log::Error("The table {}, row {}: {}; the shipped row is used", table, key, fault);
    case RowFate::LeftOut:
      return Log::Error("The table {}, row {}: {}; the row is left out", table, key, fault);
    case RowFate::LeftOutOfTheShipped:  // The game's own fault.
      return Problems::Record(
          fmt::format("The shipped table {}, row {}: {}; the row is left out", table, key, fault));
  }
}

std::string LoadFileJson(std::string_view name) {
  if (auto text = Downloaded(name)) return *text;
  return Shipped(name).value_or("");
}

// `read` may run twice, so it should change nothing outside itself until it can no longer throw.
bool ReadTableJson(std::string_view name, const std::function<void(const Json&)>& read) {
  if (const auto text = Downloaded(name)) {
    try {
      read(Json::Parse(*text));
      return true;
    } catch (const std::exception& error) {
      Log::Error("Using the shipped table {} in place of the downloaded one: {}", name,
                 error.what());
    }
  }
  return Guard(fmt::format("The table {}", name), [&] {
    const auto text = Shipped(name);
    Require(text.has_value(), "a file");
    read(Json::Parse(*text));
  });
}

}  // namespace game::ConnectDB
