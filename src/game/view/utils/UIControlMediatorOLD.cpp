/*
 * Loads a keyframe library by its path, creates one named clip from it, hands that to the view and
 * binds it to the handlers a subclass declares. Registration in initialize leads the loader to
 * resourceList and then to resourcesComplete, which runs the hooks around each step. The binding
 * is made on first use, and the view is cast from the injected one at each call.
 */
#include "game/view/utils/UIControlMediatorOLD.h"

#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/resources/KeyframeResourceItem.h"
#include "game/model/assets/keyframeData/keyframeClip/IKeyframeClipItemFactory.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"
#include "game/model/binding/UIBinding.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/utils/IUIControlViewOLD.h"
#include "platform/core/Error.h"

namespace game {

using platform::core::Error;

UIControlMediatorOLD::UIControlMediatorOLD(std::string keyframeLibraryPath, std::string clipName)
    : _keyframeLibraryPath(std::move(keyframeLibraryPath)), _clipName(std::move(clipName)) {}

UIControlMediatorOLD::~UIControlMediatorOLD() = default;

void UIControlMediatorOLD::inject(platform::mvc::Injector& in) {
    in.fill(_assets, _mediatedView);
}

void UIControlMediatorOLD::declareBindings(BindingDeclarations&) const {}

// Null when the injected view is of another type, which resourcesComplete turns into an error.
std::shared_ptr<IUIControlViewOLD> UIControlMediatorOLD::view() const {
    return std::dynamic_pointer_cast<IUIControlViewOLD>(_mediatedView);
}

UIBinding& UIControlMediatorOLD::binding() {
    // Not in the constructor: there the binding would read the handlers of this base only.
    if (!_binding) _binding = std::make_unique<UIBinding>(*this, TweenAnimationUtils::currentJuggler());
    return *_binding;
}

void UIControlMediatorOLD::initialize() {
    // Called for its side effect: the binding is created now, with the juggler current at this
    // moment, before a delivery can need it.
    binding();
    _initialized = true;
    _assets->registerRefer(shared_from_this());
}

void UIControlMediatorOLD::resourceList(std::vector<ResourceParam>& list) {
    // The path is also the key under which resourcesComplete looks up the result, so the two must
    // stay the same.
    list.emplace_back(_keyframeLibraryPath, ResourceType::KEYFRAME_LIBRARY, _keyframeLibraryPath, false);
}

void UIControlMediatorOLD::resourcesComplete(const Items& dictionary) {
    // Ignores a delivery that arrives after destroy.
    if (!_initialized) return;
    const auto target = view();
    if (!target) throw Error("UIControlMediatorOLD: the mediated view is not a keyframe control view");
    const auto found = dictionary.find(_keyframeLibraryPath);
    const auto item =
        found == dictionary.end() ? nullptr : std::dynamic_pointer_cast<KeyframeResourceItem>(found->second);
    if (!item)
        throw Error("UIControlMediatorOLD: the description " + _keyframeLibraryPath + " was not delivered");
    _controlClip = controlClipBefore(item->createMovie(_clipName), *item);
    target->setControlClip(_controlClip);
    controlClipAfter(_controlClip);
    // Set ahead of initializeControl and map, so destroy still runs destroyControl when one of
    // them throws.
    _controlLoaded = true;
    initializeControl();
    try {
        binding().map(_controlClip);
    } catch (...) {
        // Not half bound: the handlers connected before the mismatch let go again.
        binding().unmap();
        throw;
    }
    // Reached only once map has succeeded, so completed and updateView can count on bound
    // controls.
    completed();
}

void UIControlMediatorOLD::destroy() {
    // Cleared first, so a delivery during the teardown is turned away; the loader registration is
    // given up last.
    _initialized = false;
    if (_controlLoaded) destroyControl();
    _assets->removeRefer(shared_from_this());
}

std::shared_ptr<KeyframeClip> UIControlMediatorOLD::controlClipBefore(std::shared_ptr<KeyframeClip> clip,
                                                                      KeyframeResourceItem&) {
    return clip;
}

void UIControlMediatorOLD::controlClipAfter(const std::shared_ptr<KeyframeClip>&) {}

void UIControlMediatorOLD::initializeControl() {}

void UIControlMediatorOLD::completed() {
    updateView();
}

void UIControlMediatorOLD::updateView() {}

void UIControlMediatorOLD::destroyControl() {
    // Runs from destroy only after a clip was loaded, so binding() returns the existing binding
    // here and does not create one.
    binding().unmap();
}

}  // namespace game
