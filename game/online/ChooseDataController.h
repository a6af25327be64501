#pragma once

#include <functional>

#include "game/data/sync/DataSyncUtils.h"
#include "game/ui/popup/PopupBase.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class ProcessLoading;

/// One side of the save choice: what that save holds, in brief, and the button that takes it.
class ChooseStorageDataItem final : public Component {
 public:
  void SetData(const StorageData& data);
  void SetWorldName(int id);
  /// Runs the action once, on a tap.
  void Bind(std::function<void()> action);
  void HideButton();

 private:
  void Choose();

  Bound<Label> txtLastTimeSync{this, "txtLastTimeSync"};
  Bound<Label> txtDeviceName{this, "txtDeviceName"};
  Bound<Label> txtPlayerGem{this, "txtPlayerGem"};
  Bound<Label> txtWorldMap{this, "txtWorldMap"};
  Bound<Image> imgCoin{this, "imgCoin"};
  Bound<Label> txtCoin{this, "txtCoin"};
  Bound<Button> btnChoose{this, "btnChoose"};
  Bound<Label> txtLevel{this, "txtLevel"};
  Handler onChoose{this, "Choose", &ChooseStorageDataItem::Choose};
  std::function<void()> action;
};

/// Lets a player whose account holds another save than this device's choose which one to play.
class ChooseDataController final : public Component {
 public:
  /// Builds the popup over the scene's canvas and fills it.
  static Ref<ChooseDataController> Open(const StorageData& localData, const StorageData& serverData,
                                        int userId, std::function<void()> chooseLocal,
                                        std::function<void()> chooseServer);

  void Init(const StorageData& localData, const StorageData& serverData, int userId);
  void InitEvents(std::function<void()> chooseLocal, std::function<void()> chooseServer);
  /// The restaurant in which the player stands at that level of that world.
  static int SetIDRest(int idWorld, int idLevel);

 private:
  void ChooseLocal(const std::function<void()>& action);
  void ChooseServer(const std::function<void()>& action);
  void ResetData();
  void GoToServerWorld();
  Routine DownloadBundle();
  void Sample();

  Bound<ChooseStorageDataItem> localDataItemUI{this, "localDataItemUI"};
  Bound<ChooseStorageDataItem> serverDataItemUI{this, "serverDataItemUI"};
  Handler onSample{this, "Sample", &ChooseDataController::Sample};
  int WorldIDServer = 1;
  int level = 1;
  bool chosen = false;  ///< Both sides share one choice: a second tap would run the other too.
};

/// Tells that the second world's map could not be fetched for the server's save, and fetches it
/// again once the device is online.
class NoticeErrorChooseData final : public PopupBase {
 public:
  NamePopups GetNamePopup() const override { return NamePopups::NoticeErrorChooseData; }

 private:
  void ClickbtnReload();
  Routine Fetch();

  Handler onReload{this, "ClickbtnReload", &NoticeErrorChooseData::ClickbtnReload};
  bool fetching = false;
};

/// Tells a player whose save came from the server that it goes on in the second world, and takes
/// them to its map. A cover, when the scene gives it one, hides the switch.
class WarningSynData final : public PopupBase {
 public:
  void btnOKClick();

 private:
  MaybeBound<ProcessLoading> loading{this, "loading"};
  Handler onOK{this, "btnOKClick", &WarningSynData::btnOKClick};
  bool going = false;
};

}  // namespace game
