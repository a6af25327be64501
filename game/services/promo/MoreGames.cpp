#include "game/services/promo/MoreGames.h"

#include "engine/assets/ImageFile.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Social.h"
#include "game/core/util/GameSupportUI.h"
#include "game/ui/audio/AudioManage.h"
#include "platform/Links.h"

namespace game {

REGISTER_COMPONENT(AppItem);
REGISTER_COMPONENT(MorgameManage);
REGISTER_COMPONENT(UIMoreGameHandle);

void AppItem::ShowApp(int id, std::string_view name, std::string linkApp) {
  AppName->SetText(name);
  LinkApp = std::move(linkApp);
  const auto file = Files::Read(Files::DataFolder() / fmt::format("AvartaMoregame/{}.png", id));
  if (auto icon = DecodeImage(file.value_or(""))) Logo->SetSprite(SpriteOfBitmap(std::move(*icon)));
}

void AppItem::OnClick() { platform::Links::Open(LinkApp); }

void PromoPanel::OnEnabled() {
  using namespace GameSupportUI;
  panel->scale = zezoScale;
  Tween(panel).Scale(startScale, timeStart).Ease(Ease::OutBack).IgnoreTimeScale();
  Tween(panel).Scale(realScale, timeStart2).Delay(timeStart).IgnoreTimeScale();
}

void PromoPanel::Close() {
  Tween(panel).KillAll();
  Tween(panel)
      .Scale(GameSupportUI::endScale, GameSupportUI::timeClose)
      .IgnoreTimeScale()
      .OnComplete([this] { SetActive(false); });
}

void MorgameManage::OnEnabled() {
  LstItem->DestroyChildren();
  for (int index = 0; index < std::ssize(GameSetting::LstAppName); ++index) {
    Node& row = Instantiate(*MorgameItem, LstItem.Get());
    row.SetActive(true);
    row.Require<AppItem>().ShowApp(index + 1, GameSetting::LstAppName[index],
                                   GameSetting::LstLinkGoodglePlay.at(index));
  }
  PromoPanel::OnEnabled();
}

void MorgameManage::HideMoregame() {
  AudioManage::StopMusic();
  Close();
}

void MorgameManage::ShowSample() {
  GameSetting::LstAppName = {GameConstan::NameGame};
  GameSetting::LstLinkGoodglePlay = {GameConstan::URL_UPDATE()};
  OnEnabled();
}

void UIMoreGameHandle::OnClickCloseButton() {
  AudioManage::PlayButtonClose();
  Close();
}

}  // namespace game
