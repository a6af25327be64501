#pragma once

#include <string_view>

namespace engine {

class Node;

/// Applies one of the attributes that every node has. False if `name` is not one of them. Throws
/// `BadValue`.
bool ApplyNodeSetting(Node& node, std::string_view name, std::string_view value);

}  // namespace engine
