/*
 * Maps typed accessors to columns of a case row.
 */
#include "game/model/dataStorage/table/CaseTableRecord.h"

namespace game {

int32_t CaseTableRecord::pieces_total() const {
    return getInt("pieces_total");
}
void CaseTableRecord::setPieces_total(int32_t value) {
    setInt("pieces_total", value);
}
int32_t CaseTableRecord::pieces_count() const {
    return getInt("pieces_count");
}
void CaseTableRecord::setPieces_count(int32_t value) {
    setInt("pieces_count", value);
}
// The column is "state", not "status". It holds the state's name, so rows saved under a name that
// is later changed fail in parse.
const CaseState& CaseTableRecord::status() const {
    return CaseState::parse(getString("state"));
}
void CaseTableRecord::setStatus(const CaseState& state) {
    setString("state", state.name());
}

}  // namespace game
