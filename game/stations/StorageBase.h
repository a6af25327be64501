#pragma once

#include "game/core/Engine.h"
#include "game/stations/DoubleTap.h"
#include "game/stations/StationRule.h"

namespace game {

class ConfigFoodBase;

/// A plate's place in its restaurant. Tutorials point at a plate by this name.
enum class TypeStorage { NONE, STORAGE1, STORAGE2, STORAGE3, STORAGE4, STORAGE5, STORAGE6 };

/// A plate, on which a dish is put together and waits. One tap offers it to the customers, and two
/// quick ones throw it away.
///
/// A plate is in use while its node is active, and its node's rectangle is its tap area.
class StorageBase : public Component {
 public:
  /// The tap.
  void OnClickServe();
  /// Puts the dish on the plate, in place of whatever it held.
  virtual void InitFoodStorage(int dish);
  /// Empties the plate.
  virtual void ServerDone();

  /// `IDFood`, or `kEmptyPlate`.
  int Holding() const { return isFull ? IDFood : kEmptyPlate; }

  void Describe(Attributes& attributes) override;

  bool isFull = false;
  int IDFood = 0;
  int line = 0;  ///< Plates of one line take the same dishes.
  TypeStorage _typeStorage = TypeStorage::NONE;

 private:
  void CheckRemoveFood();

  Bound<ConfigFoodBase> _configFood{this, "_configFood"};
  DoubleTap trashTap;
};

}  // namespace game
