/*
 * Takes one reward picture from its load to its collection. inject registers a small refer with
 * the loader, the refer turns the loaded texture into an image for onPicture, and onPicture starts
 * the tweens and, when the growth ends, the touch listener; touchTween then shrinks the whole item
 * and calls back. The _collecting flag keeps a late picture or a second touch from starting
 * anything again. Callbacks that outlast a call go through the _life guard, which dispose ends
 * before it takes the rest apart.
 */
#include "game/view/minigames/MinigameAnimateItem.h"

#include <utility>

#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/model/NativeRoot.h"
#include "game/model/assets/download/Assets.h"
#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/assets/download/ImageResourceItem.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "platform/mvc/Injector.h"

namespace game {

namespace pd = platform::display;

// The loader's consumer of the picture; it outlives nothing it calls.
class MinigameAnimateItem::PictureRefer final : public IResourceRefer {
public:
    PictureRefer(std::string url, std::function<void(const std::shared_ptr<pd::Image>&)> loaded)
        : _url(std::move(url)), _loaded(std::move(loaded)) {}

    void resourceList(std::vector<ResourceParam>& list) override {
        list.emplace_back(_url, ResourceType::IMAGE, std::string(IMAGE_ALIAS), true);
    }
    void resourcesComplete(const Items& dictionary) override {
        const auto found = dictionary.find(IMAGE_ALIAS);
        const auto* item =
            found == dictionary.end() ? nullptr : dynamic_cast<ImageResourceItem*>(found->second.get());
        // The callback is moved out before use, so a second completion finds it empty and adds no
        // second picture. A missing, mistyped or textureless resource uses it up as well.
        const auto loaded = std::exchange(_loaded, nullptr);
        if (!loaded || !item || !item->texture()) return;
        loaded(std::make_shared<pd::Image>(item->texture()));
    }
    void drop() { _loaded = nullptr; }

private:
    std::string _url;
    std::function<void(const std::shared_ptr<pd::Image>&)> _loaded;
};

MinigameAnimateItem::MinigameAnimateItem(std::string imageSrc, Callback callback)
    : _imageSrc(std::move(imageSrc)), _callback(std::move(callback)) {
    setName("minigame_animate_item");
}

MinigameAnimateItem::~MinigameAnimateItem() = default;

void MinigameAnimateItem::inject(platform::mvc::Injector& in) {
    in.fill(_assets, _audio, _random);
    _effect = std::make_shared<AnimatedWindowView>(EFFECT, true);
    addChild(_effect);
    _refer = std::make_shared<PictureRefer>(
        _imageSrc, _life.guard([this](const std::shared_ptr<pd::Image>& picture) { onPicture(picture); }));
    _assets->registerRefer(_refer);
}

void MinigameAnimateItem::onPicture(const std::shared_ptr<pd::Image>& picture) {
    if (_collecting || !TweenAnimationUtils::hasJuggler()) return;
    _picture = picture;
    // With the pivot in the middle the picture grows about its own centre, and that centre lies at
    // the item's origin.
    _picture->setPivotX(_picture->width() / 2);
    _picture->setPivotY(_picture->height() / 2);
    addChild(_picture);
    const pd::Rect port = NativeRoot::instance() ? NativeRoot::viewPort() : pd::Rect{};
    pd::Point centre{port.width / 2, port.height / 2};
    // setPosition works in the parent's coordinates, so the screen centre is converted through the
    // parent when there is one.
    if (pd::DisplayObjectContainer* layer = parent()) centre = layer->globalToLocal(centre);
    setPosition(centre.x, centre.y);
    _picture->setScale(START_SCALE);
    _picture->setAlpha(START_SCALE);
    const double d = port.height / 2;
    // Maps r from 0..1 onto -d/2..d/2. With a view height of 800, d is 400: r = 0 gives -200, r =
    // 0.5 gives 0 and r = 0.75 gives 100.
    const auto to = [&](double r) { return static_cast<float>(r * d - d / 2); };
    const float dx = to(_random->next());
    const float dy = to(_random->next());
    pd::Juggler& juggler = TweenAnimationUtils::juggler();
    // The move acts on the item, while the fade and the growth act on the picture, so stopTweens
    // has to clear both targets.
    const auto self = std::static_pointer_cast<pd::DisplayObject>(shared_from_this());
    auto move = std::make_shared<pd::Tween>(self, MOVE_SECONDS, pd::Transitions::LINEAR);
    move->moveTo(centre.x + dx, centre.y + dy);
    juggler.add(move);
    auto fade = std::make_shared<pd::Tween>(_picture, FADE_SECONDS, pd::Transitions::LINEAR);
    fade->fadeTo(1);
    juggler.add(fade);
    auto grow = std::make_shared<pd::Tween>(_picture, GROW_SECONDS, "easeOutElastic");
    grow->scaleTo(END_SCALE);
    // The listener is added only here, so tappable() stays false during the growth, and for good
    // if collecting began meanwhile.
    grow->setOnComplete(_life.guard([this] {
        if (_collecting || !_picture) return;
        _touch = _picture->addScopedEventListener(pd::TouchEvent::TOUCH, [this](pd::Event& event) {
            if (static_cast<pd::TouchEvent&>(event).getTouch(_picture.get(), pd::TouchPhase::Began))
                touchTween();
        });
    }));
    juggler.add(grow);
}

void MinigameAnimateItem::stopTweens() {
    if (!TweenAnimationUtils::hasJuggler()) return;
    pd::Juggler& juggler = TweenAnimationUtils::juggler();
    if (_picture) juggler.removeTweens(_picture);
    juggler.removeTweens(pd::Tween::identity(static_cast<pd::DisplayObject*>(this)));
}

void MinigameAnimateItem::touchTween() {
    if (_collecting) return;
    // Set before the other steps, so that a touch and the owner's timer cannot both collect.
    _collecting = true;
    if (_refer) _refer->drop();
    if (_audio) _audio->startPlayEffect(COLLECT_SOUND);
    _touch = {};
    stopTweens();
    auto done = _life.guard([this] {
        // Called through a copy, because the callback may dispose this item, and dispose empties
        // _callback while the function is still running.
        if (const auto callback = _callback) callback();
    });
    // Without a juggler there is no shrinking: the callback runs inside this call.
    if (!TweenAnimationUtils::hasJuggler()) {
        done();
        return;
    }
    const auto self = std::static_pointer_cast<pd::DisplayObject>(shared_from_this());
    auto shrink = std::make_shared<pd::Tween>(self, COLLECT_SECONDS, pd::Transitions::LINEAR);
    shrink->scaleTo(0);
    shrink->setOnComplete(done);
    TweenAnimationUtils::juggler().add(shrink);
}

void MinigameAnimateItem::dispose() {
    _life.end();
    _touch = {};
    // Must come before _picture is reset, since the picture's tweens are found through it.
    stopTweens();
    if (_refer) {
        _refer->drop();
        if (_assets) _assets->removeRefer(_refer);
        _refer.reset();
    }
    _callback = nullptr;
    _picture.reset();
    _effect.reset();
    Sprite::dispose();
}

}  // namespace game
