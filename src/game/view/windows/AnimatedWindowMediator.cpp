/*
 * Gives a window view the animation that belongs to its source. Registering in initialize hands
 * this object to the assets; resourceList names one pack under one of two aliases, and
 * resourcesComplete looks the delivered item up by the same aliases. The item is kept in _item
 * because the movie may be made later, from a completion callback. Both kinds of pack end in
 * completed, which sizes a tutor pointer.
 */
#include "game/view/windows/AnimatedWindowMediator.h"

#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/download/resources/VectorAnimZipResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "platform/anim/VectorAnimClip.h"
#include "platform/anim/VectorAnimConverter.h"

namespace game {

void AnimatedWindowMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _assets, _screenSize);
}

std::string AnimatedWindowMediator::packName(const std::string& source) {
    // Without ".zip" in the source, find gives npos and the whole source becomes the base.
    // "a/chest.zip" gives "a/chest_animated.zip".
    const std::string base = source.substr(0, source.find(ZIP));
    if (source.find(AnimatedWindowView::VECTOR_MARKER) != std::string::npos)
        return base + ANIMATED + AnimatedWindowView::VECTOR_MARKER + ZIP;
    return base + ANIMATED + ZIP;
}

bool AnimatedWindowMediator::isVector() const {
    return _view->source().find(AnimatedWindowView::VECTOR_MARKER) != std::string::npos;
}

void AnimatedWindowMediator::initialize() {
    _registered = true;
    // shared_from_this needs a shared_ptr that already owns this object, so registering cannot be
    // done in a constructor.
    _assets->registerRefer(shared_from_this());
}

void AnimatedWindowMediator::resourceList(std::vector<ResourceParam>& list) {
    if (isVector())
        list.emplace_back(packName(_view->source()), ResourceType::VECTOR_ANIM_ZIP, VECTOR_ALIAS, true);
    else
        list.emplace_back(packName(_view->source()), ResourceType::KEYFRAME_ZIP, KEYFRAME_ALIAS, true);
}

void AnimatedWindowMediator::resourcesComplete(const Items& dictionary) {
    if (const auto vector = dictionary.find(VECTOR_ALIAS); vector != dictionary.end()) {
        _item = vector->second;
        auto* item = dynamic_cast<VectorAnimZipResourceItem*>(_item.get());
        if (!item) return;
        if (item->library()) {
            addVectorCopy();
        } else if (item->converter() && !item->conversionFailed()) {
            // There is no library to copy until the conversion ends. The lambda captures a bare
            // this, so the listener is held in a member that destroy clears. After a failed
            // conversion nothing is awaited and the view stays without a movie.
            _converterComplete = item->converter()->addScopedEventListenerOnce(
                platform::display::Event::COMPLETE, [this](platform::display::Event&) { addVectorCopy(); });
        }
        return;
    }
    const auto keyframe = dictionary.find(KEYFRAME_ALIAS);
    if (keyframe == dictionary.end()) return;
    _item = keyframe->second;
    const auto addKeyframeMovie = [this](const std::shared_ptr<ResourceItem>&) {
        const auto* item = dynamic_cast<KeyframeZipResourceItem*>(_item.get());
        if (!item || !item->library()) return;
        _view->addMovie(item->library()->createMovie("animation"));
        completed();
    };
    if (_item->completed())
        addKeyframeMovie(_item);
    else
        _item->addComplete(_liveness.guard(addKeyframeMovie));
}

void AnimatedWindowMediator::addVectorCopy() {
    _converterComplete = {};
    const auto* item = dynamic_cast<VectorAnimZipResourceItem*>(_item.get());
    if (!item || !item->library()) return;
    // The library stays with the pack item, and this view plays a copy of its own.
    auto copy = item->library()->copy();
    _view->addMovie(copy);
    copy->play();
    completed();
}

void AnimatedWindowMediator::completed() {
    // Views that are not tutor pointers keep their scale, as does a pointer while no UI scale is
    // set.
    if (_view->tutorPointer() && _screenSize->uiScale()) {
        const auto scale = static_cast<float>(_screenSize->uiScale()->scaleX());
        _view->setScale(scale);
    }
}

void AnimatedWindowMediator::destroy() {
    _liveness.end();
    _converterComplete = {};
    _item.reset();
    // The flag lets destroy run twice, or without initialize, and still remove the registration at
    // most once.
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
}

}  // namespace game
