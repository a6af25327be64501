#pragma once

#include "engine/storage/Json.h"
#include "game/core/Singletons.h"

namespace game {

/// The one way to the analytics service, and the reader of the remote configuration. What is sent
/// before it exists is dropped.
class MyFirebase final : public SingletonPersistent<MyFirebase> {
 public:
  /// The preference that holds the A/B switch.
  static constexpr char kAbTestKey[] = "AB_Test";

  /// Flags are sent as "True" and "False".
  static void TrackEvent(std::string_view eventName, Json::Object paramList = {});
  static void SetUserProperty(std::string_view name, std::string_view value);

 private:
  void OnCreated() override;
  void ListenToTheCore();
  static void CountSession();
  static void OnFetchDataComplete();
};

}  // namespace game
