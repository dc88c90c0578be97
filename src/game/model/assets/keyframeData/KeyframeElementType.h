#pragma once

#include "game/utils/Enum.h"

namespace game {

// The kinds of child a "libraryItem" of a keyframe library description may have, by tag.
class KeyframeElementType final : public EnumOf<KeyframeElementType> {
public:
    static const KeyframeElementType ELEMENT;
    static const KeyframeElementType TEXT;
    static const KeyframeElementType SHAPE;
    static const KeyframeElementType ITEM;
    static const KeyframeElementType VALUE;

private:
    using EnumOf::EnumOf;
};

inline const KeyframeElementType KeyframeElementType::ELEMENT{"element"};
inline const KeyframeElementType KeyframeElementType::TEXT{"text"};
inline const KeyframeElementType KeyframeElementType::SHAPE{"shape"};
inline const KeyframeElementType KeyframeElementType::ITEM{"item"};
inline const KeyframeElementType KeyframeElementType::VALUE{"value"};

}  // namespace game
