#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/text/TextItem.h"

namespace game {

class TextLibrary;

// A keyed text of the store. It holds the key, not the text: every rendering looks the
// key up again in the live libraries (the oldest first), so an item made before its
// library arrived renders once the library is there. A key no library holds renders
// as "[<key> not exists]".
class TextCachedItem : public TextItem {
public:
    using Libraries = std::vector<std::shared_ptr<TextLibrary>>;

    TextCachedItem(std::shared_ptr<const Libraries> libraries, std::string key);

    const std::string& key() const { return _key; }
    std::string renderEx(const Value& dict, const std::vector<Value>& args = {}) const override;

private:
    std::shared_ptr<const Libraries> _libraries;
    std::string _key;
};

}  // namespace game
