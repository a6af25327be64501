#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Signal.h"

namespace engine {

class Node;

enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End };

/// Pointers and keys. The window or a tool feeds them in; the next frame delivers them.
namespace Input {

inline constexpr int kMouse = -1;

void Press(int pointer, Vec2 pixels);
void Move(int pointer, Vec2 pixels);
void Release(int pointer, Vec2 pixels);
/// Ends every press without a click, as when the window loses the focus.
void CancelAll();
/// While off, a press is ignored if another pointer is down. It is on at first.
void SetMultiTouch(bool on);
void Wheel(Vec2 pixels, float notches);
void PressKey(Key key);
void Type(std::string_view utf8);

Signal<Key>& KeyPressed();
Signal<std::string_view>& TextTyped();
/// Any press, with the node that caught it or null, before that node hears of it.
Signal<Vec2, Node*>& Pressed();
/// A turn of the wheel that no target under the pointer used, as on a scene that zooms.
Signal<Vec2, float>& WheelUnused();
/// Where the pressed pointers are, in window pixels.
std::vector<Vec2> Touches();
/// Whether a finger or the mouse holds the node, or one that it lies in, pressed or dragged.
bool Holds(const Node& node);

/// The node that a press at that spot would go to.
Node* NodeAt(Vec2 pixels);

/// `App` calls it once a frame.
void Deliver();

}  // namespace Input
}  // namespace engine
