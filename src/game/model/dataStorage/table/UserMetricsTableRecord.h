/*
 * Gives three stored flags typed accessors; a setter that changes a flag also signals the property
 * change, through the write path of the base record.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "metrics".
class UserMetricsTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    bool hasPurchase() const;
    void setHasPurchase(bool value);
    bool isFirstStart() const;
    void setIsFirstStart(bool value);
    bool offerBuyed() const;
    void setOfferBuyed(bool value);
};

}  // namespace game
