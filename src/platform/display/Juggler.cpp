/*
 * Advances a list of shared objects whose callbacks may change that list. While an advance runs,
 * removal just empties slots, so indices stay valid; the outermost advance erases the empty slots
 * when it ends. Outside an advance, removal compacts at once.
 */
#include "platform/display/Juggler.h"

#include <algorithm>

namespace platform::display {

Juggler::Juggler() = default;
Juggler::~Juggler() = default;

void Juggler::add(std::shared_ptr<IAnimatable> object) {
    // A juggler holding itself would make advanceTime() call itself without end.
    if (!object || object.get() == this || contains(object.get())) return;
    _objects.push_back(std::move(object));
}

void Juggler::remove(const IAnimatable* object) {
    for (auto& slot : _objects)
        if (slot.get() == object) slot.reset();
    if (_advancing == 0) compact();
}

bool Juggler::contains(const IAnimatable* object) const {
    if (!object) return false;
    return std::any_of(_objects.begin(), _objects.end(),
                       [object](const auto& slot) { return slot.get() == object; });
}

void Juggler::removeTweens(const void* target) {
    if (!target) return;
    for (auto& slot : _objects) {
        // Empty slots and objects that are not tweens both give null here and are passed over.
        auto* tween = dynamic_cast<Tween*>(slot.get());
        if (tween && tween->target() == target) slot.reset();
    }
    if (_advancing == 0) compact();
}

bool Juggler::containsTweens(const void* target) const {
    if (!target) return false;
    return std::any_of(_objects.begin(), _objects.end(), [target](const auto& slot) {
        auto* tween = dynamic_cast<Tween*>(slot.get());
        return tween && tween->target() == target;
    });
}

void Juggler::purge() {
    for (auto& slot : _objects) slot.reset();
    if (_advancing == 0) compact();
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> callback, double delay) {
    auto call = std::make_shared<DelayedCall>(std::move(callback), delay);
    add(call);
    return call;
}

std::shared_ptr<DelayedCall> Juggler::repeatCall(std::function<void()> callback, double interval,
                                                 int repeatCount) {
    auto call = std::make_shared<DelayedCall>(std::move(callback), interval, repeatCount);
    add(call);
    return call;
}

size_t Juggler::numObjects() const {
    return static_cast<size_t>(
        std::count_if(_objects.begin(), _objects.end(), [](const auto& s) { return s != nullptr; }));
}

void Juggler::advanceTime(double seconds) {
    if (seconds <= 0) return;
    seconds *= _timeScale;
    // Checked again after scaling: a time scale of 0 freezes the objects and the elapsed time.
    if (seconds <= 0) return;
    _elapsedTime += seconds;
    // A counter, not a flag, so an advance nested in a callback does not compact the list under
    // the outer loop.
    ++_advancing;
    // Later additions land beyond this count. Indexing also survives a reallocation when a
    // callback adds an object.
    const size_t count = _objects.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<IAnimatable> object = _objects[i];  // alive even if removed meanwhile
        if (!object) continue;
        object->advanceTime(seconds);
        if (object->isComplete()) {
            // The callback may have emptied the slot already. Clearing it before completedIn()
            // lets that hook add the same object again.
            if (_objects[i] == object) _objects[i].reset();
            object->completedIn(*this);
        }
    }
    --_advancing;
    if (_advancing == 0) compact();
}

void Juggler::compact() {
    std::erase_if(_objects, [](const auto& slot) { return slot == nullptr; });
}

}  // namespace platform::display
