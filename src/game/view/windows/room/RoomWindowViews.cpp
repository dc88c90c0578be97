/*
 * Turns the room controller's requests into windows on the shared windows list, which is looked up
 * in the injector at each call. Result, bank and dialog windows are made anew for each request,
 * while the time-over window is kept here, so that its video request outlives a single showing.
 */
#include "game/view/windows/room/RoomWindowViews.h"

#include "game/model/metrics/OfferWallController.h"
#include "game/model/room/OpenedRoom.h"
#include "game/model/windows/WindowsList.h"
#include "game/view/laboratory/interview/InterviewWindowView.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "game/view/windows/room/RoomCompleteWindowView.h"
#include "game/view/windows/room/TimeOverWindowView.h"
#include "platform/runtime/EventLoop.h"

namespace game {

void RoomWindowViews::closeAllWindows() {
    _injector.getInstance<WindowsList>()->closeAllWindows();
}

void RoomWindowViews::openRoomComplete(std::shared_ptr<PlayRoomCompleteParams> params) {
    _injector.getInstance<WindowsList>()->addWindow(
        std::make_shared<RoomCompleteWindowView>(std::move(params)));
}

// No pointer to the result window is kept, so the list is asked by class.
bool RoomWindowViews::roomCompleteOpen() const {
    return _injector.getInstance<WindowsList>()->getWindowByClass<RoomCompleteWindowView>() != nullptr;
}

// Makes the window on first need and again when the opened room's info is another object than the
// one it was made for. The room is held weakly: once the old info is gone, lock() gives null,
// which differs from a new room's info and forces a new window.
std::shared_ptr<TimeOverWindowView> RoomWindowViews::timeOverWindow() {
    const auto room =
        _injector.hasMapping<OpenedRoom>() ? _injector.getInstance<OpenedRoom>()->info() : nullptr;
    if (!_timeOver || _timeOverRoom.lock() != room) {
        // Without a mapped offer wall the window gets null and treats its video as failed.
        platform::native::OfferWallSdk* sdk = _injector.hasMapping<OfferWallController>()
                                                  ? &_injector.getInstance<OfferWallController>()->sdk()
                                                  : nullptr;
        _timeOver = std::make_shared<TimeOverWindowView>(
            sdk, _injector.getInstance<platform::runtime::EventLoop>().get());
        _timeOverRoom = room;
    }
    return _timeOver;
}

void RoomWindowViews::openTimeOver(int32_t continueCost, bool canWatchAd) {
    const auto window = timeOverWindow();
    // Both values must be set before the window is added, because its mediator reads them while it
    // fills the window.
    window->setContinueCost(continueCost);
    window->setCanWatchAd(canWatchAd);
    _injector.getInstance<WindowsList>()->addWindow(window);
}

// Takes the window off the list but keeps the pointer for the next time-out.
void RoomWindowViews::closeTimeOver() {
    if (_timeOver) _injector.getInstance<WindowsList>()->removeWindow(_timeOver);
}

bool RoomWindowViews::timeOverOpen() const {
    return _timeOver && _injector.getInstance<WindowsList>()->windowActive(_timeOver);
}

// May make the window before it is ever shown, so the video can load ahead of the time-out.
void RoomWindowViews::requestAdContent() {
    timeOverWindow()->requestAdContent();
}

void RoomWindowViews::openBank(const std::string& page) {
    _injector.getInstance<WindowsList>()->addWindow(std::make_shared<BankWindowView>(page));
}

bool RoomWindowViews::openDialog(const std::string& section, const std::string& line,
                                 std::function<void()> onEnd) {
    _injector.getInstance<WindowsList>()->addWindow(std::make_shared<InterviewWindowView>(
        std::vector<DialogLine>{{"", section, InterviewWindowView::HEROINE, line}}, std::move(onEnd)));
    return true;
}

}  // namespace game
