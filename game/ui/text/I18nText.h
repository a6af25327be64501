#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Localisation.h"
#include "game/core/Engine.h"

namespace game {

/// Binds the label on its node to the term `key` when it starts.
class I18nText final : public Component {
 public:
  void Describe(Attributes& attributes) override;

  std::string key;
  engine::TermParameters i18n_params;

 private:
  void OnStarted() override;
};

/// Gives its parent's label the first of its two looks in English, and the second otherwise.
class changeFont final : public Component {
 public:
  void Describe(Attributes& attributes) override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void Apply(bool english);

  std::vector<std::string> font{"Plain", "Heading"};
  bool isHeartTopbar = false;
};

}  // namespace game
