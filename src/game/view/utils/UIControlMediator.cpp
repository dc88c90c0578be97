/*
 * Takes a view from the request for its UI pack to a clip with bound controls, and back again.
 * After inject, initialize prepares the view and the binding and registers with the loader, which
 * learns the pack from resourceList and delivers it to resourcesComplete. There the clip is
 * fetched, given to the view and bound, with the subclass hooks called between the steps.
 * _initialized turns away deliveries outside the span from initialize to destroy, and
 * _controlLoaded tells destroy whether there is a control to release.
 */
#include "game/view/utils/UIControlMediator.h"

#include "game/asset/uiElements/IUIControlView.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/binding/UIBinding.h"
#include "game/notify/NtfConditionTargetCLicked.h"
#include "game/notify/NtfDeactivateStep.h"
#include "game/notify/NtfSendGlobalTutorPoint.h"
#include "game/notify/NtfShowMeQuestPanel.h"
#include "game/notify/NtfShowTutorItem.h"
#include "game/notify/NtfTutorPointerRequest.h"
#include "game/notify/NtfTutorialStepRequest.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObject.h"

namespace game {

using platform::core::Error;

// Constructor and destructor are defined here because the header only forward declares UIBinding,
// and deleting it through unique_ptr needs the full type.
UIControlMediator::UIControlMediator() = default;
UIControlMediator::~UIControlMediator() = default;

void UIControlMediator::inject(platform::mvc::Injector& in) {
    in.fill(_assets, _screenSize, _ntfShowMeQuestPanel, _ntfDeactivateStep, _ntfSendGlobalTutorPoint,
            _ntfConditionTargetCLicked, _ntfTutorPointerRequest, _ntfShowTutorItem, _ntfTutorialStepRequest,
            _injector, _mediatedView);
}

void UIControlMediator::declareBindings(BindingDeclarations&) const {}

void UIControlMediator::initialize() {
    // Set before registerRefer: a delivery made inside that call would otherwise be dropped by
    // resourcesComplete.
    _initialized = true;
    _view = std::dynamic_pointer_cast<IUIControlView>(_mediatedView);
    if (!_view) throw Error("UIControlMediator: the mediated view is not a control view");
    // The view's own dependencies come first, since a delivery inside registerRefer goes straight
    // on to the view's resourceParam and setControlClip.
    _injector->injectInto(_view);
    _binding = std::make_unique<UIBinding>(*this, TweenAnimationUtils::currentJuggler());
    // A pack the loader holds completes in here.
    _assets->registerRefer(shared_from_this());
}

void UIControlMediator::resourceList(std::vector<ResourceParam>& list) {
    list.push_back(_view->resourceParam());
}

void UIControlMediator::resourcesComplete(const Items& dictionary) {
    if (!_initialized) return;
    const ResourceParam& param = _view->resourceParam();
    // The alias, when the view gives one, is the key of the delivered pack; otherwise the url is.
    const std::string key = param.alias().value_or(param.url());
    const auto found = dictionary.find(key);
    const auto item =
        found == dictionary.end() ? nullptr : std::dynamic_pointer_cast<UIResourceItem>(found->second);
    // Null covers both a key that is absent and an item of another type.
    if (!item) throw Error("UIControlMediator: the UI pack " + key + " was not delivered");
    if (!item->library() || item->hasError())
        throw Error("UIControlMediator: the UI pack " + key + " did not load" +
                    (item->hasError() ? ": " + item->error() : std::string()));
    const std::string name = _view->libraryItemName();
    std::shared_ptr<UIClip> clip =
        param.oneForAll() ? item->library()->getClip(name) : item->library()->createClip(name);
    // The hook's result is what gets shown, bound and later disposed, so an override that returns
    // another clip hands that one over to this class.
    _controlClip = controlClipBefore(std::move(clip), *item);
    _view->setControlClip(_controlClip);
    controlClipAfter(_controlClip);
    // Set before the steps that may throw, so destroy still releases the clip if initializeControl
    // or the binding fails.
    _controlLoaded = true;
    initializeControl();
    try {
        _binding->map(bindingSource());
    } catch (...) {
        // Not half bound: the handlers connected before the mismatch let go again.
        _binding->unmap();
        throw;
    }
    completed();
}

void UIControlMediator::destroy() {
    _assets->removeRefer(shared_from_this());
    _initialized = false;
    if (_controlLoaded) destroyControl();
}

std::shared_ptr<UIClip> UIControlMediator::controlClipBefore(std::shared_ptr<UIClip> clip, UIResourceItem&) {
    return clip;
}

void UIControlMediator::controlClipAfter(const std::shared_ptr<UIClip>&) {}

void UIControlMediator::initializeControl() {}

void UIControlMediator::completed() {
    updateView();
}

void UIControlMediator::updateView() {}

// _controlLoaded stays set, so a second destroy comes here again; the null test keeps it from
// disposing a clip already let go.
void UIControlMediator::destroyControl() {
    // The pack's shared clip stays the library's, to be handed to the next view asking.
    if (_controlClip && !_view->resourceParam().oneForAll()) _controlClip->dispose();
    _binding->unmap();
    _controlClip.reset();
}

std::shared_ptr<BindingSource> UIControlMediator::bindingSource() const {
    return _controlClip;
}

// With a bound at x 10 and width 100, offsetX 8 and paddingX -4 give x 6 and width 108, an
// overhang of 4 on both sides.
void UIControlMediator::setScale9BG(platform::display::DisplayObject& bg,
                                    const platform::display::Rect& bound, float offsetX, float offsetY,
                                    float paddingX, float paddingY) {
    bg.setX(bound.x + paddingX);
    bg.setY(bound.y + paddingY);
    bg.setWidth(bound.width + offsetX);
    bg.setHeight(bound.height + offsetY);
}

void UIControlMediator::setScale3BG(platform::display::DisplayObject& bg,
                                    const platform::display::Rect& bound) {
    bg.setX(bound.x);
    bg.setY(bound.y);
    bg.setWidth(bound.width);
}

}  // namespace game
