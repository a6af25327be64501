#include "game/decoration/DecorationPopups.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "game/core/setting/Unlocks.h"
#include "game/decoration/DecorateController.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(CongratDecorate);
REGISTER_COMPONENT(OpenDecoInfo);

void CongratDecorate::OnCreated() {
  if (!Instance) Instance = this;
  const Ref<DecorateController> scene = DecorateController::Instance;
  picture->SetSprite(fmt::format("decorate/area{}-card", scene ? scene->IDDecorate : 1));
}

void CongratDecorate::OnEnabled() { AudioManage::PlayGameWin(); }

void CongratDecorate::Hide() {
  AudioManage::PlayButtonClose();
  PopupBase::Hide();
}

void OpenDecoInfo::OnEnabled() {
  txtTitle->SetTerm("TusDecorate19",
                    {{"LEVEL", std::to_string(GameSetting::LEVEL_UNLOCK_DECORATE)}});
}

void OpenDecoInfo::OnHide() {
  AudioManage::PlayButtonClose();
  Hide();
}

}  // namespace game
