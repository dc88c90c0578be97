/*
 * Entering the stage registers the view with the assets and requests the pack once; the clip of
 * the finished pack goes through setCharacterClip(), which fits it and then tells the listeners.
 * Sizes set before that are only recorded. The fitting scales the view itself, while the clip
 * inside the holder carries just the mirroring and the offset.
 */
#include "game/asset/uiElements/CharacterView.h"

#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/interviews/CharacterPosition.h"
#include "game/notify/NtfCharacterReady.h"
#include "platform/core/Log.h"
#include "platform/display/Event.h"

namespace game {

using platform::display::Event;

// The side is told by comparing addresses, so `startPosition` must be the CharacterPosition::RIGHT
// object itself, not a copy. An aspect of 0 or below falls back to BASE_RESOLUTION.
CharacterView::CharacterView(std::shared_ptr<CharacterAsset> character,
                             const CharacterPosition& startPosition, std::shared_ptr<Assets> assets,
                             double viewPortAspect, std::shared_ptr<NtfCharacterReady> ready)
    : _character(std::move(character)),
      _mirrored(&startPosition == &CharacterPosition::RIGHT),
      _assets(std::move(assets)),
      _aspect(viewPortAspect > 0 ? viewPortAspect : BASE_RESOLUTION),
      _ready(std::move(ready)),
      _holder(std::make_shared<platform::display::Sprite>()) {
    _holder->setVisible(false);
    addChild(_holder);
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { load(); });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) {
        if (_requested && _assets)
            _assets->removeRefer(std::dynamic_pointer_cast<IResourceRefer>(sharedSelf()));
    });
}

void CharacterView::setWidth(float value) {
    _frameWidth = value;
    if (_clip) Sprite::setWidth(value);
}

void CharacterView::setHeight(float value) {
    _frameHeight = value;
    if (_clip) Sprite::setHeight(value);
}

void CharacterView::load() {
    if (!_assets || !_character || !_character->src()) return;
    const auto refer = std::dynamic_pointer_cast<IResourceRefer>(sharedSelf());
    _assets->registerRefer(refer);
    // A return to the stage registers the view again, since leaving took it off, but must not
    // request the pack a second time.
    if (_requested) return;
    _requested = true;
    const ResourceParam param(*_character->src(), ResourceType::UI_LIBRARY, std::nullopt, true);
    auto item = _assets->getResourceItem(refer, param);
    // dispose() ends _liveness, so a pack that finishes later does not reach a disposed view.
    item->addComplete(_liveness.guard([this](const std::shared_ptr<ResourceItem>& done) {
        const auto ui = std::dynamic_pointer_cast<UIResourceItem>(done);
        if (!ui || !ui->library() || ui->hasError()) {
            platform::core::Log::warning("CharacterView: the pack " + *_character->src() + " did not load");
            return;
        }
        setCharacterClip(ui->library()->createClip(CLIP));
    }));
}

void CharacterView::setCharacterClip(std::shared_ptr<UIClip> clip) {
    if (!clip) return;
    if (_clip) _clip->removeFromParent(true);
    _clip = std::move(clip);
    const auto bounds = _clip->getBounds(_clip.get());
    _baseWidth = bounds.width;
    _baseHeight = bounds.height;
    // The clip's box lies at (0, 0, w0, h0) of the holder, turned about its middle on
    // the right side.
    _clip->setScaleY(1);
    // With bounds.x = 10 and a width of 100, the plain clip goes to x = -10. Mirrored, its box
    // spans -110 to -10, so x = 110 brings it to 0 to 100.
    _clip->setScaleX(_mirrored ? -1 : 1);
    _clip->setX(_mirrored ? bounds.x + _baseWidth : -bounds.x);
    _clip->setY(-bounds.y);
    _holder->setVisible(true);
    _holder->addChild(_clip);
    if (_baseWidth > 0 && _baseHeight > 0) {
        if (_frameHeight > 0) setScaleY(_frameHeight / _baseHeight);
        if (_frameWidth > 0) {
            // A frame 400 wide on a view port of aspect 2 becomes 400 * 1.77867 / 2, about 355.7.
            _frameWidth = static_cast<float>(_frameWidth * BASE_RESOLUTION / _aspect);
            setScaleX(_frameWidth / _baseWidth);
        }
    }
    if (_onReady) _onReady(_clip);
    if (_ready) _ready->dispatch(_clip);
}

void CharacterView::dispose() {
    _liveness.end();
    _onReady = nullptr;
    _clip.reset();
    Sprite::dispose();
}

}  // namespace game
