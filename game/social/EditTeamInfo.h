#pragma once

#include "game/core/Engine.h"

namespace game {

/// The owner's editor of the team's name, badge, picture and rules.
class EditTeamInfo final : public Component {
 public:
  /// Absent unless it is showing.
  static inline Ref<EditTeamInfo> Instance;

  void SetIDAavata(int id);
};

}  // namespace game
