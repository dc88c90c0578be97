#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

class AnomalyAsset;
class AssetItem;
class InventoryItemAsset;

// The one-button message about one thing: an item or an anomaly, with its picture, its
// name, an optional count ("x" and the count, shown above 0) and a text. The text is the
// message of the kind ("window_info/" + kind + "/text") when a kind is given, else the
// item's own description (an anomaly has none). A record that is not an item itself (a
// drop entry) stands for the catalogue item of its id; one that names no catalogue item
// shows empty texts and the unknown-item picture. The OK button closes the window.
class InfoWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_info.zip";
    static constexpr const char* UNKNOWN_IMAGE = "app:/common/items/unknow_item.png";

    static constexpr const char* DECOR_DEPENDS = "decor_item_locked";
    static constexpr const char* ITEM_LOCKED = "not_found_item";
    static constexpr const char* BUFF_LIMIT = "buff_limit";
    static constexpr const char* LIMIT_MESSAGE = "limit_message";
    static constexpr const char* PURCHASE_DONE = "purchase_done";
    static constexpr const char* CLAIM_ADDED = "claim_added";
    static constexpr const char* ANOMALY_LOCKED = "anomaly_locked";

    explicit InfoWindowView(std::shared_ptr<AssetItem> itemAsset, std::string key = {});

    // The text key of the message of an item's window of this kind.
    static std::string textKey(const std::string& itemId, const std::string& kind);

    const std::shared_ptr<AssetItem>& itemAsset() const { return _itemAsset; }
    // The record's id, "" without one.
    std::string itemId() const;
    const std::string& key() const { return _key; }
    bool needLocalize() const { return _needLocalize; }
    int itemCount() const { return _itemCount; }
    void setItemCount(int count);

    // Fills the clip's texts, picture and count: the anomaly's when the record is one,
    // else those of `item` (the catalogue item the record stands for, or none).
    void fill(const std::shared_ptr<InventoryItemAsset>& item);

    // The OK button was pressed: closes the window.
    void pressOk() { requestClose({}); }

private:
    void fillAnomaly(const AnomalyAsset& anomaly);
    void fillCount();

    std::shared_ptr<AssetItem> _itemAsset;
    std::string _key;
    bool _needLocalize;
    int _itemCount = -1;
};

}  // namespace game
