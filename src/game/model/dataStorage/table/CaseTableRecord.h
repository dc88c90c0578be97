#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/cases/CaseState.h"
#include "game/model/dataStorage/table/TableRecordImpl.h"

namespace game {

// The typed record of the table "case".
class CaseTableRecord : public TableRecordImpl {
public:
    using TableRecordImpl::TableRecordImpl;

    int32_t pieces_total() const;
    void setPieces_total(int32_t value);
    int32_t pieces_count() const;
    void setPieces_count(int32_t value);

    // The state named by the stored text; a text that names none fails with the enum's message.
    const CaseState& status() const;
    void setStatus(const CaseState& state);
};

}  // namespace game
