/*
 * Keeps the push tags as one JSON object in a file, read afresh by each lookup and rewritten whole
 * by each change, so no copy in memory can go stale.
 */
#include "platform/Push.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "platform/Device.h"

namespace platform::Push {
namespace {

using namespace engine;

std::filesystem::path TagFile() { return Files::DataFolder() / "push-tags.json"; }

// Anything but a JSON object reads as no tags, and the next `SetTag` writes a new object over it.
Json Tags() {
  const Json tags = Json::TryParse(Files::Read(TagFile()).value_or("")).value_or(Json{});
  return tags.IsObject() ? tags : Json::Object{};
}

}  // namespace

std::string Register(std::string_view) { return Device::Id(); }

bool SetTag(std::string_view key, std::string_view value) {
  Json tags = Tags();
  tags.Set(key, value);
  try {
    Files::Write(TagFile(), tags.Dump());
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return false;
  }
}

std::string Tag(std::string_view key) { return Tags()[key].Text(); }

}  // namespace platform::Push
