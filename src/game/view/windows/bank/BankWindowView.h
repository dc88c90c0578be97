#pragma once

#include <memory>
#include <string>

#include "game/model/windows/BankWindowFactory.h"
#include "game/view/windows/BaseWindowView.h"

namespace game {

// The bank window of one currency ("hard" or "soft"); its close button closes it.
class BankWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_bank.zip";

    explicit BankWindowView(std::string currency);

    // The factory of these windows that the money counters are given.
    static std::shared_ptr<BankWindowFactory> factory();

    const std::string& currency() const { return _currency; }
    // The close button was pressed.
    void pressClose() { requestClose({}); }

private:
    std::string _currency;
};

}  // namespace game
