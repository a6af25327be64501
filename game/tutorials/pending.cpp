/*
 * Bodies for four tutorial members: three do nothing, and InitStep returns false for every type.
 */
#include "game/tutorials/MoreTutorialBase.h"
#include "game/tutorials/TutorialManage.h"

namespace game {

void TutorialManage::BlockWithoutFocus() {}
void TutorialManage::FocusStation(std::string_view) {}
void TutorialManage::EndConditionAlert() {}
bool MoreTutorialBase::InitStep(TypeMoreTutorial) { return false; }

}  // namespace game
