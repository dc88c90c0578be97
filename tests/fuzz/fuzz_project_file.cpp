// A project file: its envelope, an included payload merged in, and the payload built
// into the records of the common file and into those of a case, as the game builds
// them at start.
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "game/asset/common/AssetEnvironment.h"
#include "game/asset/common/cases/CaseAsset.h"
#include "game/asset/common/gameLocations/TownAssetStorage.h"
#include "game/asset/common/project/CaseProjectAssets.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/project/ProjectFile.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "platform/core/Error.h"

using namespace game;
using platform::core::Error;
using platform::core::MessageError;
using platform::core::Value;

namespace {

std::shared_ptr<AssetEnvironment> scope(const std::string& root) {
    return std::make_shared<AssetEnvironment>(root, nullptr);
}

// Runs one step of the build; the failures a project file may cause are expected.
template <class Step>
bool attempt(Step step) {
    try {
        step();
        return true;
    } catch (const Error&) {
    } catch (const MessageError&) {
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Value payload;
    if (!attempt(
            [&] { payload = ProjectFile::payloadOf(Value::fromJson(fuzz::text(data, size)), "fuzz.json"); }))
        return 0;
    // An object under "fold" stands for an included file's payload, merged as the JSON
    // request merges its includes.
    Value folded = payload.deepCopy();
    RequestJsonResourceItem::merge(folded, payload.get("fold"));

    std::shared_ptr<CommonProjectAssets> common;
    attempt([&] { common = std::make_shared<CommonProjectAssets>(scope("common"), folded, "fuzz.json"); });
    attempt([&] { TownAssetStorage town(scope("common"), folded); });

    Value caseSource = Value::object();
    caseSource.set("id", "case_1");
    caseSource.set("src", "harbour");
    const CaseAsset caseAsset(scope("common"), caseSource);
    attempt([&] {
        const CaseProjectAssets caseAssets(scope("case_1"), caseAsset, folded, "harbour/_project.json");
        if (common) common->mergeCase(caseAssets);
    });
    return 0;
}
