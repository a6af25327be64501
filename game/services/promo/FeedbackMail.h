#pragma once

#include <string>

namespace game {

/// The setting "SupportAddress": empty unless the game has someone to write to.
std::string SupportAddress();
/// Whether the setting "SupportAddress" names anyone to write to.
bool HasSupportAddress();
/// Opens a mail to the address of the setting "SupportAddress", with what support needs to know.
void OpenFeedbackMail();

}  // namespace game
