/*
 * Reads the optional "next" message id once, when the answer is built.
 */
#include "game/asset/common/phoneDialogs/AnswerAsset.h"

namespace game {

AnswerAsset::AnswerAsset(std::shared_ptr<AssetEnvironment> env, Value source)
    : AssetItem(std::move(env), std::move(source)), _next(getFirst("next")) {}

}  // namespace game
