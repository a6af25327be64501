#pragma once

namespace game {

/// Opens a mail to the address of the setting "SupportAddress", with what support needs to know.
void OpenFeedbackMail();

}  // namespace game
