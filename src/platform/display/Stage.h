#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/NativeOverlay.h"
#include "platform/display/ResizeEvent.h"
#include "platform/display/StageObserver.h"
#include "platform/render/Painter.h"
#include "platform/runtime/InputEvent.h"

namespace platform::display {

// The root of the display list: the size and colour of the screen, the key events, and
// the two trees (the stage's own children, and the native overlay above them). Every
// touch event bubbles up to the stage, so stage listeners hear all touches; a touch on
// no object has the stage as its target.
class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height, uint32_t color = 0x000000);
    ~Stage() override;

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    // A new size dispatches a ResizeEvent on the stage.
    void setSize(int width, int height);
    uint32_t color() const { return _color; }
    void setColor(uint32_t rgb) { _color = rgb; }

    NativeOverlay& nativeOverlay() { return *_overlay; }

    // Dispatches "enterFrame" on every object of both trees that listens for it.
    void advanceTime(double seconds);
    // Dispatches a KeyboardEvent ("keyDown" or "keyUp") on the stage.
    void dispatchKey(const runtime::KeyEvent& key);
    // The object under a stage point: the overlay first, then the stage's own tree, else
    // the stage itself (null outside the stage).
    DisplayObject* hitTestStage(Point point);
    // Draws the stage's tree and then the overlay in one frame.
    void renderFrame(render::Painter& painter);

    void addObserver(StageObserver* observer);
    void removeObserver(StageObserver* observer);
    // Every object on the stage (both trees), parents before children.
    void forEachObject(const std::function<void(DisplayObject&)>& visit);

    Rect getBounds(const DisplayObject* targetSpace) override;
    DisplayObject* hitTest(Point local) override;
    Stage* rootStage() override { return this; }

    // Called by containers for each object of a subtree joining or leaving the stage.
    void notifyObservers(DisplayObject& object, bool added);
    // Called when an object on the stage starts or stops hearing "enterFrame", joins or
    // leaves the stage hearing it, or when children of a container on the stage change
    // places: the list of listeners is gathered again before the next frame.
    void enterFrameListenersChanged() { _enterFrameListenersChanged = true; }

private:
    // The objects of one tree that hear "enterFrame", in tree order (parents first).
    struct Listening {
        std::vector<DisplayObject*> objects;
        bool valid = false;
    };
    void broadcast(DisplayObjectContainer& root, Listening& listening, Event& event);
    static void collectListening(DisplayObject& object, std::vector<DisplayObject*>& out);

    int _width;
    int _height;
    uint32_t _color;
    std::shared_ptr<NativeOverlay> _overlay;
    std::vector<StageObserver*> _observers;
    // Only objects that listen hear the frame: the stage keeps them, so a frame visits
    // no other object. Gathered again, by one walk, only after a change.
    Listening _stageListening;
    Listening _overlayListening;
    bool _enterFrameListenersChanged = true;
    // Reused from frame to frame, so enter-frame dispatch allocates nothing.
    std::vector<std::shared_ptr<DisplayObject>> _broadcastBuffer;
};

}  // namespace platform::display
