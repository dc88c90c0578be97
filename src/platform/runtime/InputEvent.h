#pragma once

#include <string>
#include <variant>

namespace platform::runtime {

// Input as the window (SDL) or a headless script delivers it, before the display list
// turns it into touches. Positions are in stage coordinates.
struct PointerEvent {
    enum class Phase { Hover, Down, Move, Up };
    Phase phase = Phase::Hover;
    int id = 0;  // the mouse is finger 0; a second emulated finger is 1
    float x = 0;
    float y = 0;
};

struct KeyEvent {
    bool down = true;
    std::string key;  // "a", "escape", "return", "left", ... (SDL key names, lower case)
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
};

struct WheelEvent {
    float x = 0, y = 0;  // pointer position
    float deltaX = 0, deltaY = 0;
};

struct TextEvent {
    std::string text;  // UTF-8 typed text
};

// The application was activated (focus gained, restored) or deactivated.
struct ActivationEvent {
    bool active = true;
};

struct ResizeEvent {
    int width = 0, height = 0;
};

struct QuitEvent {};

using InputEvent =
    std::variant<PointerEvent, KeyEvent, WheelEvent, TextEvent, ActivationEvent, ResizeEvent, QuitEvent>;

}  // namespace platform::runtime
