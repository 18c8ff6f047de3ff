#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/keys.h"

// Posts the events that a person's action would. It has played out once Input::HasPendingEvents() is false.
namespace tarn::MadeUpInput {

void Click(Vector2 position, MouseButton button = MouseButton::Left);
// With the left button, moving in even steps over `frames` frames.
void Drag(Vector2 from, Vector2 to, int frames = 10);
void Tap(Vector2 position);

// The keys go down in order and come up together.
void Press(const std::vector<Key>& chord);
// Key names joined by "+", such as "Shift+Left". An unknown name throws.
std::vector<Key> ParseChord(std::string_view names);

}  // namespace tarn::MadeUpInput
