/*
 * Keeps one clip as both a member and a child of the renderer, and passes every entry through the
 * base before telling listeners, so they read the new entry, not the old one.
 */
#include "game/view/utils/UIControlRenderer.h"

#include "game/asset/uiElements/UIControlView.h"
#include "game/asset/xmlui/UIClip.h"

namespace game {

// The clip gives the renderer its looks; the base's label has no room of its own.
UIControlRenderer::UIControlRenderer(const std::string& packPath, std::string libraryItemName)
    : DefaultListItemRenderer(0, 0),
      _windowName(UIControlView::windowNameFor(packPath, libraryItemName)),
      _resourceParam(packPath, ResourceType::UI_LIBRARY, packPath, true, false),
      _libraryItemName(std::move(libraryItemName)) {}

void UIControlRenderer::setControlClip(std::shared_ptr<UIClip> clip) {
    _rootClip = std::move(clip);
    if (_rootClip) addChild(_rootClip);
}

void UIControlRenderer::setData(const platform::controls::ListItem& data) {
    DefaultListItemRenderer::setData(data);
    _dataChanged.dispatch();
}

void UIControlRenderer::dispose() {
    // Moving the pointer out empties the member before the clip is disposed, so a second dispose()
    // skips the clip.
    if (const auto clip = std::move(_rootClip)) {
        _rootClip.reset();
        clip->dispose();
    }
    DefaultListItemRenderer::dispose();
}

}  // namespace game
