#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/asset/xmlui/UISprite.h"
#include "game/model/binding/BindingSource.h"

namespace game {

class UILibrary;
class UILibraryItemAsset;

// A clip item of a UI pack built into display objects, with its UI items (controls, text
// fields, static images) by name. Items are registered as they join the clip while it is
// built; a later item of a name replaces an earlier one in the name map, and the list
// keeps both. Objects added after building are never registered.
class UIClip : public UISprite, public BindingSource {
public:
    // Builds `item` now; the failures of building reach the caller.
    static std::shared_ptr<UIClip> create(const std::shared_ptr<UILibrary>& library,
                                          const std::shared_ptr<UILibraryItemAsset>& item);

    const std::shared_ptr<UILibraryItemAsset>& rootItem() const { return _rootItem; }
    void registerUIItem(const std::shared_ptr<UIItem>& item);
    std::vector<std::shared_ptr<UIItem>> uiList() const override { return _uiList; }
    // None after dispose.
    std::shared_ptr<UIItem> getUIItem(const std::string& name) const override;

    // Destroys every registered item and releases its display object, forgets the
    // library (a shared clip leaves the library's cache), destroys the root record
    // unless the pack is a cached one, then disposes the sprite.
    void dispose() override;

private:
    std::weak_ptr<UILibrary> _library;
    std::shared_ptr<UILibraryItemAsset> _rootItem;
    std::vector<std::shared_ptr<UIItem>> _uiList;
    std::unordered_map<std::string, std::shared_ptr<UIItem>> _uiMap;
    bool _disposed = false;
};

}  // namespace game
