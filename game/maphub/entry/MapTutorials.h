#pragma once

#include <optional>

namespace game {

enum class TypeMoreTutorial;

/// The tutorials that the map starts when the player has just reached their level.
namespace MapTutorials {

std::optional<TypeMoreTutorial> Due();
/// Whether a tutorial is coming that an achievement notice would get in the way of.
bool HoldBackNotices();

}  // namespace MapTutorials
}  // namespace game
