#pragma once

#include <cstdint>

#include "game/model/binding/INotifyPropertyChanged.h"

namespace game {

class BuyAttemptResult;

// One item as the player holds it: the count, whether it can be bought, give and take.
class IUsableItem : public virtual INotifyPropertyChanged {
public:
    virtual int32_t amount() const = 0;
    virtual bool exists() const = 0;
    virtual const BuyAttemptResult& attemptResult() const = 0;
    // Each answers the amount held afterwards.
    virtual int32_t give(int32_t count) = 0;
    virtual int32_t take(int32_t count) = 0;
};

}  // namespace game
