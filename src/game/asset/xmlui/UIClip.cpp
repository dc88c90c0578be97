/*
 * Builds a clip of a UI pack and keeps its UI items findable by name until it is disposed. create
 * lets the library fill the clip while a listener passes each added UI item to registerUIItem;
 * dispose undoes this in turn, leaving the library first and the sprite itself last.
 */
#include "game/asset/xmlui/UIClip.h"

#include "game/asset/xmlui/UILibrary.h"
#include "game/asset/xmlui/UILibraryItemAsset.h"
#include "platform/display/Event.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::Event;

std::shared_ptr<UIClip> UIClip::create(const std::shared_ptr<UILibrary>& library,
                                       const std::shared_ptr<UILibraryItemAsset>& item) {
    auto clip = std::make_shared<UIClip>();
    clip->_library = library;
    clip->_rootItem = item;
    // The listener holds a plain pointer, as a shared one would make the clip own itself. It is
    // removed on both ways out of the build.
    UIClip* self = clip.get();
    // Every object added anywhere inside the clip while it is built.
    const auto listening = clip->addEventListener(Event::ADDED, [self](Event& event) {
        auto* object = dynamic_cast<DisplayObject*>(event.target());
        if (!object) return;
        if (auto added = std::dynamic_pointer_cast<UIItem>(object->sharedSelf())) self->registerUIItem(added);
    });
    try {
        library->buildItemInto(item, *clip);
    } catch (...) {
        clip->removeEventListener(listening);
        throw;
    }
    clip->removeEventListener(listening);
    return clip;
}

void UIClip::registerUIItem(const std::shared_ptr<UIItem>& item) {
    _uiList.push_back(item);
    // The name is read once, here, so it must be set before the object is added; a later renaming
    // does not move the entry.
    _uiMap[item->name()] = item;
}

std::shared_ptr<UIItem> UIClip::getUIItem(const std::string& name) const {
    const auto it = _uiMap.find(name);
    return it == _uiMap.end() ? nullptr : it->second;
}

void UIClip::dispose() {
    if (_disposed) return;
    // Set before anything is released, so that a nested call returns at once.
    _disposed = true;
    const auto library = _library.lock();
    _library.reset();
    const bool cached = library && library->cashedType;
    if (library) library->forgetClip(*this);
    for (const auto& item : _uiList) {
        item->destroy();
        if (DisplayObject* object = item->displayObject())
            object->dispose();  // a second dispose does nothing
    }
    _uiList.clear();
    _uiMap.clear();
    // Other clips of a cached pack are built from the same record, so it must outlive this one.
    if (_rootItem && !cached) _rootItem->destroy();
    _rootItem.reset();
    UISprite::dispose();
}

}  // namespace game
