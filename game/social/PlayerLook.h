#pragma once

#include <string>
#include <string_view>

#include "game/core/Engine.h"

namespace engine {
class Image;
class Skeleton;
}  // namespace engine

namespace game {

struct InfoFriends;

/// How a player appears on every screen that shows them: the friends and the lives, the team and
/// its chat, and the settings. One name and one picture, whoever the screen heard of them from.
struct PlayerLook {
  std::string name;
  int avatarId = 0;       ///< The picture they chose: see `ShowPicture`.
  std::string avatarUrl;  ///< The address of their picture on the social network, if they have one.
  std::string networkId;  ///< Who they are there, if known.

  /// The player's own, as last chosen.
  static PlayerLook Own();
  /// A friend who plays, as the server tells of them.
  static PlayerLook Of(const InfoFriends& info);
  /// Someone the social network names, such as the sender of a life: as the game knows them if
  /// they play, else by the network's name and picture of them.
  static PlayerLook OfNetworkFriend(const std::string& networkId, std::string_view nameThere);

  /// A name as players see it wherever it comes from: no longer than the game lets a name be, as
  /// the server cuts the network's to make a player's. The network's own is often longer.
  static std::string ShownName(std::string_view name);

  /// The picture that they chose: one of the cooks or the puppies; or, when they chose the
  /// network's or none, their picture there, by its address or else by who they are there.
  /// A row that can show a puppy moving gives its skeleton: the still one stands in elsewhere.
  void ShowPicture(Ref<Image> image, Ref<Skeleton> moving = nullptr) const;
};

}  // namespace game
