#pragma once

#include "game/core/Engine.h"
#include "game/data/SocialRecords.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// A team gift of one heart, in the team chat's mail tab, with a claim of its own.
class SocialItemMail final : public Component {
 public:
  void SetData(const EmailData& mail);
  void ClaimMail();

  int idMail = 0;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Bound<Label> txtName{this, "txtName"};
  Bound<Label> txtContent{this, "txtContent"};
  Bound<Node> btnClaim{this, "btnClaim"};
  Bound<Node> IconMail{this, "IconMail"};
  Handler onClaim{this, "ClaimMail", &SocialItemMail::ClaimMail};
};

/// The team chat's list of heart gifts from the mailbox.
class SocialMail final : public Component {
 public:
  static inline Ref<SocialMail> Instance;

  /// Adds a row for every gift of one heart in the mail cache.
  void RefreshData();
  void Clear();
  /// A row's gift was granted, and the row goes.
  void RowClaimed();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowEmpty();

  Bound<Node> itemMail{this, "itemMail"};
  Bound<Node> parent{this, "parent"};
  MaybeBound<Node> objEmpty{this, "objEmpty"};
  MaybeBound<Label> txtEmpty{this, "txtEmpty"};
  int rows = 0;
};

/// The number of the team's heart gifts that wait, unclaimed, on the tabs that lead to them.
/// Without one, a help that came while the chat showed went unseen until the player looked in.
class TeamGiftBadge final : public Component {
 public:
  /// The gifts of one heart in the mail cache that no claim has taken yet.
  static int Waiting();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Show();

  Bound<Node> badge{this, "badge"};  ///< Hidden while no gift waits.
  Bound<Label> count{this, "count"};
};

}  // namespace game
