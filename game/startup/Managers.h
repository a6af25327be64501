#pragma once

#include "game/core/Singletons.h"

namespace game {

/// The root of content/templates/Managers.xml, which keeps all below it for the whole run.
class Managers final : public SingletonPersistent<Managers> {
 private:
  void OnCreated() override;
};

}  // namespace game
