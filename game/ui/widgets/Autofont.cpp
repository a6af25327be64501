/*
 * Gives labels one of the looks in `ltstFont`, picked by index.
 */
#include "game/ui/widgets/Autofont.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"

namespace game {

REGISTER_COMPONENT(Autofont);

void Autofont::SetFont(int idfont) { Apply(listText, idfont); }

void Autofont::SetFontALL() {
  Apply(Scenes::FindAll<Label>(), Localisation::CurrentLanguage() == "Vietnamese" ? 0 : 1);
}

void Autofont::Apply(const std::vector<Ref<Label>>& labels, int idfont) const {
  for (const Ref<Label>& label : labels) {
    // Kept and put back, so that a label's own colour outlasts whatever the new look sets.
    const Color color = label->color;
    label->SetLook(ltstFont.at(idfont));
    label->color = color;
  }
}

}  // namespace game
