/*
 * Shows one gate of the road as the save has it, and plays its opening. Refresh works everything
 * out afresh from Gates, so it can be called at any time. SwingOpen only moves the picture to
 * where the next Refresh would put it.
 */
#include "game/map/Infokey.h"

#include "engine/text/Label.h"
#include "game/core/setting/Navigation.h"
#include "game/map/Gates.h"
#include "game/map/LevelEntry.h"
#include "game/map/NameRoom.h"
#include "game/ui/audio/AudioManage.h"

namespace game {

REGISTER_COMPONENT(Infokey);

/// An open door is seen nearly edge on.
constexpr float kOpenDoorWidth = 0.2f;

void Infokey::SetLevel(int number) {
  level = number;
  GetNode().name = fmt::format("Gate{}", level);
}

void Infokey::Refresh() {
  // With the next gate at level 11, the gates of 11 and 21 are shut and that of 1 is open. With no
  // next gate, all are open.
  const bool isClosed = Gates::Next() && level >= *Gates::Next();
  for (const Ref<Node>& door : doors) door->scale.x = isClosed ? 1 : kOpenDoorWidth;
  padlock->SetActive(isClosed);
  sign->SetActive(isClosed);
  hand->SetActive(level == Gates::Next() && Gates::CanOpen() && !GameSetting::isShowKey);
  GetNode().takesInput = isClosed;
  // While a won key has yet to be shown, the count leaves it out: 10 keys in the save read as
  // 9/10.
  const int keys = Gates::Keys() - (GameSetting::isShowKey ? 1 : 0);
  txtKeys->SetText(
      fmt::format("{}/{}", std::min(keys, Gates::KeysFor(level)), Gates::KeysFor(level)));
}

Rect Infokey::Room() const { return ShownBounds(GetNode()); }

Routine Infokey::SwingOpen() {
  hand->SetActive(false);
  AudioManage::PlayCollectKey();
  co_await Tween(padlock).PunchRotation(25, 0.5f);
  padlock->SetActive(false);
  Tween(sign).Scale(0, 0.25f).Ease(Ease::InBack);
  Instantiate("Map/Burst", &GetNode()).position = padlock->position;
  AudioManage::PlayUpgrade();
  for (const Ref<Node>& door : doors) Tween(door).ScaleX(kOpenDoorWidth, 0.6f).Ease(Ease::OutBack);
  co_await Seconds(0.7f);
}

void Infokey::Click() {
  if (level == Gates::Next()) return LevelEntry::KnockAtGate();
  AudioManage::PlayShowError();
  Tween(padlock).CompleteAll();
  Tween(padlock).PunchRotation(20, 0.4f);
}

}  // namespace game
