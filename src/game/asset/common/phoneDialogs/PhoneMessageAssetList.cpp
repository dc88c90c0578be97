/*
 * Stores messages read from "phoneMessage" and follows an answer's next id to the message it
 * names.
 */
#include "game/asset/common/phoneDialogs/PhoneMessageAssetList.h"

namespace game {

PhoneMessageAssetList::PhoneMessageAssetList(const std::shared_ptr<AssetEnvironment>& env,
                                             const Value& source)
    : AssetStorage(env, source, "phoneMessage", kind<PhoneMessageAsset>()) {}

std::shared_ptr<PhoneMessageAsset> PhoneMessageAssetList::nextMessage(const AnswerAsset& answer) const {
    // This test must precede the dereference below, since an empty optional holds no id.
    if (!answer.next()) return nullptr;
    return getAs<PhoneMessageAsset>(*answer.next());
}

}  // namespace game
