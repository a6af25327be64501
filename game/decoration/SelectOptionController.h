#pragma once

#include <array>
#include <string>

#include "game/core/Engine.h"
#include "game/core/EventDispatcher.h"
#include "game/core/RunValue.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class TextStyle;

/// Lets the player pick one of a decoration's three looks: a book whose pages are the looks,
/// previewing each on the object, and a price bubble for a look not yet owned.
class SelectOptionController final : public PopupBase {
 public:
  /// Absent unless it is showing.
  static inline Ref<SelectOptionController> Instance;
  /// The object it is for; set before opening it.
  static inline int& IDMission = RunValue(0);
  /// A rewarded video was watched for the look being confirmed; the object spends it.
  static inline bool& UserinteractRewardAds = RunValue(false);

  NamePopups GetNamePopup() const override { return NamePopups::SelectOption; }
  int GetPriority() const override { return Proti; }
  void Show() override;
  void Hide() override;

  /// Its icons come from the object's pictures; `bundlepack` is not used.
  void LoadAtlast(int bundlepack, int IDAtlas);
  void SetDefaulOption();
  void SetOption(int look);
  void SetNumGemOption(int numgem);
  void SetactiveBupblGem();
  void UpdateUITick();
  void ChooseOption();
  void WatchAds();

  int Option = 2;
  DecorationOption ID_Option_Choose;
  bool isShowBupbleGem = false;
  bool isShowBupbleAds = false;  ///< The bubble offers a video in place of gems.
  int countAds = 0;
  bool checkTut = false;
  int Proti = 1;

  Bound<Button> btnOption1{this, "btnOption1"};
  Bound<Button> btnOption2{this, "btnOption2"};
  Bound<Button> btnOption3{this, "btnOption3"};
  Bound<Node> btnChoose{this, "btnChoose"};
  Bound<Node> btnClose{this, "btnClose"};

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDestroyed() override;
  Routine LoadIcons();
  Routine AnimBook();
  Routine TurnPage(Ref<Node> page, float fromWidth);
  static void ShowFace(const Ref<Node>& page, bool shown);
  Routine Settle(Ref<Node> button);
  void OnVideoEnded(bool earned);
  /// The first object's looks, the second being tried and priced, for the gallery.
  void ShowSample();
  void Setpos();
  void ColourConfirm();

  BoundList<Image> imgOption{this, "imgOption"};
  BoundList<Image> lstImgBGOption{this, "lstImgBGOption"};
  BoundList<Node> ticks{this, "ticks"};
  Bound<Node> bupbleGem{this, "bupbleGem"};
  Bound<Image> imgIconGemBupble{this, "imgIconGemBupble"};
  Bound<TextStyle> txtnumGem{this, "txtnumGem"};
  Bound<Node> RectBG{this, "RectBG"};
  std::array<std::string, 3> NameimgOption;
  int atlasOf = 0;
  bool isWatching = false;  ///< The object whose icons to show; 0 until asked.

  Handler onOption{this, "SetOption", &SelectOptionController::SetOption};
  Handler onChoose{this, "ChooseOption", &SelectOptionController::ChooseOption};
  Handler onSample{this, "ShowSample", &SelectOptionController::ShowSample};
};

}  // namespace game
