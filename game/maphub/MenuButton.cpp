#include "game/maphub/MenuButton.h"

#include "game/core/setting/TimeText.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(MenuButton);

void MenuButton::SetNoticeText(std::string_view text) { txtNotice->ChangeContent(text); }

void MenuButton::ShowTimeLeft(TimeSpan left) {
  const bool counting = left > TimeSpan{};
  caption->SetActive(!counting);
  countdown->SetActive(counting);
  if (left.Days() >= 1) {
    countdown->SetTerm("Menu/days", {{"DAYS", std::to_string(left.Days())}});
  } else if (counting) {
    countdown->ChangeContent(GameSetting::CountdownText(left));
  }
}

}  // namespace game
