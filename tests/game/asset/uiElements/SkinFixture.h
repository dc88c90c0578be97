#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/asset/uiElements/InterfaceElemsRefer.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfApplicationScreenChanged.h"
#include "game/notify/NtfPreloaderCompleted.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/notify/NtfWindowAdded.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/view/utils/ControlFixture.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "platform/core/Random.h"
#include "platform/runtime/InputEvent.h"

namespace skintest {

using nlohmann::json;

// Profile records over rows in memory, for the currency values.
class RowsStorage : public game::DataStorage {
public:
    bool triggerValue() const override { return true; }
    TriggerSignal& triggerSignal() override { return _signal; }
    bool dataStorageReady() const override { return true; }
    std::shared_ptr<game::DataStorageTable> getTable(const game::DataTableType&) override { return nullptr; }
    std::shared_ptr<game::TableRecord> getRecord(const game::DataSource& source) override {
        return source.dataStorageTable().createRecord(rows, source.dataStorageLocation());
    }
    game::TableSource rows;

private:
    TriggerSignal _signal;
};

// The real loader with the shared skin pack in the application folder (the given
// description, or the game's own), the player's two balances (soft 300, hard 5) and the
// windows list the counters open the bank on.
struct SkinFixture : controltest::ControlFixture {
    SkinFixture();
    ~SkinFixture() override;
    std::shared_ptr<RowsStorage> storage = std::make_shared<RowsStorage>();
    std::shared_ptr<game::WindowsList> windows;
    std::shared_ptr<game::UserHardCurrencyValue> hard;
    std::shared_ptr<game::UserSoftCurrencyValue> soft;

    void SetUp() override;
    void TearDown() override;

    // The pack's library, loaded through the loader and held by the fixture.
    std::shared_ptr<game::UILibrary> library(const std::string& relative, const json& description);
    void installSkins(const json& description);
    // Turns the loop until `arrived` holds.
    template <class Arrived>
    bool skinned(Arrived arrived) {
        return until(arrived);
    }
    void pointer(platform::runtime::PointerEvent::Phase phase, float x, float y);

private:
    std::vector<std::shared_ptr<loadertest::TestRefer>> _libraries;
};

}  // namespace skintest
