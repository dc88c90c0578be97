#include "game/model/room/AnomalyStack.h"

namespace game {

const AnomalyStack AnomalyStack::GARGULY{"garguly"};
const AnomalyStack AnomalyStack::CLOUDS{"clouds"};
const AnomalyStack AnomalyStack::FLIP{"flip"};
const AnomalyStack AnomalyStack::FROST{"frost"};
const AnomalyStack AnomalyStack::RACE_TIME{"race_time"};

}  // namespace game
