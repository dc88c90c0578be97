/*
 * Builds the splash pack's view, hidden from the start, and a factory that makes a new one per
 * call.
 */
#include "game/view/FaderEffectorView.h"

namespace game {

FaderEffectorView::FaderEffectorView() : UIControlView(PACK, "control", false, true) {
    setVisible(false);
}

std::shared_ptr<GlobalFaderFactory> FaderEffectorView::factory() {
    return std::make_shared<GlobalFaderFactory>([] { return std::make_shared<FaderEffectorView>(); });
}

}  // namespace game
