#pragma once

#include "game/startup/download/DownloadHandle.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class ChooseDecorateItem;

/// The two resorts side by side: the seaside, which comes with the game, and the lake, which is
/// fetched the first time. `UIController::InitChooseDecorate` opens it.
class ChooseDecorate final : public PopupBase {
 public:
  NamePopups GetNamePopup() const override { return NamePopups::ChooseDecorate; }
  int GetPriority() const override { return kPriority; }
  void Hide() override;

 private:
  static constexpr int kPriority = 5;

  void OnCreated() override;
  void BlockClick(bool isBlocked);

  BoundList<ChooseDecorateItem> lstClone{this, "lstClone"};
  /// Keeps the player from a second choice while one resort is on its way.
  Bound<Node> blockClick{this, "blockClick"};
};

/// One resort's card in the chooser. The lake's card fetches its archive in place, and opens the
/// lake a second after it is installed.
class ChooseDecorateItem final : public DownloadHandle {
 public:
  void Describe(Attributes& attributes) override;
  NamePopups GetNamePopup() const override { return NamePopups::ChooseDecorate; }

  /// Enters the resort. Each card is chosen once: the scene change follows.
  void LoadDeco(int id);
  void StartDownloadDeco();
  void UpdateUI();
  bool IsReady() const;

  int IDDecorate = 1;

 private:
  void OnEnabled() override;
  void OnDestroyed() override;
  void Reload() override { StartDownloadDeco(); }
  void OnDownloadError() override;
  void OnSavedToDisk() override;
  void OnProgress(float progress) override;
  void ResetProgress();
  Routine DelayLoadbundle();

  Bound<Button> btnItem{this, "btnItem"};
  Bound<Node> btnGo{this, "btnGo"};
  Bound<Node> btnDownload{this, "btnDownload"};
  Bound<Label> txtDownload{this, "txtDownload"};
  Bound<Image> imgFill{this, "imgFill"};  ///< Veils the lake until it is here.
  Bound<Label> txtTagname{this, "txtTagname"};
  Bound<Label> txtProgress{this, "txtProgress"};
  Bound<Node> objProgress{this, "progress"};
  Handler onChoose{this, "Choose", [this] { LoadDeco(IDDecorate); }};
  Handler onDownload{this, "StartDownloadDeco", &ChooseDecorateItem::StartDownloadDeco};
  bool isclick = false;
};

}  // namespace game
