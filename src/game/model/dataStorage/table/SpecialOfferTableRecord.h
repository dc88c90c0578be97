/*
 * Each instance is a typed view of one stored row; constructors, storage access and notifications
 * come from the base, and no state is added here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "special_offer".
class SpecialOfferTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    bool buyed() const;
    void setBuyed(bool value);
    double start_time() const;
    void setStart_time(double value);
    double end_time() const;
    void setEnd_time(double value);
};

}  // namespace game
