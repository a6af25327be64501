#include "game/maphub/MenuButton.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "game/core/setting/TimeText.h"
#include "game/ui/text/TextStyle.h"

namespace game {

REGISTER_COMPONENT(MenuButton);

void MenuButton::SetNoticeText(std::string_view text) { txtNotice->ChangeContent(text); }

void MenuButton::ShowTimeLeft(TimeSpan left) {
  const bool counting = left > TimeSpan{};
  timer->SetActive(counting);
  if (left.Days() >= 1) {
    countdown->SetTerm("Menu/days", {{"DAYS", std::to_string(left.Days())}});
  } else if (counting) {
    countdown->ChangeContent(GameSetting::CountdownText(left));
  }
}

void MenuButton::StandFor(const MenuButton* other) {
  if (!own) own = Look{icon->GetSprite(), captionLabel->Term()};
  // The other button's own look, since only a button that stands in is ever redressed. It may sit
  // in a hidden tray, so its look is read from its pieces rather than kept when it is created.
  const Look wanted = other ? Look{other->icon->GetSprite(), other->captionLabel->Term()} : *own;
  if (icon->GetSprite() != wanted.sprite) icon->SetSprite(wanted.sprite);
  if (captionLabel->Term() != wanted.term) captionLabel->SetTerm(wanted.term);
}

}  // namespace game
