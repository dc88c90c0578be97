/*
 * Shows a short animated mark where the player taps, with sounds and a time penalty for misses.
 * The two clips arrive through the resource refer, at once or after their conversion, and are
 * stored in the view. Each request then picks one clip as the target, which a single interval
 * timer steps frame by frame until it ends and is hidden. destroy() has to undo what initialize()
 * set up while the object is still shared, as withdrawing the refer needs shared_from_this().
 */
#include "game/view/room/effects/ClickEffectMediator.h"

#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/settings/PlayRoomScoreAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ResourceItem.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/resources/VectorAnimZipResourceItem.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfAddClickEffect.h"
#include "game/notify/NtfRoomMissClick.h"
#include "game/view/room/effects/ClickEffectView.h"
#include "platform/anim/VectorAnimClip.h"
#include "platform/anim/VectorAnimConverter.h"
#include "platform/mvc/Injector.h"

namespace game {

ClickEffectMediator::ClickEffectMediator() = default;

ClickEffectMediator::~ClickEffectMediator() {
    // The interval's callback captures this object, so it must not outlive it.
    stopTimer();
}

void ClickEffectMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _assets, _audio, _loop, _ntfAddClickEffect, _ntfMissClick);
    // The penalty stays unset without the common records or their score record; marks and tap
    // sounds then work, but no miss costs time.
    if (!in.hasMapping<CommonAssets>()) return;
    const auto& records = in.getInstance<CommonAssets>()->records();
    if (const auto score = records ? records->playRoomScoreAsset() : nullptr)
        _penalty.emplace(score->missTime(), score->missclickCount(), score->missClickTimePunishment());
}

void ClickEffectMediator::initialize() {
    _addClickEffect = _ntfAddClickEffect->add(
        [this](platform::display::Point at, const std::string& kind) { show(at, kind); });
    _registered = true;
    _assets->registerRefer(shared_from_this());
}

void ClickEffectMediator::resourceList(std::vector<ResourceParam>& list) {
    list.emplace_back(CLICK_PACK, ResourceType::VECTOR_ANIM_ZIP, CLICK, true);
    list.emplace_back(MISS_PACK, ResourceType::VECTOR_ANIM_ZIP, MISSCLICK, true);
}

void ClickEffectMediator::resourcesComplete(const Items& dictionary) {
    // Any alias other than the click one is taken as the miss mark.
    for (const auto& [alias, item] : dictionary) takeClip(item, alias == CLICK);
}

// A mark whose pack is still converting comes when the conversion ends.
void ClickEffectMediator::takeClip(const std::shared_ptr<ResourceItem>& item, bool click) {
    auto* vector = dynamic_cast<VectorAnimZipResourceItem*>(item.get());
    if (!vector) return;
    // Keeps the item alive, because the callback below holds only a raw pointer to it until the
    // conversion ends.
    _packs.push_back(item);
    const auto give = [this, vector, click] {
        if (!vector->library()) return;
        // The view gets a copy of its own, apart from the library's clip.
        auto clip = vector->library()->copy();
        if (click)
            _view->setClickEffect(std::move(clip));
        else
            _view->setMissclickEffect(std::move(clip));
    };
    if (vector->library()) {
        give();
    } else if (vector->converter() && !vector->conversionFailed()) {
        _converted.push_back(vector->converter()->addScopedEventListenerOnce(
            platform::display::Event::COMPLETE, [give](platform::display::Event&) { give(); }));
    }
}

void ClickEffectMediator::show(platform::display::Point at, const std::string& kind) {
    // Both marks are hidden and rewound, so a new tap cuts short the one still playing.
    for (const auto& clip : {_view->clickEffect(), _view->missclickEffect()})
        if (clip) {
            clip->setVisible(false);
            clip->gotoAndStop(1);
        }
    // Every kind but the click one counts as a miss.
    if (kind == CLICK) {
        _target = _view->clickEffect();
        if (_penalty) _penalty->hit();
        _audio->startPlayEffect(CLICK_SOUND);
    } else {
        _target = _view->missclickEffect();
        // A value comes back only when this miss brings a penalty; then the loss is dispatched and
        // the penalty sound starts along with the miss sound.
        const auto lost = _penalty ? _penalty->miss(_loop->clock().nowMs()) : std::nullopt;
        if (lost) {
            _ntfMissClick->dispatch(*lost, at);
            _audio->startPlayEffect(PENALTY_SOUND);
        }
        _audio->startPlayEffect(MISS_SOUND);
    }
    // The old interval is cancelled before its id is overwritten; otherwise it would keep running
    // and step the new target too.
    stopTimer();
    // With no clip loaded yet, the sound and the penalty have still taken effect.
    if (!_target) return;
    _timer = _loop->setInterval([this] { tick(); }, FRAME_MS);
    // The clip was rewound to frame 1, so it appears at frame 2. With 10 frames, the ticks show 3
    // to 9, and the eighth tick reaches 10 and hides the mark at once.
    _target->gotoAndStop(_target->currentFrame() + 1);
    _target->setX(at.x);
    _target->setY(at.y);
    _target->setVisible(true);
}

void ClickEffectMediator::tick() {
    if (!_target) return stopTimer();
    _target->gotoAndStop(_target->currentFrame() + 1);
    if (_target->currentFrame() < _target->totalFrames()) return;
    _target->setVisible(false);
    _target->gotoAndStop(1);
    stopTimer();
}

void ClickEffectMediator::stopTimer() {
    // A zero id means no timer, and the loop is empty if inject() never ran.
    if (_timer && _loop) _loop->cancel(_timer);
    _timer = 0;
}

void ClickEffectMediator::destroy() {
    stopTimer();
    _addClickEffect.reset();
    // The listeners go before the packs they point into.
    _converted.clear();
    _packs.clear();
    _target.reset();
    if (_registered) _assets->removeRefer(shared_from_this());
    _registered = false;
}

}  // namespace game
