/*
 * Sizes and places a hint bubble in one pass when its clip arrives: texts are set and measured,
 * the background is fitted to them, and the result is scaled and pushed inside the stage. Only
 * then is the view announced, so listeners get it in its final place. A hint that was closed while
 * loading is neither laid out nor announced.
 */
#include "game/view/hint/HinterMediator.h"

#include <algorithm>
#include <memory>

#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/ScreenSize.h"
#include "game/notify/NtfAnimatedObjectReady.h"
#include "game/view/hint/HinterView.h"
#include "platform/display/Stage.h"

namespace game {

using platform::display::HorizontalAlign;
using platform::display::VerticalAlign;

void HinterMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _ntfAnimatedObjectReady);
}

void HinterMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    auto* title = clip ? dynamic_cast<UITextField*>(clip->getChildByName("txtTitle")) : nullptr;
    auto* message = clip ? dynamic_cast<UITextField*>(clip->getChildByName("txtMessage")) : nullptr;
    if (!title || !message || _view->closed()) return;

    const auto& uiScale = _screenSize ? _screenSize->uiScale() : std::nullopt;
    // The smaller of the two scales is used for both axes, which keeps the bubble's proportions.
    const float scale = uiScale ? static_cast<float>(std::min(uiScale->scaleX(), uiScale->scaleY())) : 1.0f;
    _view->setScale(scale);
    float x = _view->positionX();
    float y = _view->positionY();

    const bool hasTitle = !_view->titleText().empty();
    title->setAlign(HorizontalAlign::Center, VerticalAlign::Top);
    message->setAlign(HorizontalAlign::Center, VerticalAlign::Top);
    title->setText(_view->titleText());
    message->setText(_view->messageText());
    // Measured after the texts are set and before the widths are, because both fields then share
    // the wider text's width.
    const auto titleBounds = title->textBounds();
    const auto messageBounds = message->textBounds();
    const float titleHeight = hasTitle ? titleBounds.height : 0;
    title->setPosition(MARGIN, MARGIN);
    message->setPosition(MARGIN, hasTitle ? MARGIN + GAP + titleHeight : MARGIN);
    const float textWidth = std::max(titleBounds.width, messageBounds.width);
    title->setWidth(textWidth);
    message->setWidth(textWidth);
    const float leftOffset = hasTitle ? std::min(titleBounds.x, messageBounds.x) : messageBounds.x;
    // With a text 200 wide and an offset of 4, the width is 60 + 200 + 8 = 268.
    const float width = 2 * MARGIN + textWidth + 2 * leftOffset;
    // With a title 20 high and a message 40 high, the message starts at 55 and the height is 60 +
    // 20 + 5 + 40 = 125.
    const float height = 2 * MARGIN + titleHeight + GAP + messageBounds.height;
    if (platform::display::DisplayObject* bg = _view->background()) {
        bg->setPosition(0, 0);
        bg->setWidth(width);
        bg->setHeight(height);
    }

    // The display list covers the view port: its stage has the port's size.
    platform::display::Stage* stage = _view->stage();
    const float portWidth = stage ? static_cast<float>(stage->stageWidth()) : 0;
    const float portHeight = stage ? static_cast<float>(stage->stageHeight()) : 0;
    // The layout is in the bubble's own units, so it is scaled before being compared with the
    // stage.
    const float scaledWidth = width * scale;
    const float scaledHeight = height * scale;
    // On a stage 1000 wide, a bubble 300 wide at x 800 would need 1120, so it moves to 680.
    if (x + scaledWidth + SCREEN_MARGIN > portWidth) x = portWidth - scaledWidth - SCREEN_MARGIN;
    if (y + scaledHeight + SCREEN_MARGIN > portHeight) y = portHeight - scaledHeight - SCREEN_MARGIN;
    // Applied last, so a bubble too large for the stage keeps its left and top margin and overruns
    // on the right or bottom.
    x = std::max(x, SCREEN_MARGIN);
    y = std::max(y, SCREEN_MARGIN);
    _view->setPosition(x, y);
    if (hasTitle) _view->addRemoveHandlers();
    _ntfAnimatedObjectReady->dispatch(_view);
}

}  // namespace game
