#include "game/map/popups/ComingSoon.h"

#include "engine/net/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameData.h"
#include "game/ui/audio/AudioManage.h"
#include "game/ui/popup/NoInternet.h"
#include "platform/Links.h"

namespace game {
namespace {

/// Where the sign-up page's address holds it, the address that the player typed goes in its
/// place, so that the page need not ask again.
constexpr std::string_view kEmailPlaceholder = "{email}";

}  // namespace

REGISTER_COMPONENT(ComingSoon);

void ComingSoon::OnEnabled() {
  // The sign-up makes it taller than the room that the map's bars leave.
  EventDispatcher::Dispatch(EventName::HideNavi);
  inputEmail->SetText(GameData::userFacebookEmail());
  ShowSubscription();
}

void ComingSoon::ShowSubscription() {
  const bool hasList = !GameData::URL_SUBCRIBE().empty();
  subscription->SetActive(hasList && !GameData::isSubscriber());
  txtSubscribed->SetActive(hasList && GameData::isSubscriber());
}

void ComingSoon::Subscribe() {
  const std::string email = inputEmail->Text();
  if (email.find('@') == std::string::npos) {
    AudioManage::PlayShowError();
    inputEmail->Focus();
    return;
  }
  if (!RequireInternet()) return;
  AudioManage::PlayButtonClick();
  const std::string page =
      ReplaceAll(GameData::URL_SUBCRIBE(), kEmailPlaceholder, engine::Http::Escape(email));
  StartRoutine(SignUp(platform::Links::Open(page)));
}

Routine ComingSoon::SignUp(platform::Links::Outcome page) {
  btnSubscribe->interactable = false;  // A second tap would open the page twice.
  ShowNotOpened(false);
  co_await Until([&] { return page.IsKnown(); });
  btnSubscribe->interactable = true;
  if (page.Opened()) GameData::isSubscriber(true);
  ShowNotOpened(page.Failed());
  ShowSubscription();
}

void ComingSoon::ShowNotOpened(bool shown) {
  txtNotOpened->SetActive(shown);
  txtLine->SetActive(!shown);
}

}  // namespace game
