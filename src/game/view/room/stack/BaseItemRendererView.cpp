/*
 * Keeps a list entry's item, clip and layout size together, whichever of item and clip arrives
 * first. setData hands the item to drawItem, which only remembers it until setControlClip brings a
 * clip; that method then prepares the clip, draws the remembered item and finishes its title.
 * Subclasses fill in these steps, while refresh repeats the drawing alone.
 */
#include "game/view/room/stack/BaseItemRendererView.h"

#include <cmath>

#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/text/TextItem.h"
#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/utils/Links.h"
#include "game/utils/TextCase.h"
#include "platform/controls/AlignMath.h"

namespace game {

BaseItemRendererView::BaseItemRendererView(std::string libraryItemName)
    : UIControlRenderer(Links::CONTROL_ROOM_UI, std::move(libraryItemName)) {
    // The clip shows the item; the list's own label stays empty.
    setLabelFunction([](const platform::controls::ListItem&) { return std::string(); });
    label().setVisible(false);
}

BaseItemRendererView::~BaseItemRendererView() = default;

std::string BaseItemRendererView::titleOf(const IPlayRoomItemInfo& item) {
    const auto title = item.textTitle();
    return title ? title->render() : std::string();
}

float BaseItemRendererView::width() {
    return _sizeWidth * std::abs(scaleX());
}

float BaseItemRendererView::height() {
    return _sizeHeight * std::abs(scaleY());
}

void BaseItemRendererView::setWidth(float value) {
    _sizeWidth = value;
    alignClip();
}

void BaseItemRendererView::setHeight(float value) {
    _sizeHeight = value;
    alignClip();
}

void BaseItemRendererView::alignClip() {
    // Both sizes start at UNSIZED, so the clip is placed only once each has been replaced;
    // otherwise it would be centred in an enormous area.
    if (!_centred || !rootClip() || _sizeWidth >= UNSIZED || _sizeHeight >= UNSIZED) return;
    namespace pc = platform::controls;
    rootClip()->setX(pc::alignedOffset(pc::HorizontalAlign::Center, _sizeWidth, rootClip()->width()));
    rootClip()->setY(pc::alignedOffset(pc::VerticalAlign::Middle, _sizeHeight, rootClip()->height()));
}

void BaseItemRendererView::attached() {
    setWidth(0);
    setHeight(0);
}

void BaseItemRendererView::takeClipSize() {
    if (!clip()) return;
    _sizeWidth = clip()->width();
    _sizeHeight = clip()->height();
}

// The order matters: completionStep finds the fields that drawStep writes to, and _oldTitle is set
// before drawItem because a drawStep may replace it and titleStep may compare with it.
void BaseItemRendererView::setControlClip(std::shared_ptr<UIClip> clip) {
    UIControlRenderer::setControlClip(std::move(clip));
    if (!rootClip()) return;
    takeClipSize();
    alignClip();
    const auto panel = rootClip()->getUIItem(PANEL);
    _panel = panel ? panel->displayObject() : nullptr;
    completionStep();
    _oldTitle = _item ? TextCase::toUpperCase(titleOf(*_item)) : std::string();
    drawItem(_item);
    titleStep();
}

void BaseItemRendererView::setData(const platform::controls::ListItem& data) {
    UIControlRenderer::setData(data);
    std::shared_ptr<IPlayRoomItemInfo> item = data.as<PlayRoomItemInfo>();
    // The item may be held as the concrete class or as the interface, so the second is asked for
    // when the first gives nothing.
    if (!item) item = data.as<IPlayRoomItemInfo>();
    _blank = false;
    if (!item) {
        // Cleared: forgotten, nothing new drawn.
        _item.reset();
        return;
    }
    drawItem(std::move(item));
}

void BaseItemRendererView::drawItem(std::shared_ptr<IPlayRoomItemInfo> item) {
    _item = std::move(item);
    if (!_item || !rootClip()) return;
    if (_panel) _panel->setScaleY(PANEL_SCALE_Y);
    drawStep(_item);
}

void BaseItemRendererView::refresh(const PlayRoomInfo& room) {
    if (!_item) return;
    // Items are matched by pointer: an equal item in another object causes no redraw.
    for (const auto& available : room.availableItems())
        if (available == _item) {
            drawItem(_item);
            return;
        }
}

void BaseItemRendererView::showBlank() {
    // An entry with an item is left alone; the blank mark lasts until the next setData.
    if (_item) return;
    _blank = true;
    if (_panel) _panel->setScaleY(PANEL_SCALE_Y);
}

}  // namespace game
