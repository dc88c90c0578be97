/*
 * Puts PROJECT in place before the base set-up and the start, then clears the cases so tests begin
 * without them.
 */
#include "InventoryFixture.h"

namespace inventorytest {

InventoryFixture::InventoryFixture() = default;
InventoryFixture::~InventoryFixture() = default;

void InventoryFixture::SetUp() {
    project = PROJECT;
    ProfileFixture::SetUp();
    start();
    record();
    clearCases();
}

auto InventoryFixture::inventory() -> std::shared_ptr<game::Inventory> {
    return in.getInstance<game::Inventory>();
}

}  // namespace inventorytest
