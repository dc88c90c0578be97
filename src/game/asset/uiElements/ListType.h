#pragma once

#include <memory>
#include <string_view>

#include "game/utils/Enum.h"
#include "platform/controls/List.h"

namespace game {

// The kinds of list a list box may ask for. Both make the same plain list.
class ListType final : public EnumOf<ListType> {
public:
    static const ListType LIST;
    static const ListType ANIMATED_LIST;

    // An unknown name gives LIST.
    static const ListType& parse(std::string_view name) { return *EnumOf::parse(name, &LIST); }
    // A new list of this kind, on the frame loop's juggler.
    std::shared_ptr<platform::controls::List> getList() const;

private:
    using EnumOf::EnumOf;
};

inline const ListType ListType::LIST{"list"};
inline const ListType ListType::ANIMATED_LIST{"animatedList", 1};

}  // namespace game
