/*
 * Gates the game's analytics calls, forwards core signals to them, and applies the remote
 * configuration to GameSetting. On creation the surviving instance attaches its listeners, sends
 * the session count and starts the fetch, whose callback later overwrites the GameSetting values.
 * TrackEvent and SetUserProperty check for an instance first, so both may be called before there
 * is one. A fault found while the prediction is applied puts its type and counters back to fixed
 * defaults.
 */
#include "game/services/analytics/MyFirebase.h"

#include "game/core/CoreSignals.h"
#include "game/core/PrefValue.h"
#include "game/core/setting/Ads.h"
#include "game/core/setting/Config.h"
#include "game/data/tables/TableRanges.h"
#include "game/services/analytics/MyFirebaseTracking.h"
#include "platform/Analytics.h"
#include "platform/RemoteConfig.h"

namespace game {

REGISTER_COMPONENT(MyFirebase);

namespace {

namespace RemoteConfig = platform::RemoteConfig;

// Ties a remote name to the GameSetting number it fills, by reference, so writing value changes
// the setting at once.
struct RemoteCounter {
  std::string_view name;
  int& value;
  int fallback;
};

std::array<RemoteCounter, 5> RemoteCounters() {
  return {{{"Rate_Num", GameSetting::Rate_Num, 5},
           {"Ads_Num", GameSetting::Ads_Num, 3},
           {"Ads_On", GameSetting::Ads_On, 1},
           {"SP_Num", GameSetting::SP_Num, 4},
           {"SP_On", GameSetting::SP_On, 1}}};
}

void ApplySwitches() {
  GameSetting::AB_Test = RemoteConfig::Text("AB_Test");
  Prefs::SetString(MyFirebase::kAbTestKey, GameSetting::AB_Test);
  GameSetting::Predic_User_FREE = RemoteConfig::Flag("Predic_FREE");
  GameSetting::Predic_User_Mid = RemoteConfig::Flag("Predic_MID");
  GameSetting::Predic_User_IAP = RemoteConfig::Flag("Predic_IAP");
}

void ApplyPrediction(const Json& prediction) {
  int type = 0;
  Parse(prediction["type_user"].Text(), type);
  // A type other than 1 or 2, such as 7, is stored and reported as 0.
  if (type != 1 && type != 2) type = 0;
  GameSetting::TypeOfPredict = static_cast<PredictionRemote>(type);
  Prefs::SetInt("TypeUser", type);
  MyFirebase::SetUserProperty("User_Prediction", EnumName(GameSetting::TypeOfPredict));
  for (const RemoteCounter& counter : RemoteCounters()) {
    Parse(prediction[counter.name].Text(), counter.value);
    // The same numbers as the table's, so the same ranges.
    const auto range = ConnectDB::RangeOfField<TableRateAds>(counter.name);
    // The setting already holds the number when it is checked, so the throw relies on
    // OnFetchDataComplete to put all five counters back, those that passed included.
    if (const auto fault = range ? range->Fault(counter.value) : std::nullopt) {
      throw std::runtime_error{*fault};
    }
  }
}

}  // namespace

void MyFirebase::TrackEvent(std::string_view eventName, Json::Object paramList) {
  if (!IsInstanced()) return;
  for (auto& [name, value] : paramList) {
    if (value.IsBool()) value = value.AsBool() ? "True" : "False";
  }
  platform::Analytics::LogEvent(eventName, std::move(paramList));
}

void MyFirebase::SetUserProperty(std::string_view name, std::string_view value) {
  if (IsInstanced()) platform::Analytics::SetUserProperty(name, value);
}

void MyFirebase::OnCreated() {
  SingletonPersistent::OnCreated();
  if (!IsTheInstance()) return;
  ListenToTheCore();
  CountSession();
  RemoteConfig::Fetch([](bool succeeded) {
    // Set before the outcome is looked at, so a failed fetch leaves the default type; the counters
    // then keep the values they had.
    GameSetting::TypeOfPredict = PredictionRemote::DEFAULT;
    if (succeeded) OnFetchDataComplete();
  });
}

void MyFirebase::ListenToTheCore() {
  Signals().userPropertyChanged.Add(this, SetUserProperty);
  Signals().coinsChanged.Add(this, MyFirebaseTracking::TrackCoinChange);
  Signals().gemsChanged.Add(this, MyFirebaseTracking::TrackGemChange);
  Signals().boostUsed.Add(this, MyFirebaseTracking::UseBoost);
  Signals().tutorialCompleted.Add(this, MyFirebaseTracking::CompleteTutorial);
  Signals().appEvent.Add(this, [](std::string_view name, int value) {
    platform::Analytics::LogAppEvent(name, {{std::string{name}, value}});
  });
}

void MyFirebase::CountSession() {
  constexpr PrefValue<int> kSessionCount{"SESSION_COUNT", 1};
  // Sent before the increase: the first run reports 1 and stores 2.
  SetUserProperty("SESSION_COUNT", std::to_string(kSessionCount));
  kSessionCount += 1;
}

void MyFirebase::OnFetchDataComplete() {
  GameSetting::DB_URL = RemoteConfig::Text("DB_URL");
  try {
    const std::string text = RemoteConfig::Text("User_Prediction");
    const Json prediction = text.empty() ? Json{} : Json::Parse(text);
    // Parsing comes first, so text that makes it throw leaves the switches alone; a counter out of
    // range is found after them, and they stay applied.
    ApplySwitches();
    ApplyPrediction(prediction);
  } catch (const std::runtime_error& error) {
    Log::Warning("The remote prediction is not used: {}", error.what());
    GameSetting::TypeOfPredict = PredictionRemote::DEFAULT;
    for (const RemoteCounter& counter : RemoteCounters()) counter.value = counter.fallback;
  }
  Prefs::SetInt("USER_PREDICTION_TYPE", static_cast<int>(GameSetting::TypeOfPredict));
}

}  // namespace game
