/*
 * Stacks a screen's layers and ties the content root to the docking bounds, whose change signal
 * moves the root to the client corner. A resize stores the size and scale and runs layout(), which
 * feeds them to the bounds; panels and content added later trigger a pass too, so they are placed
 * with the last known values. Readiness travels separately, through the queue item's suspension
 * handle.
 */
#include "game/view/screen/BaseScreen.h"

#include "game/model/NativeRoot.h"
#include "game/utils/trigger/Suspended.h"
#include "game/view/screen/UILayerView.h"
#include "game/view/screen/bounds/ScreenBounds.h"
#include "platform/controls/AnchorLayout.h"
#include "platform/display/Event.h"

namespace game {

using platform::display::Event;

BaseScreen::BaseScreen(std::shared_ptr<ScreenQueueItem> item)
    : _item(std::move(item)),
      _content(std::make_shared<platform::display::Sprite>()),
      _contentOverlayClip(std::make_shared<UILayerView>()),
      _uiRoot(std::make_shared<platform::controls::LayoutGroup>(
          std::make_shared<platform::controls::AnchorLayout>())) {
    _content->setName("content");
    _contentOverlayClip->setName("overlay");
    _uiRoot->setName("ui");
    addChild(_content);
    addChild(_contentOverlayClip);
    addChild(_uiRoot);
    const platform::display::Rect viewPort = NativeRoot::viewPort();
    _screenBounds = std::make_unique<ScreenBounds>(static_cast<int>(viewPort.width),
                                                   static_cast<int>(viewPort.height), _uiRoot);
    // The bounds ran their first pass in their constructor, before this listener existed, so the
    // root keeps its initial position until the next signal.
    _boundsChanged = _screenBounds->addChangeHadler([this](ScreenBounds* bounds) {
        _content->setX(static_cast<float>(bounds->clientX()));
        _content->setY(static_cast<float>(bounds->clientY()));
    });
}

BaseScreen::~BaseScreen() = default;

void BaseScreen::dispathScreenReady() {
    // The handle of this moment: if the item waits afresh later, that wait is not ours.
    const std::shared_ptr<Suspended> suspender = _item->suspender();
    if (!suspender) return;
    if (stage()) {
        suspender->release();
        return;
    }
    // The listener captures the handle alone, not the screen or the item.
    addEventListenerOnce(Event::ADDED_TO_STAGE, [suspender](Event&) { suspender->release(); });
}

void BaseScreen::resizeScreen(int width, int height, const ScreenScale& uiScale) {
    _width = width;
    _height = height;
    _uiScale = uiScale;
    layout();
}

void BaseScreen::layout() {
    if (!_uiScale) return;
    // The scale goes in before the size because each call sends the change signal: the first may
    // still pair the new scale with the old strips, the second carries both new values.
    _screenBounds->setClientScale(_uiScale->scaleY());
    _screenBounds->resizeScreen(_width, _height, *_uiScale);
}

void BaseScreen::addControlMenu(const std::shared_ptr<ScreenSidePanel>& panel) {
    _screenBounds->addBoundObject(panel);
}

void BaseScreen::addContent(const std::shared_ptr<platform::display::DisplayObject>& object, bool onBottom) {
    if (onBottom)
        _content->addChildAt(object, 0);
    else
        _content->addChild(object);
    // A raw pointer, since the listener is held by the object itself: a shared pointer here would
    // make the object keep itself alive.
    platform::display::DisplayObject* sender = object.get();
    // The object may be taken off and outlive the screen.
    object->addEventListener(Event::CHANGE,
                             _life.guard([this, sender](Event&) { onContentChange(*sender); }));
    layout();
}

void BaseScreen::onContentChange(platform::display::DisplayObject& sender) {
    // The pass comes first so that the size read below is current. Before the first resizeScreen
    // it does nothing, and the size comes from the bounds as they stand.
    layout();
    sender.setWidth(static_cast<float>(_screenBounds->clientWidth()));
    sender.setHeight(static_cast<float>(_screenBounds->clientHeight()));
}

void BaseScreen::addUI(const std::shared_ptr<platform::display::DisplayObject>& object) {
    _uiRoot->addChildAt(object, 0);
}

void BaseScreen::disposeScreen() {
    // The listener goes first, so nothing in the teardown can move the content root through it.
    _boundsChanged.reset();
    _screenBounds->dispose();
    _content->removeFromParent();
    _contentOverlayClip->removeFromParent();
    _content->dispose();
    removeFromParent();
    dispose();
}

}  // namespace game
