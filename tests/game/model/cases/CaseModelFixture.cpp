/*
 * Prepares an injector for case model tests in two stages. The data tables are set up first, then
 * the storage is mapped, created and registered on the spot. The remaining notifications, the
 * cases list and the common assets are only mapped here.
 */
#include "CaseModelFixture.h"

#include <memory>

#include "game/model/assets/CommonAssets.h"
#include "game/model/cases/CasesList.h"
#include "game/model/dataStorage/WebDataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/notify/NtfCaseCompleted.h"
#include "game/notify/NtfCaseLoaded.h"
#include "game/notify/NtfDataStorageRecordAdded.h"
#include "game/notify/NtfDataStorageRecordRemoved.h"
#include "game/notify/NtfDataStorageRecordUpdate.h"
#include "game/notify/NtfInitUserProfile.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "game/notify/NtfReadyChangeCase.h"
#include "game/notify/NtfRequestDeferredAssets.h"
#include "platform/core/Random.h"

namespace testsupport {

using namespace game;

void mapCaseModel(platform::mvc::Injector& in, double nowMs) {
    platform::core::Random random(3);
    DataTableType::setUp(nowMs, random);
    in.map<NtfDataStorageRecordAdded>().asSingleton();
    in.map<NtfDataStorageRecordRemoved>().asSingleton();
    in.map<NtfDataStorageRecordUpdate>().asSingleton();
    in.map<DataStorage>().toSingleton<WebDataStorage>();
    // The storage is fetched here because `register_` has to be called on a live object, and the
    // three record notifications are mapped before that. The static cast holds only while the
    // mapping above names WebDataStorage; change both together.
    std::static_pointer_cast<WebDataStorage>(in.getInstance<DataStorage>())->register_();
    in.map<NtfInitUserProfile>().asSingleton();
    in.map<NtfReadyChangeCase>().asSingleton();
    in.map<NtfCaseLoaded>().asSingleton();
    in.map<NtfCaseCompleted>().asSingleton();
    in.map<NtfRequestDeferredAssets>().asSingleton();
    in.map<NtfQuestTaskRequest>().asSingleton();
    in.map<NtfLocationRequest>().asSingleton();
    in.map<NtfPlayRoomProfileRequest>().asSingleton();
    in.map<CasesList>().asSingleton();
    in.map<CommonAssets>().asSingleton();
}

}  // namespace testsupport
