#pragma once

#include <optional>

/// Each restaurant but the first greets the player with three offers, one after the other, between
/// levels. An offer stands until it is bought or its countdown runs out.
namespace game::WelcomeOffers {

enum class Pack { Starter, Special, Mega };

/// The offer to show after this level's result, if any. Asking starts the interval to the next.
std::optional<Pack> TakeDue();
/// False until the offer has been shown and has started its countdown.
bool CheckExpireWelcomePack(Pack pack);
/// Whether the current restaurant's offer has been bought: then it is never offered again there.
bool IsBought(Pack pack);

}  // namespace game::WelcomeOffers
