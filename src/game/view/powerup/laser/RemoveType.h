#pragma once

#include "game/utils/Enum.h"

namespace game {

// What ends a laser marker. Every marker ends on a click (of its own item when it is
// active, of any item or a missed tap otherwise); one that lists LASER also gives way
// when the laser is used again on its item. TIME ends nothing.
class RemoveType final : public EnumOf<RemoveType> {
public:
    static const RemoveType CLICK;
    static const RemoveType TIME;
    static const RemoveType LASER;

private:
    using EnumOf::EnumOf;
};

inline const RemoveType RemoveType::CLICK{"click"};
inline const RemoveType RemoveType::TIME{"time"};
inline const RemoveType RemoveType::LASER{"laser"};

}  // namespace game
