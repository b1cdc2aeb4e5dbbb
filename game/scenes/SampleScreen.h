// A stand-in screen for the first scene until the game's own screens exist: a theme background,
// a row of filled bottles, a tilted bottle whose level bands stay clipped to its glass, a title
// and a button that counts its taps. It exercises every kind of drawing the renderer offers.
#pragma once

namespace engine {
class GameObject;
}

engine::GameObject* BuildSampleScreen();
