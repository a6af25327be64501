#include <malloc.h>

#include <thread>

#include "engine/render/PictureHold.h"
#include "engine/render/TextureMemory.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/time/Time.h"
#include "game/core/GameConstan.h"
#include "game/core/setting/StageSelection.h"
#include "game/ui/popup/UIController.h"
#include "tools/bench/Bench.h"
#include "tools/bench/Monitor.h"
#include "tools/drive/StageSetup.h"
#include "tools/drive/bot/Bot.h"

namespace tools {
namespace {

using namespace std::chrono_literals;

constexpr game::StageId kStage{1, 6, 1};
constexpr double kMebibyte = 1 << 20;

void Arrive(Driver& driver, int scene) {
  if (!driver.WaitFor([=] { return Scenes::ActiveIndex() == scene; }, 30))
    throw std::runtime_error{"The scene never came"};
  driver.Wait(2);
}

void EnterTheLevel(Driver& driver) {
  if (!driver.IsShown("btnPlay")) {
    game::SelectStage(kStage);
    game::UIController::InitLevelScreen();
  }
  driver.Wait(1).Tap("btnPlay");
  Arrive(driver, kLevelScene);
}

/// A first start, which downloads the database, then popups, a level, its win and the map again,
/// all on a real save. A frame counts with the textures that it makes and fills.
void MeasureWorstFrame(Json& figures) {
  const Files::TemporaryFolder data;
  Driver driver{{.launch = {.dataFolder = data.Path()}}};
  Monitor monitor;
  PictureHold hold;
  PrepareSaveFor(kStage);

  double worst = 0, worstSwitch = 0, worstHeld = 0, worstUpload = 0;
  size_t textureBytes = 0;
  bool firstPicture = true;
  driver.aroundFrame = [&](const Action& frame) {
    const int scene = Scenes::ActiveIndex();
    const DrawList* list = nullptr;
    double work = Milliseconds([&] {
      frame();
      list = &driver.app.Draw();
    });
    // The drive's frames wait for work that they start, so that a run repeats; the game's do not.
    work -= driver.app.SecondsWaited() * 1000;
    const double upload = Milliseconds([&] { monitor.renderer.Prepare(*list); });
    if (std::exchange(firstPicture, false)) TextureMemory::Release();  // As the window does.
    const bool held = hold.Keeps(*list, Driver::kFrameSeconds);
    // The first picture waits for all its pages, and is timed on its own.
    if (scene != kNoScene) {
      worstUpload = std::max(worstUpload, upload);
      // A scene is built in one frame, behind its cover; then the window keeps that picture up
      // while the new scene's pages are made.
      double& record = scene != Scenes::ActiveIndex() ? worstSwitch : held ? worstHeld : worst;
      record = std::max(record, work + upload);
    }
    textureBytes = std::max(textureBytes, monitor.renderer.TextureBytes());
    std::this_thread::sleep_for(1ms);  // The other threads get some of the time that they would.
  };
  Arrive(driver, 1);
  for (const game::Opening& open :
       {game::UIController::InitSetting, game::UIController::InitPopupWorldMap,
        game::UIController::InitPopupHeart}) {
    open();
    driver.Wait(1).Tap("btnClose").Wait(1);
  }
  EnterTheLevel(driver);
  Cook(driver);
  driver.Until("btnTaptpContinue", 20).Wait(4).Tap("btnTaptpContinue");
  Arrive(driver, 1);

  figures.Set("worst_frame_ms", Rounded(worst));
  figures.Set("scene_switch_ms", Rounded(worstSwitch));
  figures.Set("held_frame_ms", Rounded(worstHeld));
  figures.Set("worst_upload_ms", Rounded(worstUpload));
  figures.Set("texture_mib", Rounded(textureBytes / kMebibyte));
}

/// Into a level and out of it again. The first trips fill the caches, and do not count.
void MeasureMemory(Json& figures) {
  constexpr int kWarmUps = 10, kTrips = 100;
  Driver driver{{}};
  PrepareSaveFor(kStage);
  Arrive(driver, 1);
  const auto heap = [] { return (mallinfo2().uordblks + mallinfo2().hblkhd) / kMebibyte; };
  double before = 0;
  for (int trip = -kWarmUps; trip < kTrips; ++trip) {
    if (trip == 0) before = heap();
    game::GameConstan::SetHeart(game::GameConstan::kStartingMaxHeart);
    EnterTheLevel(driver);
    driver.Wait(10).Tap("ButtonPause").Wait(1).Tap("btnQuit").Wait(1).Tap("btnYes");
    Arrive(driver, 1);
  }
  figures.Set("heap_mib", Rounded(before));
  figures.Set("heap_growth_mib_over_100_trips", Rounded(heap() - before));
}

const Benchmark kWorstFrame{"worst_frame", MeasureWorstFrame};
const Benchmark kMemory{"trips", MeasureMemory};

}  // namespace
}  // namespace tools
