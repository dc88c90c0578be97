/*
 * Lets code read a record's optional id without knowing its concrete kind.
 */
#pragma once

#include <optional>
#include <string>

namespace game {

class IItem {
public:
    virtual ~IItem() = default;
    virtual const std::optional<std::string>& id() const = 0;
};

}  // namespace game
