#pragma once

#include <string>

#include "game/model/binding/INotifyPropertyChanged.h"

namespace game {

// What a window shows of one item.
class IItemInfo : public virtual INotifyPropertyChanged {
public:
    virtual std::string imageSource() const = 0;
    virtual std::string displayName() const = 0;
    virtual std::string name() const = 0;
    virtual std::string description() const = 0;
    virtual bool exists() const = 0;
    // "soft", "hard" or "none" (not for sale).
    virtual std::string currency() const = 0;
    virtual int32_t price() const = 0;
};

}  // namespace game
