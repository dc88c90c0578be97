/*
 * Feeds hand-made SDL events to the input translator and compares what comes out as lines of text.
 * The fixture's feed translates a batch in order, then visits each resulting event to describe it.
 * The translator remembers held buttons, the pointer position, activation and geometry, so the
 * order of events matters, and state carries over from one batch to the next within a test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/SdlInputTranslator.h"

using platform::render::SdlInputTranslator;
namespace runtime = platform::runtime;

namespace {

// One line per event, so that whole sequences compare at a glance.
struct Describe {
    std::string operator()(const runtime::PointerEvent& e) const {
        // Indexed by the enum's value, so this list must keep the order of the phases.
        const char* phases[] = {"hover", "down", "move", "up"};
        std::ostringstream s;
        s << phases[static_cast<int>(e.phase)] << " " << e.id << " " << e.x << "," << e.y;
        return s.str();
    }
    std::string operator()(const runtime::KeyEvent& e) const {
        // Modifiers follow the key's name in a fixed order. "left ctrl ctrl" is therefore the left
        // Ctrl key with Ctrl held, while "left ctrl shift alt" is the left arrow with all three.
        return std::string(e.down ? "key down " : "key up ") + e.key + (e.ctrl ? " ctrl" : "") +
               (e.shift ? " shift" : "") + (e.alt ? " alt" : "");
    }
    std::string operator()(const runtime::WheelEvent& e) const {
        std::ostringstream s;
        s << "wheel at " << e.x << "," << e.y << " by " << e.deltaX << "," << e.deltaY;
        return s.str();
    }
    std::string operator()(const runtime::TextEvent& e) const { return "text " + e.text; }
    std::string operator()(const runtime::ActivationEvent& e) const {
        return e.active ? "active" : "inactive";
    }
    std::string operator()(const runtime::ResizeEvent& e) const {
        return "resize " + std::to_string(e.width) + "x" + std::to_string(e.height);
    }
    std::string operator()(const runtime::QuitEvent&) const { return "quit"; }
};

SDL_Event mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// `mod` is the modifier state after the key, as SDL reports it.
SDL_Event key(bool down, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event windowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

class SdlInputTranslatorTest : public ::testing::Test {
protected:
    // Window and drawable sizes are equal, so positions pass through unscaled unless a test sets
    // another geometry.
    SdlInputTranslatorTest() { input.setGeometry(200, 100, 200, 100); }

    std::vector<std::string> feed(const std::vector<SDL_Event>& events) {
        std::vector<runtime::InputEvent> out;
        for (const SDL_Event& e : events) input.translate(e, out);
        std::vector<std::string> lines;
        // std::visit needs an overload for every alternative, so a new kind of input event must be
        // added to Describe before this compiles.
        for (const auto& e : out) lines.push_back(std::visit(Describe{}, e));
        return lines;
    }

    SdlInputTranslator input;
};

using Lines = std::vector<std::string>;

TEST_F(SdlInputTranslatorTest, TheMouseIsFingerZero) {
    // The same motion event is a hover before the press and a move after it, and the id stays 0
    // throughout.
    EXPECT_EQ(feed({motion(5, 6), mouseButton(true, 10, 20), motion(12, 22), mouseButton(false, 14, 24)}),
              (Lines{"hover 0 5,6", "down 0 10,20", "move 0 12,22", "up 0 14,24"}));
}

TEST_F(SdlInputTranslatorTest, OverlappingButtonsMakeOneTouch) {
    // The touch lasts from the first press to the last release. The right press adds nothing, the
    // left release at 3,3 leaves the right button holding, and the right release at 4,4 ends it.
    // The final release finds nothing held and is dropped.
    EXPECT_EQ(
        feed({mouseButton(true, 1, 1), mouseButton(true, 2, 2, SDL_BUTTON_RIGHT), mouseButton(false, 3, 3),
              mouseButton(false, 4, 4, SDL_BUTTON_RIGHT), mouseButton(false, 5, 5)}),
        (Lines{"down 0 1,1", "up 0 4,4"}));
}

TEST_F(SdlInputTranslatorTest, PositionsAreInDrawablePixels) {
    input.setGeometry(200, 100, 400, 200);  // a display scaled by two
    EXPECT_EQ(feed({mouseButton(true, 10, 20)}), (Lines{"down 0 20,40"}));
}

// Ctrl and Shift belong to the pinch gesture's zoom keys: the translator adds no finger
// of its own (the display list's touch processor emulates the second one).
TEST_F(SdlInputTranslatorTest, ModifierKeysDuringADragAddNoFinger) {
    // Modifiers come from each event's own state, not from earlier keys: the Shift press prints
    // only "shift" although Ctrl has not been released yet.
    EXPECT_EQ(feed({key(true, SDLK_LCTRL, KMOD_LCTRL), mouseButton(true, 50, 30),
                    key(true, SDLK_RSHIFT, KMOD_RSHIFT), motion(60, 40), key(false, SDLK_LCTRL),
                    mouseButton(false, 70, 45)}),
              (Lines{"key down left ctrl ctrl", "down 0 50,30", "key down right shift shift", "move 0 60,40",
                     "key up left ctrl", "up 0 70,45"}));
}

TEST_F(SdlInputTranslatorTest, KeysCarryLowerCaseNamesAndModifiers) {
    EXPECT_EQ(
        feed({key(true, SDLK_a, KMOD_LSHIFT), key(false, SDLK_ESCAPE, KMOD_LALT), key(true, SDLK_RETURN),
              key(true, SDLK_LEFT, KMOD_CTRL | KMOD_SHIFT | KMOD_ALT)}),
        (Lines{"key down a shift", "key up escape alt", "key down return", "key down left ctrl shift alt"}));
}

TEST_F(SdlInputTranslatorTest, WheelTextResizeAndQuit) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise fields are filled in, so the fraction 0.5 shows that these are the ones
    // read.
    wheel.wheel.preciseX = 0.5f;
    wheel.wheel.preciseY = -2;
    SDL_Event flipped = wheel;
    // A flipped wheel has both signs reversed, so 0.5,-2 becomes -0.5,2.
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "é");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Wheel events here are given no position; the motion before them supplies the 30,40.
    const Lines lines = feed({motion(30, 40), wheel, flipped, text});
    EXPECT_EQ(lines,
              (Lines{"hover 0 30,40", "wheel at 30,40 by 0.5,-2", "wheel at 30,40 by -0.5,2", "text é"}));
    input.setGeometry(300, 150, 600, 300);
    // The window event carries no size, so the resize reports the drawable size set just above,
    // not the window's 300x150.
    EXPECT_EQ(feed({windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), quit}), (Lines{"resize 600x300", "quit"}));
}

TEST_F(SdlInputTranslatorTest, ActivationIsReportedOncePerChange) {
    // The translator starts out active, so the first gain is silent. Losing focus reports inactive
    // and minimizing adds nothing; restoring reports active and the gain after it adds nothing;
    // the last minimize reports inactive. Six events make three lines.
    EXPECT_EQ(feed({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                    windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED),
                    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), windowEvent(SDL_WINDOWEVENT_MINIMIZED)}),
              (Lines{"inactive", "active", "inactive"}));
}

}  // namespace
