#include "game/maphub/UIMapHandle.h"

namespace game {

void UIMapHandle::ShowPopupFB() {}

}  // namespace game
