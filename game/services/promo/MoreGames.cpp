/*
 * Fills a scrolling list with promoted games, taking names and store links from two parallel lists
 * in GameSetting. Enabling the panel rebuilds the rows, and a click on a row opens the link it was
 * given.
 */
#include "game/services/promo/MoreGames.h"

#include "engine/assets/ImageFile.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/Social.h"
#include "game/ui/audio/AudioManage.h"
#include "platform/Links.h"

namespace game {

REGISTER_COMPONENT(AppItem);
REGISTER_COMPONENT(MorgameManage);
REGISTER_COMPONENT(UIMoreGameHandle);

void AppItem::ShowApp(int id, std::string_view name, std::string linkApp) {
  AppName->SetText(name);
  LinkApp = std::move(linkApp);
  // A missing file is treated as empty data. When decoding yields no picture, the logo keeps the
  // sprite it already had.
  const auto file = Files::Read(Files::DataFolder() / fmt::format("AvartaMoregame/{}.png", id));
  if (auto icon = DecodeImage(file.value_or(""))) Logo->SetSprite(SpriteOfBitmap(std::move(*icon)));
}

void AppItem::OnClick() { platform::Links::Open(LinkApp); }

void MorgameManage::OnEnabled() {
  // Rows from an earlier opening go first, or they would show twice.
  LstItem->DestroyChildren();
  for (int index = 0; index < std::ssize(GameSetting::LstAppName); ++index) {
    Node& row = Instantiate(*MorgameItem, LstItem.Get());
    row.SetActive(true);
    // Icon ids start at 1, so the first name loads AvartaMoregame/1.png. The link list needs an
    // entry for each name, because at() throws past its end.
    row.Require<AppItem>().ShowApp(index + 1, GameSetting::LstAppName[index],
                                   GameSetting::LstLinkGoodglePlay.at(index));
  }
}

void MorgameManage::HideMoregame() {
  AudioManage::StopMusic();
  Conceal();
}

void MorgameManage::ShowSample() {
  GameSetting::LstAppName = {GameConstan::NameGame};
  GameSetting::LstLinkGoodglePlay = {GameConstan::URL_UPDATE()};
  OnEnabled();
}

void UIMoreGameHandle::OnClickCloseButton() {
  AudioManage::PlayButtonClose();
  Conceal();
}

}  // namespace game
