#pragma once

#include <memory>

#include "platform/controls/ControlsInput.h"
#include "platform/controls/TextInputHost.h"
#include "platform/display/DisplayList.h"
#include "platform/display/NativeStage.h"

namespace game {

// Gives the controls of the current display list the input that is more than touches
// (wheel turns, typed text: from the window or from a script's `type`). A restart makes
// a new display list: the controls' input follows it, let go before the old list goes.
class StageControlsInput {
public:
    StageControlsInput(platform::display::NativeStage& stage,
                       std::shared_ptr<platform::controls::TextInputHost> host);
    ~StageControlsInput();
    StageControlsInput(const StageControlsInput&) = delete;
    StageControlsInput& operator=(const StageControlsInput&) = delete;

    // The controls' input of the current display list (text inputs are made with it);
    // null while there is no display list.
    platform::controls::ControlsInput* current();

private:
    void handle(const platform::runtime::InputEvent& event);

    platform::display::NativeStage& _stage;
    std::shared_ptr<platform::controls::TextInputHost> _host;
    platform::display::EventDispatcher::ListenerId _ending = 0;
    // The display list whose stage the input is bound to; let go before the list goes.
    platform::display::DisplayList* _list = nullptr;
    std::unique_ptr<platform::controls::ControlsInput> _input;
};

}  // namespace game
