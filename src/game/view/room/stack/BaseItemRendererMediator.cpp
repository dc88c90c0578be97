/*
 * Ties one search-list entry to the room's notifications between initialize and destroy. The
 * injected view is narrowed to the entry type first, since the hook and the callbacks all rely on
 * it. Base set-up runs last and base teardown comes after the subscriptions are dropped.
 */
#include "game/view/room/stack/BaseItemRendererMediator.h"

#include "game/model/room/PlayRoomInfo.h"
#include "game/model/room/item/PlayRoomItemInfo.h"
#include "game/notify/NtfPlayRoomItemInStackChanged.h"
#include "game/notify/NtfPlayRoomReady.h"
#include "game/notify/NtfRoomItemNameFilter.h"
#include "game/notify/NtfTutorRoomTopPanelAnimate.h"
#include "game/view/room/stack/BaseItemRendererView.h"
#include "platform/core/Error.h"

namespace game {

BaseItemRendererMediator::BaseItemRendererMediator() = default;
BaseItemRendererMediator::~BaseItemRendererMediator() = default;

void BaseItemRendererMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_mediated, _ntfReady, _ntfInStackChanged, _ntfTopPanelAnimate, _ntfNameFilter);
}

void BaseItemRendererMediator::initialize() {
    _rendererView = std::dynamic_pointer_cast<BaseItemRendererView>(_mediated);
    if (!_rendererView)
        throw platform::core::Error("BaseItemRendererMediator: the view is no search-list entry");
    _rendererView->attached();
    // Subclasses can already use rendererView() here, but no notification is subscribed yet.
    viewAttached();
    _ready = _ntfReady->addOnce([this](const std::shared_ptr<PlayRoomInfo>& room) {
        if (room) _rendererView->refresh(*room);
    });
    // The changed item is ignored: showBlank is called on this entry whichever item the change
    // concerned.
    _inStackChanged = _ntfInStackChanged->add(
        [this](const std::shared_ptr<PlayRoomItemInfo>&) { _rendererView->showBlank(); });
    _topPanelAnimate = _ntfTopPanelAnimate->add([this](bool on) { onTopPanelAnimate(on); });
    _nameFilter =
        _ntfNameFilter->add([this](const std::shared_ptr<IPlayRoomItemInfo>& item) { onNameFilter(item); });
    UIControlMediator::initialize();
}

void BaseItemRendererMediator::destroy() {
    // The callbacks capture this, so they are disconnected before the base class tears down.
    _ready.reset();
    _inStackChanged.reset();
    _topPanelAnimate.reset();
    _nameFilter.reset();
    UIControlMediator::destroy();
}

}  // namespace game
