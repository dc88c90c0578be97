#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/DisplayList.h"
#include "platform/display/EventDispatcher.h"
#include "platform/render/Painter.h"
#include "platform/runtime/InputEvent.h"

namespace platform::display {

// The application's own stage, which outlives every display list: the screen or window
// it shows on, the activation events of the application, and the display list that runs
// on it now (none between a restart's teardown and the next start). Input goes to the
// current display list, activation becomes ACTIVATE and DEACTIVATE events here.
class NativeStage : public EventDispatcher {
public:
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    // The current display list is about to go (disposed, or replaced by a new one): what
    // is bound to its stage lets go of it now.
    static constexpr const char* DISPLAY_LIST_ENDING = "displayListEnding";
    // A pointer was released (data: the Point in stage coordinates), after the current
    // display list has had the input.
    static constexpr const char* POINTER_RELEASE = "pointerRelease";
    // The device is about to turn (data: the orientation after the turn, as text); the
    // stage reports the old orientation until its listeners have heard it.
    static constexpr const char* ORIENTATION_CHANGING = "orientationChanging";
    // The stage went to full screen or back (data: the new state, a bool).
    static constexpr const char* FULL_SCREEN_CHANGE = "fullScreenChange";
    // The orientations, as the device names them.
    static constexpr const char* DEFAULT = "default";
    static constexpr const char* ROTATED_LEFT = "rotatedLeft";
    static constexpr const char* ROTATED_RIGHT = "rotatedRight";
    static constexpr const char* UPSIDE_DOWN = "upsideDown";

    struct Screen {
        int width = 0;  // the device's screen resolution, in pixels
        int height = 0;
        int visibleTop = 0;  // the main screen's visible bounds: the system insets
        int visibleLeft = 0;
    };

    // A window (desktop) or a device screen (headless) of the given size.
    NativeStage(int width, int height, bool nativeWindow);

    // The stage's full-screen size: the window's drawable, or the device's screen.
    int fullScreenWidth() const { return _width; }
    int fullScreenHeight() const { return _height; }
    bool hasNativeWindow() const { return _nativeWindow; }
    const Screen& screen() const { return _screen; }
    void setScreen(Screen screen) { _screen = screen; }

    // How the runtime shows the application; a desktop window is landscape already and
    // keeps the screen awake while it is shown.
    void setLandscape(bool value) { _landscape = value; }
    bool landscape() const { return _landscape; }
    void setAutoOrients(bool value) { _autoOrients = value; }
    bool autoOrients() const { return _autoOrients; }
    void setKeepAwake(bool value) { _keepAwake = value; }
    // How the device is turned now; DEFAULT at first.
    const std::string& orientation() const { return _orientation; }
    // The device turns: ORIENTATION_CHANGING, then the new orientation holds. A turn to
    // the orientation it has already is no turn.
    void changeOrientation(const std::string& orientation);
    bool keepAwake() const { return _keepAwake; }

    // Whether the stage shows full screen; false at first.
    bool fullScreen() const { return _fullScreen; }
    // Asks for full screen (true) or a window (false). The host makes the change and it
    // holds once reported; a host that refuses leaves the state as it is. Without a host
    // (headless) the stage keeps the state itself and reports the change at once.
    void setFullScreen(bool value);
    // The host tells the state it shows now (the user may change it outside the game):
    // FULL_SCREEN_CHANGE when it is a change.
    void reportFullScreen(bool value);
    // The host's switch: makes the change and answers whether it was made.
    void setFullScreenHandler(std::function<bool(bool)> handler) { _fullScreenHandler = std::move(handler); }

    // Touch-point input: every finger counts. Without it only the first finger (the
    // mouse) reaches the display lists. On a desktop, display lists made in touch-point
    // mode emulate a second finger with Alt (see TouchProcessor).
    void setTouchPointInput(bool value) { _touchPoints = value; }
    bool touchPointInput() const { return _touchPoints; }
    void setEmulateSecondFinger(bool value) { _emulateSecondFinger = value; }

    // A new display list of the given size becomes the current one, started.
    DisplayList& startDisplayList(int width, int height, uint32_t color = 0x000000);
    // Stops and disposes the current display list with its stage, and forgets it.
    void disposeDisplayList();
    DisplayList* displayList() const { return _displayList.get(); }
    std::shared_ptr<DisplayList> displayListPtr() const { return _displayList; }

    void handleInput(const runtime::InputEvent& event);
    // Hears every input event after the current display list has had it (controls that
    // need more than touches: wheel turns, typed text).
    void setInputObserver(std::function<void(const runtime::InputEvent&)> observer) {
        _inputObserver = std::move(observer);
    }
    void advanceTime(double seconds);
    // Draws the current display list, or a black frame when there is none.
    void render(render::Painter& painter);

    // Where frames go: the host sets a presenter once it has a GPU context; presenting
    // draws the current picture and shows it at once.
    void setPresenter(std::function<void()> presenter) { _presenter = std::move(presenter); }
    bool hasGpuContext() const { return static_cast<bool>(_presenter); }
    void present();

    // Ends the application with an exit status (the host decides how it stops).
    void setExitHandler(std::function<void(int)> handler) { _exit = std::move(handler); }
    void exit(int status);

private:
    int _width;
    int _height;
    bool _nativeWindow;
    Screen _screen;
    bool _landscape = false;
    bool _autoOrients = false;
    bool _keepAwake = false;
    bool _fullScreen = false;
    std::function<bool(bool)> _fullScreenHandler;
    std::string _orientation = DEFAULT;
    bool _touchPoints = false;
    bool _emulateSecondFinger = false;
    std::shared_ptr<DisplayList> _displayList;
    std::function<void()> _presenter;
    std::function<void(int)> _exit;
    std::function<void(const runtime::InputEvent&)> _inputObserver;
};

}  // namespace platform::display
