/*
 * Turns touches on one tile's view into moves of the shared tiles. A touch that begins sets the
 * view's selected flag, and that flag decides whether later movement drags the tile and whether
 * the end of the touch releases it. The ready and completion signals switch the picture's
 * touchability around this.
 */
#include "game/view/minigames/hexagon/MinigameHexMediator.h"

#include "game/model/sound/AudioPlayer.h"
#include "game/notify/NtfMiniGameComplited.h"
#include "game/notify/NtfMiniGameReady.h"
#include "game/view/minigames/hexagon/MinigameHexView.h"
#include "game/view/minigames/hexagon/MinigameHexagonTiles.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/mvc/Injector.h"

namespace game {

namespace pd = platform::display;

void MinigameHexMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _audio, _ntfReady, _ntfComplited);
}

void MinigameHexMediator::initialize() {
    const auto& hex = _view->hex();
    if (hex) {
        _view->addChild(hex);
        hex->setTouchable(false);
    }
    _ready = _ntfReady->add([this] {
        if (const auto& tile = _view->hex()) tile->setTouchable(true);
    });
    _complited = _ntfComplited->add([this](bool) {
        if (const auto& tile = _view->hex()) tile->setTouchable(false);
    });
    _touch = _view->addScopedEventListener(pd::TouchEvent::TOUCH, [this](pd::Event& event) {
        const auto& tiles = _view->hexagons();
        const auto index = tiles ? tiles->indexOf(_view->hex().get()) : std::nullopt;
        // Without tiles, or with a picture they do not know, there is no index to drag or release.
        if (!index) return;
        auto& touches = static_cast<pd::TouchEvent&>(event);
        if (touches.getTouch(_view.get(), pd::TouchPhase::Began)) {
            _audio->startPlaySound(SELECT_SOUND, AudioChenals::EFFECTS);
            _view->setSelected(true);
        } else if (const pd::Touch* moved = touches.getTouch(_view.get(), pd::TouchPhase::Moved)) {
            if (_view->selected()) tiles->drag(*index, moved->globalX(), moved->globalY());
        } else if (touches.getTouch(_view.get(), pd::TouchPhase::Ended)) {
            // An end without a pick-up, such as that of a touch begun before the tile became
            // touchable, neither moves the tile nor plays the sound.
            if (!_view->selected()) return;
            tiles->release(*index);
            _view->setSelected(false);
            _audio->startPlaySound(FOLD_SOUND, AudioChenals::EFFECTS);
        }
    });
}

void MinigameHexMediator::destroy() {
    _touch = {};
    _ready.reset();
    _complited.reset();
}

}  // namespace game
