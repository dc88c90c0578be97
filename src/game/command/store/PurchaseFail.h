#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

class WindowsList;

// A store purchase that was not applied: the check-connection window says so with the
// localised texts, one "OK" button and nothing to run after it.
class PurchaseFail {
public:
    static constexpr const char* TITLE_KEY = "bank_window/purchase_fail/title";
    static constexpr const char* MESSAGE_KEY = "bank_window/purchase_fail/message";

    void inject(platform::mvc::Injector& in) { in.fill(_windowsList); }
    void execute();

private:
    std::shared_ptr<WindowsList> _windowsList;
};

}  // namespace game
