#pragma once

#include "game/view/utils/UIControlMediator.h"

namespace game {

// The info block: the contact's description in italics, or nothing when the text is
// missing; as high as its text field.
class SmartphoneInfoBlockMediator : public UIControlMediator {
protected:
    void completed() override;
};

}  // namespace game
