#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/Singletons.h"
#include "game/ui/effects/EffectName.h"

namespace game {

/// Shows and flies the effects of `EffectName`, under the scene's node "ParentEffect". It knows
/// nothing of rewards: callers count and grant in their handlers, which they wrap in `Weak`.
///
/// Points are in world units. An unknown name, or a scene without that node, shows nothing and
/// calls no handler; so does a flight that a scene switch cuts short.
class EffectController final : public SingletonPersistent<EffectController> {
 public:
  // Showing. The handler runs at once. `isDestroy` removes the copy when it has played out.

  void RunEffectTransForm(Vec2 posShow, std::string_view name, const Action& action = {},
                          bool isDestroy = true);
  /// `posShow` is in canvas units from the middle of the screen.
  void RunEffectRectTransForm(Vec2 posShow, std::string_view name, const Action& action = {},
                              bool isDestroy = true);
  void RunEffect(const Node& posShow, std::string_view name, const Action& action = {},
                 bool isDestroy = true);

  // Flying a named effect. The handler runs on arrival.

  /// Straight, after showing at the start for `delayShow` seconds.
  void MoveEffectDotween(std::string_view name, Vec2 posBegin, Vec2 posEnd, float time,
                         float delayShow, Action action = {});
  /// Straight, appearing only after `timeWait` seconds.
  void MoveEffect(std::string_view name, Vec2 posBegin, Vec2 posEnd, float duration, float timeWait,
                  Action action = {});
  void MoveEffectDoJump(std::string_view name, Vec2 posBegin, Vec2 posEnd, float jumpower,
                        int numjump, float duration, Action action = {});
  /// Along `Flights::Parabola`. The copy goes `linger` seconds after it has arrived.
  void MoveEffectParabol(std::string_view name, Vec2 posBegin, Vec2 posEnd, float speed,
                         float arcHeight, float linger = 0, Action action = {});
  /// The reward flight: three such icons in a row, with sound. Each of them calls the handler.
  void MoveObjectALamDepZai(std::string_view name, Vec2 posBegin, Vec2 posEnd, float speed,
                            float arcHeight, Action action = {});

  enum class TrailColour { AsDrawn, Coin, Gem, Heart };
  /// An icon with a coloured trail along `Flights::Arc`, shrinking and fading.
  void MoveEffectDuration(std::string_view name, Vec2 posBegin, Vec2 posEnd, float duration,
                          Action action = {}, TrailColour colour = TrailColour::AsDrawn);

  // Flying the caller's own node.

  /// Along `Flights::Arc`.
  void MoveFood(Ref<Node> food, Vec2 start, Vec2 end, float duration, Action action = {},
                bool isDestroy = false);
  void MoveReward(Ref<Node> reward, Vec2 start, Vec2 end, float duration, Action action = {},
                  bool isDestroy = false, float timeDelayDestroy = 0);
  void MoveObjectParabolBasic(Ref<Node> mover, Vec2 start, Vec2 end, float speed, float arcHeight,
                              Action action = {}, bool DisableObject = false);

  /// An inactive copy that the caller owns. Throws on an unknown name.
  Node& GetObjectInited(std::string_view name);
  /// For a scene that is about to go: empties the pool, and fills it again in the next one.
  void ReloadCanvas();

  void Describe(Attributes& attributes) override;

  /// Whether the map shows gems flying to the piggy bank, and a win's coins flying to its bar.
  bool RunEffectPiggy = false;
  bool RunEffectCoingemWin = true;

 private:
  void OnCreated() override;
  void OnStarted() override;

  void LoadCanvas();
  Routine IEReLoadCanvas();
  void EmptyPool();
  void FillPool();

  Node* FindEntry(std::string_view name) const;
  /// An active copy at that point, or null.
  Node* Spawn(std::string_view name, Vec2 position);
  /// The same, with particles that go on until they are stopped.
  Node* SpawnTrail(std::string_view name, Vec2 position);
  Routine FlyBurst(std::string name, Vec2 posBegin, Vec2 posEnd, float speed, float arcHeight,
                   Action action);
  Routine FlyAfter(float timeWait, std::string name, Vec2 posBegin, Vec2 posEnd, float duration,
                   Action action);

  Bound<Node> EffectDatas{this, "EffectDatas"};
  Ref<Node> ParentEffect;
  std::vector<Ref<Node>> EffectPool;
};

}  // namespace game
