#pragma once

#include "game/view/utils/UIControlMediator.h"

namespace game {

// A page dot: never shown selected; as wide as its marker.
class SmartphoneRadioSlotMediator : public UIControlMediator {
protected:
    void completed() override;
};

}  // namespace game
