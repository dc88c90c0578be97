#include "game/view/windows/BaseWindowView.h"

#include "game/EmbededFonts.h"
#include "game/view/utils/DisplayObjectAlign.h"
#include "platform/display/Quad.h"

namespace game {

using namespace platform::display;

namespace {
constexpr float MARGIN = 30;
constexpr float BUTTON_WIDTH = 220;
constexpr float BUTTON_HEIGHT = 70;
}  // namespace

BaseWindowView::BaseWindowView(std::string windowName,
                               std::shared_ptr<const IWindowDisplayParams> displayParams)
    : _windowName(std::move(windowName)), _displayParams(std::move(displayParams)) {
    setName(_windowName);
    auto panel = addChild(std::make_shared<Quad>(WIDTH, HEIGHT, 0xf2ead8));
    panel->setName("window_bounds");
    TextFormat titleFormat;
    titleFormat.font = EmbededFonts::normalize(EmbededFonts::Arial.fontName());
    titleFormat.size = 40;
    titleFormat.bold = true;
    titleFormat.color = 0x3b2a1a;
    _title = addChild(std::make_shared<TextField>(WIDTH - 2 * MARGIN, 60, "", titleFormat));
    _title->setName("title");
    _title->setPosition(MARGIN, MARGIN);
    TextFormat messageFormat;
    messageFormat.size = 28;
    messageFormat.color = 0x3b2a1a;
    _message = addChild(std::make_shared<TextField>(
        WIDTH - 2 * MARGIN, HEIGHT - 3 * MARGIN - 60 - BUTTON_HEIGHT, "", messageFormat));
    _message->setName("message");
    _message->setWordWrap(true);
    _message->setPosition(MARGIN, 2 * MARGIN + 60);
}

const DisplayObjectAlign& BaseWindowView::displayAlign() const {
    return DisplayObjectAlign::CENTER;
}

void BaseWindowView::setWindowFocusState(bool focused) {
    _focused = focused;
    setTouchable(focused);
}

void BaseWindowView::closeWindow(std::function<void()> callback) {
    // The plain frame has no way out of its own to play.
    if (callback) callback();
}

std::shared_ptr<WindowButton> BaseWindowView::addButton(const std::string& name, const std::string& label,
                                                        int slot, int slots) {
    auto button = addChild(std::make_shared<WindowButton>(name, label, BUTTON_WIDTH, BUTTON_HEIGHT));
    const float gap = (WIDTH - slots * BUTTON_WIDTH) / static_cast<float>(slots + 1);
    button->setPosition(gap + slot * (BUTTON_WIDTH + gap), HEIGHT - MARGIN - BUTTON_HEIGHT);
    return button;
}

std::shared_ptr<WindowButton> BaseWindowView::addCloseButton() {
    auto button = addChild(std::make_shared<WindowButton>("btn_close", "X", 56, 56));
    button->setPosition(WIDTH - 56 - 10, 10);
    return button;
}

}  // namespace game
