#include "engine/assets/Bundle.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/storage/Files.h"
#include "game/core/Engine.h"

namespace game {

/// For artists: plays the grill of a bundle "res9" that was dropped into the data folder.
class DemoLoadSpineBundle final : public Component {
  void OnStarted() override {
    const std::filesystem::path file = Files::DataFolder() / "res9";
    if (exists(file)) myBundle = Bundle::Open(file);
    if (!myBundle) return;
    ObjSkeleton->SetData(myBundle->Skeletons().at("bep-nuong_SkeletonData"));
    ObjSkeleton->Loop("mo-idle");
  }

  Bound<Skeleton> ObjSkeleton{this, "ObjSkeleton"};
  std::unique_ptr<Bundle> myBundle;
};
REGISTER_COMPONENT(DemoLoadSpineBundle);

}  // namespace game
