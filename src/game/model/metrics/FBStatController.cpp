#include "game/model/metrics/FBStatController.h"

#include "game/GlobalConst.h"

namespace game {

void FBStatController::init() {
    if (GlobalConst::IS_ANDROID() || GlobalConst::IS_IOS()) _sdk.init(APP_ID);
}

}  // namespace game
