#include "game/asset/uiElements/CharacterView.h"

#include <algorithm>

#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/interviews/CharacterPosition.h"
#include "platform/core/Log.h"
#include "platform/display/Event.h"

namespace game {

using platform::display::Event;

CharacterView::CharacterView(std::shared_ptr<CharacterAsset> character,
                             const CharacterPosition& startPosition, std::shared_ptr<Assets> assets)
    : _character(std::move(character)),
      _mirrored(&startPosition == &CharacterPosition::RIGHT),
      _assets(std::move(assets)) {
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { load(); });
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) {
        if (_requested && _assets)
            _assets->removeRefer(std::dynamic_pointer_cast<IResourceRefer>(sharedSelf()));
    });
}

void CharacterView::setWidth(float value) {
    _frameWidth = value;
    fit();
}

void CharacterView::setHeight(float value) {
    _frameHeight = value;
    fit();
}

void CharacterView::load() {
    if (!_assets || !_character || !_character->src()) return;
    const auto refer = std::dynamic_pointer_cast<IResourceRefer>(sharedSelf());
    _assets->registerRefer(refer);
    if (_requested) return;
    _requested = true;
    const ResourceParam param(*_character->src(), ResourceType::UI_LIBRARY);
    auto item = _assets->getResourceItem(refer, param);
    item->addComplete(_liveness.guard([this](const std::shared_ptr<ResourceItem>& done) {
        const auto ui = std::dynamic_pointer_cast<UIResourceItem>(done);
        if (!ui || !ui->library() || ui->hasError()) {
            platform::core::Log::warning("CharacterView: the pack " + *_character->src() + " did not load");
            return;
        }
        _clip = ui->library()->createClip(CLIP);
        addChild(_clip);
        fit();
        if (_onReady) _onReady(_clip);
    }));
}

void CharacterView::fit() {
    if (!_clip) return;
    _clip->setScale(1);
    const auto bounds = _clip->getBounds(_clip.get());
    if (bounds.width <= 0 || bounds.height <= 0) return;
    float scale = 1;
    if (_frameWidth > 0 && _frameHeight > 0)
        scale = std::min(_frameWidth / bounds.width, _frameHeight / bounds.height);
    const float width = bounds.width * scale;
    const float height = bounds.height * scale;
    const float left = (_frameWidth - width) / 2;
    const float top = _frameHeight > 0 ? _frameHeight - height : 0;
    _clip->setScaleY(scale);
    _clip->setScaleX(_mirrored ? -scale : scale);
    // The clip's own left edge lands on `left` (its right edge when mirrored).
    _clip->setX(_mirrored ? left + width + bounds.x * scale : left - bounds.x * scale);
    _clip->setY(top - bounds.y * scale);
}

void CharacterView::dispose() {
    _liveness.end();
    _onReady = nullptr;
    _clip.reset();
    Sprite::dispose();
}

}  // namespace game
