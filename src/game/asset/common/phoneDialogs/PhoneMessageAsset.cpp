#include "game/asset/common/phoneDialogs/PhoneMessageAsset.h"

namespace game {

PhoneMessageAsset::PhoneMessageAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                     const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs) {
    // Answers are read one by one from a list, so two may share an id; a single answer
    // object is not a list and offers nothing.
    const Value answers = this->source().get("answer");
    if (!answers.isList()) return;
    for (const Value& answer : answers.asList())
        _answers.push_back(std::make_shared<AnswerAsset>(this->env(), answer));
}

}  // namespace game
