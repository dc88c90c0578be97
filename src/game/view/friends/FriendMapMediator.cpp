/*
 * Builds the screen in two stages: the town is added first, and its ready signal brings the
 * control panel and the screen's own ready report. The view's friend id links the stages, since
 * the panel is created with whatever id the view holds by then.
 */
#include "game/view/friends/FriendMapMediator.h"

#include "game/model/ScreenSize.h"
#include "game/notify/NtfCurrentFriendChange.h"
#include "game/view/friends/FriendMapControlView.h"
#include "game/view/friends/FriendMapView.h"
#include "game/view/map/FriendMapContentView.h"

namespace game {

void FriendMapMediator::inject(platform::mvc::Injector& in) {
    in.fill(_view, _screenSize, _ntfCurrentFriendChange);
}

void FriendMapMediator::initialize() {
    if (const auto& scale = _screenSize->uiScale())
        _view->resizeScreen(_screenSize->currentScreenWidth(), _screenSize->currentScreenHeight(), *scale);
    _content = std::make_shared<FriendMapContentView>(_view->friendId());
    // Both listeners are in place before the content is added, so neither a prompt ready signal
    // nor an early change of friend is missed.
    _contentReady = _content->contentReady().addOnce([this](IScreenContent*) { onContentReady(); });
    _friendChange = _ntfCurrentFriendChange->add([this](const std::string& id) { _view->setFriendId(id); });
    _view->addContent(_content);
}

void FriendMapMediator::onContentReady() {
    _contentReady.reset();
    _content->setWidth(static_cast<float>(_screenSize->currentScreenWidth()));
    _content->setHeight(static_cast<float>(_screenSize->currentScreenHeight()));
    _control = std::make_shared<FriendMapControlView>(_view->friendId());
    _view->addUI(_control);
    _view->dispathScreenReady();
}

// Also works before the town is ready, when there is no control panel yet.
void FriendMapMediator::destroy() {
    _contentReady.reset();
    _friendChange.reset();
    if (_control) {
        _control->removeFromParent(true);
        _control.reset();
    }
    if (_content) {
        _content->removeFromParent(true);
        _content.reset();
    }
}

}  // namespace game
