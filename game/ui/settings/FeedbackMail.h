#pragma once


namespace game {

/// Opens a mail to support, with room to write above the facts that support needs.
void OpenFeedbackMail();

}  // namespace game
