#pragma once

#include <string_view>

#include "game/tutorials/MoreTutorialBase.h"

namespace game {

struct Opening;

/// One scripted tutorial.
struct ScriptEntry {
  bool IsDue() const;

  TypeMoreTutorial type;
  std::string_view flag;  ///< Empty if the script has several, and `applies` looks at them.
  int steps;              ///< That it reads from its row.
  Routine (*script)(Ref<MoreTutorialBase>);
  bool (*applies)() = nullptr;
  const Opening* screen = nullptr;  ///< It would lock the game if this did not exist.
};

/// Null for `NONE`.
const ScriptEntry* FindScript(TypeMoreTutorial type);

}  // namespace game
