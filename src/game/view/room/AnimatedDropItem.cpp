#include "game/view/room/AnimatedDropItem.h"

#include "game/GameRoot.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/ImageResourceItem.h"
#include "game/model/assets/download/ResourceParam.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/notify/NtfRemoveFromSceneDropItem.h"
#include "game/utils/NewMath.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Random.h"
#include "platform/display/Juggler.h"
#include "platform/display/Tween.h"

namespace game {

AnimatedDropItem::AnimatedDropItem(const std::string& kind, double life)
    : _imageSrc(pictureUrl(kind)), _life(life), _container(std::make_shared<platform::display::Sprite>()) {
    setName("drop_item");
    addChild(_container);
    const platform::display::Rect viewPort = GameRoot::viewPort();
    _start = {viewPort.x + viewPort.width / 2, viewPort.y + viewPort.height / 2};
    _target = _start;
}

AnimatedDropItem::~AnimatedDropItem() = default;

std::string AnimatedDropItem::pictureUrl(const std::string& kind) {
    if (kind == CASH || kind == COIN || kind == EXP || kind == ENERGY)
        return "app:/common/items/drop_" + kind + ".png";
    return kind;
}

void AnimatedDropItem::inject(platform::mvc::Injector& in) {
    in.fill(_assets, _ntfRemoveFromSceneDropItem, _random);
}

std::shared_ptr<AnimatedDropItem> AnimatedDropItem::self() {
    return std::static_pointer_cast<AnimatedDropItem>(shared_from_this());
}

void AnimatedDropItem::postConstruct() {
    _assets->registerRefer(_refer);
    const ResourceParam param(_imageSrc, ResourceType::IMAGE, "UIImage", true, false);
    _assets->getResourceItem(_refer, param)
        ->addComplete(
            _liveness.guard([this](const std::shared_ptr<ResourceItem>& item) { pictureArrived(item); }));
}

void AnimatedDropItem::pictureArrived(const std::shared_ptr<ResourceItem>& item) {
    if (_gone) return;
    const auto* image = dynamic_cast<ImageResourceItem*>(item.get());
    if (!image || !image->texture()) {
        // Nothing to show: the pickup goes at once rather than linger unseen.
        remove();
        return;
    }
    _picture = std::make_shared<platform::display::Image>(image->texture());
    _picture->setPivotX(_picture->width() / 2);
    _picture->setPivotY(_picture->height() / 2);
    _picture->setPosition(_start.x, _start.y);
    _picture->setScale(0.5f);
    _picture->setAlpha(0.5f);
    _container->addChild(_picture);

    const platform::display::Rect viewPort = GameRoot::viewPort();
    const float w = _picture->width();
    const float h = _picture->height();
    // A spot within half a picture of an edge moves one and a half pictures in from it.
    const auto within = [](float value, float side, float extent) {
        if (value <= side / 2) return 1.5f * side;
        if (value >= extent - side / 2) return extent - 1.5f * side;
        return value;
    };
    const auto offset = [this] { return static_cast<float>(NewMath::random(*_random, -SPREAD, SPREAD)); };
    _target = {within(_start.x + offset(), w, viewPort.width),
               within(_start.y + offset(), h, viewPort.height)};

    const double grown = 1.2 * viewPort.width / ScreenSize::BASE_SCREEN_WIDTH;
    auto entrance = std::make_shared<platform::display::Tween>(_picture, ENTRANCE_SECONDS, "easeIn");
    entrance->animate("alpha", 1).animate("x", _target.x).animate("y", _target.y);
    entrance->animate("scaleX", grown).animate("scaleY", grown);
    entrance->setOnComplete(_liveness.guard([this] {
        if (_leaving) return;
        _waiting =
            TweenAnimationUtils::juggler().delayCall(_liveness.guard([this] { leave(); }), _life / 1000);
    }));
    TweenAnimationUtils::juggler().add(entrance);
}

void AnimatedDropItem::leave() {
    if (_leaving || _gone) return;
    _leaving = true;
    if (_waiting) TweenAnimationUtils::juggler().remove(_waiting.get());
    _waiting.reset();
    if (!_picture) {
        remove();
        return;
    }
    auto going = std::make_shared<platform::display::Tween>(_picture, LEAVE_SECONDS, "easeOutBack");
    going->animate("alpha", 0).animate("scaleX", 0.5).animate("scaleY", 0.5);
    going->setOnComplete(_liveness.guard([this] { remove(); }));
    TweenAnimationUtils::juggler().add(going);
}

void AnimatedDropItem::remove() {
    if (_gone) return;
    _gone = true;
    const auto keep = self();
    if (_waiting) TweenAnimationUtils::juggler().remove(_waiting.get());
    _waiting.reset();
    if (_picture) TweenAnimationUtils::juggler().removeTweens(_picture);
    _assets->removeRefer(_refer);
    _container->removeFromParent(true);
    _picture.reset();
    _ntfRemoveFromSceneDropItem->dispatch(keep);
    dispose();
}

}  // namespace game
