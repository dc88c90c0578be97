#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "decor".
class DecorTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    int32_t level() const;
    void setLevel(int32_t value);
    int32_t adWatchTime() const;
    void setAdWatchTime(int32_t value);
    double upgradeStartTime() const;
    void setUpgradeStartTime(double value);

    // -1 when nothing (absent or null) is stored.
    int32_t chosen() const;
    void setChosen(int32_t value);
};

}  // namespace game
