/*
 * Registers the seat component and describes `typeBar` as its attribute.
 */
#include "game/customers/BarClick.h"

namespace game {

REGISTER_COMPONENT(BarClick);

void BarClick::Describe(Attributes& attributes) { attributes.Add("typeBar", typeBar); }

}  // namespace game
