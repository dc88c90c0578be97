#pragma once

#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The bank window of one currency ("hard" or "soft"), titled by it; its close button
// closes it.
class BankWindowView : public BaseWindowView {
public:
    explicit BankWindowView(std::string currency);

    const std::string& currency() const { return _currency; }
    WindowButton& closeButton() { return *_closeButton; }

private:
    std::string _currency;
    std::shared_ptr<WindowButton> _closeButton;
};

}  // namespace game
