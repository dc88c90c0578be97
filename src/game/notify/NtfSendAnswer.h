#pragma once

#include <memory>

#include "game/notify/Ntf.h"

namespace game {

class AnswerAsset;

// An answer was chosen in a phone chat.
class NtfSendAnswer final : public Ntf<NtfSendAnswer, std::shared_ptr<AnswerAsset>> {};

}  // namespace game
