#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class PhoneContact;

// The phone chat with one story contact, over the map only and no pop-up: the contact's
// messages as bubbles, the answers to pick under them, the typing and offline lines.
class PhoneDialogWindowView : public BaseWindowView {
public:
    explicit PhoneDialogWindowView(std::shared_ptr<PhoneContact> contact,
                                   std::optional<std::string> soundUrl = std::nullopt);

    const std::shared_ptr<PhoneContact>& contact() const { return _contact; }

protected:
    bool keepsScaleOnWideScreen() const override { return true; }

private:
    std::shared_ptr<PhoneContact> _contact;
};

}  // namespace game
