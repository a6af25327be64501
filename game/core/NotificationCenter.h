#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/Engine.h"

namespace engine {
class Component;
}

// Two small hubs keyed by name. An observer is told once for each post, in the order of joining,
// until it leaves or is destroyed. Joining again keeps its first handler.

namespace game {

/// Connects the start scene, the map and the level map.
namespace NotificationCenter {

struct Notification {
  std::string name;
  std::map<std::string, std::string> data;
};

void AddObserver(const Object* observer, std::string_view name,
                 std::function<void(const Notification&)> receiver);
void RemoveObserver(const Object* observer, std::string_view name);
void PostNotification(const Notification& notification);

}  // namespace NotificationCenter

/// Carries news of the social caches.
namespace NotificationCenter2 {

using Arguments = std::vector<std::any>;

void AddObserver(const Object* observer, std::string_view name, std::function<void()> handler);
void AddObserver(const Object* observer, std::string_view name,
                 std::function<void(const Arguments&)> handler);
void RemoveObserver(const Object* observer, std::string_view name);
void PostNotification(std::string_view name, const Arguments& arguments = {});

}  // namespace NotificationCenter2

namespace NotificationCenterEvent {

inline constexpr char TEAM_DATA_LOAD[] = "TEAM_DATA_LOAD";
inline constexpr char MEMBER_DATA_LOAD[] = "MEMBER_DATA_LOAD";

}  // namespace NotificationCenterEvent
}  // namespace game
