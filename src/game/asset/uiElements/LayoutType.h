#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/utils/Enum.h"
#include "platform/controls/Layout.h"

namespace game {

// The layouts of list controls, chosen by name from UI packs.
class LayoutType final : public EnumOf<LayoutType> {
public:
    static const LayoutType HORIZONTAL;
    static const LayoutType VERTICAL;
    static const LayoutType TILED_ROWS;

    // A new layout of this kind; a missing alignment is "center" across and "middle" down.
    std::shared_ptr<platform::controls::ILayout> createLayout(
        int gap, const std::optional<std::string>& horizontalAlign = std::nullopt,
        const std::optional<std::string>& verticalAlign = std::nullopt) const;

private:
    using EnumOf::EnumOf;
};

inline const LayoutType LayoutType::HORIZONTAL{"horizontal"};
inline const LayoutType LayoutType::VERTICAL{"vertical", 1};
inline const LayoutType LayoutType::TILED_ROWS{"tiled_rows", 2};

}  // namespace game
