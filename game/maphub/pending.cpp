#include "game/maphub/UIMapHandle.h"

namespace game {

void UIMapHandle::ShowPopupFB() {}
void UIMapHandle::LoadingMap(int) {}
void UIMapHandle::OnInitUINoInternet(bool) {}

}  // namespace game
