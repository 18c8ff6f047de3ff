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
// Two touches either side of `center` move apart over `frames` frames until they are `scale` times as far
// apart as they began; below 1 they close. The wider of the two spreads is 400 pixels.
void Pinch(Vector2 center, float scale, int frames = 10);
// One notch a frame at the pointer; positive turns away from the user.
void Wheel(int notches);

// The keys go down in order and come up together.
void Press(const std::vector<Key>& chord);
// Key names joined by "+", such as "Shift+Left". An unknown name throws.
std::vector<Key> ParseChord(std::string_view names);

}  // namespace tarn::MadeUpInput
