#pragma once

#include "game/data/RewardType.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Skeleton;
}

namespace game {

class RewardSlot;

// clang-format off
enum class PACK_IAP {
  GEMS_PACK1, GEMS_PACK2, GEMS_PACK3, GEMS_PACK4, GEMS_PACK5, GEMS_PACK6,
  STARTERPACK, SPECIAL_OFFER,
  COMBO_PACK1, COMBO_PACK2, COMBO_PACK3, COMBO_PACK4,
  STARTERKIT1, STARTERKIT2, STARTERKIT3, STARTERKIT4, STARTERKIT5, STARTERKIT6,
  BUNDLE1, BUNDLE2, BUNDLE3, BUNDLE4, BUNDLE5, BUNDLE6,
  HELPERPACK, COMBO_PACK5, COMBO_PACK6, PIGGYBANK,
};
// clang-format on

/// What the box shows of a pack; nothing for the packs that it does not know.
RewardList ContentsOf(PACK_IAP pack);

/// The store's older box, which shows one pack and grants nothing. Nothing in the game opens it.
class GroupRewardIAP final : public PopupBase {
 public:
  static inline Ref<GroupRewardIAP> Instance;

  /// Sets the box rocking.
  void setValue();
  Routine OnSetValue(PACK_IAP pack);
  /// Takes the offer that it stands over with it.
  void Hide() override;
  NamePopups GetNamePopup() const override { return NamePopups::GroupRewardIAP; }

 private:
  void OnCreated() override;
  void OnDisabled() override { Instance = nullptr; }
  void ShowContents(PACK_IAP pack);
  Routine Claim_IAP();
  void Fly(RewardSlot& slot);
  Routine ClosePopUp(Ref<PopupBase> offer);

  Bound<Skeleton> box{this, "box"};
  Bound<Node> contents{this, "contents"};
  Bound<Node> Effstyle{this, "Effstyle"};
  Bound<Node> Congrat{this, "Congrat"};
  Bound<Node> ClaimBtn{this, "ClaimBtn"};
  Handler onClaim{this, "Claim_IAP", &GroupRewardIAP::Claim_IAP};
  Handler onSample{this, "ShowSample", [this] { ShowContents(PACK_IAP::STARTERPACK); }};
};

}  // namespace game
