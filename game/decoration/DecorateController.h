#pragma once

#include <string>
#include <vector>

#include "game/core/Engine.h"
#include "game/data/save/DataDecorateSync.h"
#include "game/startup/covers/LoadingOut.h"

namespace game {

class itemDecorate;
struct DecorationArea;

/// Runs a decoration scene: loads its area's missions and progress, builds its objects from the
/// templates that the scene lists and keeps them as saved. What the scene's other parts need of the
/// area goes through its current instance.
class DecorateController final : public Component, public CoverHold {
 public:
  /// The controller of the scene that shows; absent elsewhere.
  static inline Ref<DecorateController> Instance;

  const DecorationArea& Area() const;

  // Saved progress of the area (each of these writes the store where it says so).
  void LoadDataMission();
  void ParseJsonProcessToObject(const std::string& json);
  /// Stores the list as the area's mission progress; empty if it could not be written.
  std::string ParseProcessToJson(const std::vector<ProcessMission>& list);
  void ParseJsonToObjectMissions();
  void ParseJsonToObjectMSB();
  void ParseJonToObjectProcessMSB();
  void ParseOBjectProcessMSBToJson(const std::vector<ProcessMissionBig>& list);
  /// An unreadable text gives an empty list.
  static std::vector<DataDecorate> ParseJsonToObecjt(const std::string& json);
  static std::string ParseOBjectToJosn(const std::vector<DataDecorate>& list);
  void SetDataDecorate();
  /// Sets the object's look and whether it shows, and stores all of them.
  void ChangeDataDecorateItem(int ID, int option, bool active);
  /// Counts a build towards the big missions.
  void PlusProcessMSB();
  void CaculatorMSB();

  // The objects.
  void FirstLoadDecorate();
  void GetDataDEcorate();
  void InitItemDecorate();
  /// Gives every object its saved look and shown state again, as after the picker closes.
  void UpdateItemDecorate();
  void LoadBackground();

  void Describe(Attributes& attributes) override;

  int IDDecorate = 1;  ///< The area.
  /// The templates of the area's objects, in the order of their ids.
  BoundList<Node> itemDecorate{this, "itemDecorate"};
  std::vector<Ref<game::itemDecorate>> lstClone;  ///< Made from `itemDecorate`, in its order.
  std::vector<DataDecorate> dataDecorates;
  std::vector<ProcessMissionBig> lstProcessMSB;
  int indexCurrentMSB = -1;  ///< The big mission that the last build counted for.
  /// Shown while a finger rests on an object.
  Ref<Node> Arrow;
  std::string prefabArrow = "Tutorial/Arrow";
  /// The second area's background is in place.
  bool loadBGDecorate2 = false;
  /// The lake's backdrop is there, so its cover may fade.
  bool IsReadyToUncover() const override { return loadBGDecorate2; }

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  Routine ShowBackground2();
  /// The states that the templates start with, in template order.
  std::vector<DataDecorate> StatesOfTemplates() const;
  StoredText& ObjectsText() const;

  Bound<Node> sprBG{this, "sprBG"};      ///< Holds the background's tiles.
  Bound<Node> objects{this, "objects"};  ///< Where the objects are made.
};

}  // namespace game
