/*
 * Walks the common case list, wraps each record in a short-lived CaseItem to read its state, and
 * activates those still in the empty state. Without common assets or a case list it does nothing.
 */
#include "game/command/cases/UnlockCaseOnStart.h"

#include "game/asset/common/cases/CaseAsset.h"
#include "game/asset/common/cases/CaseAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/CaseItem.h"
#include "game/model/cases/CaseState.h"
#include "game/model/data/Statistics.h"

namespace game {

void UnlockCaseOnStart::inject(platform::mvc::Injector& in) {
    in.fill(_injector);
    if (in.hasMapping<CommonAssets>()) in.fill(_commonAssets);
}

void UnlockCaseOnStart::execute() {
    const auto cases = _commonAssets ? _commonAssets->caseAssetList() : nullptr;
    if (!cases) return;
    for (const auto& record : cases->list()) {
        const auto caseAsset = std::dynamic_pointer_cast<CaseAsset>(record);
        // The cases list leaves out, and logs, a case whose name the record key cannot hold.
        if (!caseAsset || caseAsset->id().value_or("").find(':') != std::string::npos) continue;
        const auto item = std::make_shared<CaseItem>(caseAsset);
        // The item gets its dependencies before its state is read or set.
        _injector->injectInto(item);
        // States are compared by address, so each one has to remain a single shared object.
        if (&item->state() != &CaseState::EMPTY) continue;
        platform::core::Value args = platform::core::Value::object();
        args.set("description", item->name());
        // Lives until the end of the loop pass, so the state change below happens inside this
        // statistics case.
        Statistics::Case unlock(StatisticsEvent("unlock_case_on_stat", args));
        item->setState(CaseState::ACTIVE);
    }
}

}  // namespace game
