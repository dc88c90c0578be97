#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowView.h"

namespace game {

// The information window of an item: the item, a localised message and the count shown
// (-1: none). The message is the item's own description for the kind "", else the text of
// "window_info/" + kind + "/text". One OK button closes it.
class InfoWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_info.zip";

    explicit InfoWindowView(std::string itemId, std::string key = {});

    // The text key of the message of an item's window of this kind.
    static std::string textKey(const std::string& itemId, const std::string& kind);

    const std::string& itemId() const { return _itemId; }
    const std::string& key() const { return _key; }
    const std::string& titleText() const { return _itemId; }
    int itemCount() const { return _itemCount; }
    void setItemCount(int count);

    // The OK button was pressed: closes the window.
    void pressOk() { requestClose({}); }

    void setControlClip(std::shared_ptr<UIClip> clip) override;

private:
    void fill();

    std::string _itemId;
    std::string _key;
    int _itemCount = -1;
};

}  // namespace game
