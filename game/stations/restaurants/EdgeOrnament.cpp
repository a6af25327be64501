/*
 * On every late update, shows the node's image only if it lies wholly between the left and right
 * edges of the camera's view; touching an edge still counts, and height is not tested.
 */
#include "game/stations/restaurants/EdgeOrnament.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(EdgeOrnament);

void EdgeOrnament::LateUpdate() {
  const Rect shape = GetNode().WorldRect();
  const Rect view = Camera::View();
  const bool whole = shape.min.x >= view.min.x && shape.max.x <= view.max.x;
  if (Image* const image = GetNode().Get<Image>(); image && image->IsEnabled() != whole)
    image->SetEnabled(whole);
}

}  // namespace game
