#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/inventory/InventoryFixture.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/command/ShowItemInfo.h"
#include "game/notify/NtfShowItemInfo.h"
#include "game/view/windows/InfoWindowView.h"
#include "game/view/windows/chest/WindowChestView.h"

using namespace game;

namespace {

struct ShowItemInfoTest : inventorytest::InventoryFixture {
    void SetUp() override {
        InventoryFixture::SetUp();
        in.map<NtfShowItemInfo>().asSingleton();
        wiring.commands->map<NtfShowItemInfo, ShowItemInfo>();
    }
    // The info windows open or waiting, as "item kind", and the chest windows, as
    // "chest item kind".
    std::vector<std::string> infoWindows() {
        std::vector<std::string> out;
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            for (const auto& w : *list)
                if (const auto info = std::dynamic_pointer_cast<InfoWindowView>(w))
                    out.push_back(info->itemId() + " " + info->key());
                else if (const auto chest = std::dynamic_pointer_cast<WindowChestView>(w))
                    out.push_back("chest " + chest->chest()->id().value_or("") + " " + chest->displayType());
        return out;
    }
    void show(const std::string& id, const std::string& kind) {
        in.getInstance<NtfShowItemInfo>()->dispatch(items()->getItemAsset(id), kind);
    }
};

}  // namespace

TEST_F(ShowItemInfoTest, EachAssetOpensTheWindowThatFitsIt) {
    struct Case {
        const char* asset;
        const char* kind;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"lamp", "", {"lamp "}},
        {"lamp", "limit", {"lamp limit"}},
        // A chest of one entry shows that entry's item, with its own description.
        {"chest_shut", "from_inv", {"salt "}},
        {"chest_shut", "limit_message", {"chest_shut limit_message"}},
        // A chest of several entries opens the chest window, the kind as its display type.
        {"chest_auto", "", {"chest chest_auto "}},
        {"chest_auto", "from_inv", {"chest chest_auto from_inv"}},
        {"chest_auto", "limit_message", {"chest_auto limit_message"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.asset) + " " + c.kind);
        windows->closeAllWindows();
        show(c.asset, c.kind);
        EXPECT_EQ(infoWindows(), c.opened);
    }
}
