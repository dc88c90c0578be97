#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/display/Touch.h"
#include "platform/runtime/InputEvent.h"

namespace platform::display {

class DisplayObject;
class Event;
class EventDispatcher;
class Stage;

// Turns pointer input into touches and touch events. Input is queued as it arrives and
// processed on the next advance; changes of different fingers that arrive together are
// one moment (one event), so two fingers moving in the same frame move together.
//
// On a desktop, holding Alt with the mouse down adds a second finger mirrored about the
// stage's centre, so a pinch can be made with one mouse.
class TouchProcessor {
public:
    static constexpr double DEFAULT_MULTITAP_TIME = 0.3;    // seconds
    static constexpr float DEFAULT_MULTITAP_DISTANCE = 25;  // stage points
    static constexpr int EMULATED_FINGER_ID = 1;

    explicit TouchProcessor(Stage& stage);

    void enqueue(const runtime::PointerEvent& event);
    // Keeps the modifier keys for the events and drives the emulated second finger.
    void handleKey(const runtime::KeyEvent& key);
    void advanceTime(double seconds);

    const std::vector<std::shared_ptr<Touch>>& currentTouches() const { return _current; }
    double multitapTime() const { return _multitapTime; }
    void setMultitapTime(double seconds) { _multitapTime = seconds; }
    float multitapDistance() const { return _multitapDistance; }
    void setMultitapDistance(float distance) { _multitapDistance = distance; }
    bool simulateMultitouch() const { return _simulateMultitouch; }
    void setSimulateMultitouch(bool value) { _simulateMultitouch = value; }

private:
    struct Queued {
        int id;
        TouchPhase phase;
        float x;
        float y;
    };
    struct Tap {
        float x;
        float y;
        double time;
        int count;
    };

    Touch* find(int id) const;
    bool isDown(int id) const;
    void push(int id, TouchPhase phase, float x, float y);
    Point mirror(float x, float y) const;
    void update(const Queued& change);
    void processMoment();
    void dispatchAlong(const std::shared_ptr<DisplayObject>& target, Event& event,
                       std::vector<const EventDispatcher*>& visited);
    std::shared_ptr<DisplayObject> hitTest(float x, float y) const;

    Stage& _stage;
    std::deque<Queued> _queue;
    std::vector<std::shared_ptr<Touch>> _current;
    std::vector<Touch*> _updated;
    std::vector<Tap> _taps;
    double _time = 0;
    double _multitapTime = DEFAULT_MULTITAP_TIME;
    float _multitapDistance = DEFAULT_MULTITAP_DISTANCE;
    bool _simulateMultitouch = false;
    bool _shift = false;
    bool _ctrl = false;
    bool _alt = false;
    // Where the mouse (finger 0) is, for starting the emulated finger.
    float _mouseX = 0;
    float _mouseY = 0;
};

}  // namespace platform::display
