#pragma once

#include <memory>

#include "platform/mvc/Signal.h"

namespace game {

class IWindow;
class WindowsList;

// The buy request that waits for the accept dialog's answer: its one-shot listener of the
// buy transaction and the dialog that will answer. A second request while one waits would
// add a second one-shot, and the dialog's one answer would then spend for both; the buy
// flow refuses it instead. A dialog that left the windows list without answering (its
// screen went) frees the request, and its stale listener is taken off.
class WaitingBuyRequest {
public:
    // Whether a request still waits for its dialog.
    bool waiting(const WindowsList& windows);
    void wait(platform::mvc::Connection answer, std::weak_ptr<IWindow> dialog);

private:
    void release();

    platform::mvc::Connection _answer;
    std::weak_ptr<IWindow> _dialog;
};

}  // namespace game
