/*
 * Copies a source bar's fill and text to its own every frame; a source that is not bound leaves
 * the 0 or `0%` set on enabling.
 */
#include "game/ui/hud/UpdateProgress.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"

namespace game {

REGISTER_COMPONENT(UpdateProgress);

void UpdateProgress::OnEnabled() {
  Instance = this;
  progressBar->SetValue(0);
  txtTexprogress->SetText("0%");
}

void UpdateProgress::OnDisabled() {
  // Another copy enabled since may have taken `Instance`, which must then stay.
  if (Instance == this) Instance = nullptr;
}

void UpdateProgress::Update() {
  if (imgProgress1) progressBar->SetValue(imgProgress1->fill);
  if (txtTexprogress1) txtTexprogress->SetText(txtTexprogress1->Text());
}

}  // namespace game
