#include "game/asset/uiElements/UIControlView.h"

#include "game/asset/xmlui/UIClip.h"

namespace game {

UIControlView::UIControlView(const std::string& packPath, std::string libraryItemName, bool loadInBackground,
                             bool oneForAll)
    : _windowName(windowNameFor(packPath, libraryItemName)),
      _resourceParam(packPath, ResourceType::UI_LIBRARY, packPath, loadInBackground, oneForAll),
      _libraryItemName(std::move(libraryItemName)),
      _loadInBackground(loadInBackground) {
    // Scripts and tutorials know a control by its window name.
    setName(_windowName);
}

UIControlView::~UIControlView() {
    stopChecking();
}

std::string UIControlView::windowNameFor(const std::string& packPath, const std::string& libraryItemName) {
    const size_t slash = packPath.rfind('/');
    std::string name = slash == std::string::npos ? packPath : packPath.substr(slash + 1);
    if (const size_t zip = name.find(".zip"); zip != std::string::npos) name.erase(zip, 4);
    return name + "_" + libraryItemName;
}

void UIControlView::inject(platform::mvc::Injector& in) {
    in.fill(_loop);
}

void UIControlView::setControlClip(std::shared_ptr<UIClip> clip) {
    _rootClip = std::move(clip);
    if (_rootClip) addChild(_rootClip);
    // A new clip gets its own signal; the check of an earlier one ends.
    stopChecking();
    checkReady();
}

void UIControlView::checkReady() {
    _readyCheck = 0;
    if (_disposed || !_rootClip) return;
    if (auto* parent = _rootClip->parent(); parent && _rootClip->stage()) {
        const auto holder =
            std::static_pointer_cast<platform::display::DisplayObjectContainer>(parent->sharedSelf());
        _contentReady.dispatch(holder);
        return;
    }
    // Without a loop (a view no mediator has injected) there is nothing to look again with.
    if (_loop) _readyCheck = _loop->setTimeout(_liveness.guard([this] { checkReady(); }), READY_CHECK_MS);
}

void UIControlView::stopChecking() {
    if (_readyCheck != 0 && _loop) _loop->cancel(_readyCheck);
    _readyCheck = 0;
}

void UIControlView::dispose() {
    if (_disposed) return;
    _disposed = true;
    stopChecking();
    if (const auto clip = std::move(_rootClip)) {
        _rootClip.reset();
        if (clip->parent() == this) removeChild(clip);
        // A shared clip is the library's, and may show in another view by now.
        if (!_resourceParam.oneForAll()) clip->dispose();
    }
    Sprite::dispose();
}

}  // namespace game
