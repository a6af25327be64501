/*
 * Keeps the login token in its own file, and moves one found among the plain texts there when it
 * is read.
 */
#include "game/data/save/DataSocial.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace game {
namespace {

using namespace engine;

constexpr char kTokenKey[] = "fbToken";

std::filesystem::path TokenFile() { return Files::DataFolder() / "credentials" / kTokenKey; }

}  // namespace

std::string DataSocial::FbToken() {
  // Older saves hold the token among the plain texts.
  if (const std::string plain = GetString(kTokenKey); !plain.empty()) {
    SetFbToken(plain);
    return plain;
  }
  return Files::Read(TokenFile()).value_or("");
}

void DataSocial::SetFbToken(std::string_view token) {
  try {
    Files::WriteOwnerOnly(TokenFile(), token);
    // Only after the write: if that throws, the plain copy stays and the next `FbToken` tries the
    // move again.
    Delete(kTokenKey);
  } catch (const std::exception& error) {
    Log::Error("The login token cannot be stored: {}", error.what());
  }
}

}  // namespace game
