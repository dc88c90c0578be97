#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../model/cases/StoryFixture.h"
#include "game/asset/common/cases/QuestTaskAsset.h"
#include "game/model/showmehow/ShowMeHowState.h"
#include "game/notify/NtfShowMeHowRequested.h"
#include "game/view/targetRequest/IDisplayTargetRequest.h"

namespace showmehowtest {

using storytest::Strings;

// The harbour with the show-me-how configuration as the game maps it. The pier drops the
// piece item "jigsaw_item" of the puzzle "jigsaw", as do the laboratory "lab_1" and the
// trade place "craft_desk"; the cellar drops nothing, but the anomaly "flip" drops the
// piece too. Every location is closed until `open` opens it with its marker on the map.
struct ShowMeHowFixture : storytest::StoryFixture {
    ShowMeHowFixture();
    ~ShowMeHowFixture() override;

    // What the guide made happen, one line each: "scroll <marker>", "element <record id>",
    // "request <param targets>", "obtained <result names>", "window <kind> <item>".
    Strings seen;
    std::vector<std::shared_ptr<game::IDisplayTargetRequest>> requests;
    // The harbour's project file, which a benchmark may replace before SetUp.
    std::string harbour;

    void SetUp() override;

    // The harbour described above.
    static const char* const HARBOUR;

    std::shared_ptr<game::ShowMeHowState> state();
    // A task record of the harbour's case, from its JSON entry.
    static std::shared_ptr<game::QuestTaskAsset> task(const std::string& entry);
    void open(const Strings& names);
    // The guide asked for as the quest window asks for it.
    void request(const std::shared_ptr<game::QuestTaskAsset>& record,
                 const std::shared_ptr<game::GameLocation>& at = nullptr);
};

}  // namespace showmehowtest
