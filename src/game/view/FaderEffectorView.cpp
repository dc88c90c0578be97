#include "game/view/FaderEffectorView.h"

namespace game {

using namespace platform::display;

FaderEffectorView::FaderEffectorView() {
    setName("fader");
    _curtain = addChild(std::make_shared<Quad>(1334, 750, 0x000000));
    TextFormat format;
    format.size = 30;
    format.color = 0xffffff;
    _message = addChild(std::make_shared<TextField>(1334, 60, "", format));
    _message->setName("message");
    _message->setY(750 - 90);
    setVisible(false);
}

void FaderEffectorView::fit(float width, float height) {
    _curtain->setWidth(width);
    _curtain->setHeight(height);
    _message->setWidth(width);
    _message->setY(height - 90);
}

std::shared_ptr<GlobalFaderFactory> FaderEffectorView::factory() {
    return std::make_shared<GlobalFaderFactory>([](float width, float height) {
        auto fader = std::make_shared<FaderEffectorView>();
        fader->fit(width, height);
        return fader;
    });
}

}  // namespace game
