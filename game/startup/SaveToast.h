#pragma once

#include <string_view>

/// The short notice at the top of any scene that tells the player what became of their save.
namespace game::SaveToast {

/// Shows the term after the notices before it.
void Tell(std::string_view term);

}  // namespace game::SaveToast
