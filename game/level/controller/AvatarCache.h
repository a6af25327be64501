#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/assets/Sprite.h"
#include "game/core/Engine.h"

namespace engine {
class Image;
}

namespace game {

/// Profile pictures by address: from memory, else from disk, else from the web.
class AvatarCache final : public Component {
 public:
  using Loaded = std::function<void(SpritePtr)>;

  /// `onLoaded` hears only of a download. If that fails, the image keeps what it shows.
  void Load(const std::string& url, Loaded onLoaded, Ref<Image> image);

 private:
  Routine IEAvatarDownloader(std::string url, Loaded onLoaded, Ref<Image> image);

  std::map<std::string, SpritePtr> dictUserProfileAvatars;  ///< By file name.
};

}  // namespace game
