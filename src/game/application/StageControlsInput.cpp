/*
 * Passes the stage's input events to a ControlsInput that belongs to the current display list. The
 * binding is made lazily: current() compares the stage's list with the remembered one and rebuilds
 * the input when they differ, and the stage's ending event drops it early.
 */
#include "game/application/StageControlsInput.h"

namespace game {

StageControlsInput::StageControlsInput(platform::display::NativeStage& stage,
                                       std::shared_ptr<platform::controls::TextInputHost> host)
    : _stage(stage), _host(std::move(host)) {
    // Both callbacks capture this, which is why the class can't be copied and the destructor has
    // to take them off the stage again.
    _stage.setInputObserver([this](const platform::runtime::InputEvent& event) { handle(event); });
    _ending = _stage.addEventListener(platform::display::NativeStage::DISPLAY_LIST_ENDING,
                                      [this](platform::display::Event&) {
                                          // Clearing here, and not just at the next current(),
                                          // matters for two reasons: the input refers to the old
                                          // list's stage, and a new list could be allocated at the
                                          // old address, which the pointer comparison in current()
                                          // would not notice.
                                          _input.reset();
                                          _list = nullptr;
                                      });
}

StageControlsInput::~StageControlsInput() {
    _stage.setInputObserver(nullptr);
    _stage.removeEventListener(_ending);
}

platform::controls::ControlsInput* StageControlsInput::current() {
    platform::display::DisplayList* list = _stage.displayList();
    if (list != _list) {
        // The old input goes before the new one is made, so there are never two at once; when the
        // list is null, none is made.
        _input.reset();
        _list = list;
        if (_list) _input = std::make_unique<platform::controls::ControlsInput>(_list->stage(), _host);
    }
    return _input.get();
}

void StageControlsInput::handle(const platform::runtime::InputEvent& event) {
    // With no display list the event is dropped, not queued.
    if (platform::controls::ControlsInput* input = current()) input->handleInput(event);
}

}  // namespace game
