/*
 * Keeps a trigger and splits its target into location parts.
 */
#include "game/model/interviews/EventParams.h"

#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"

namespace game {

EventParams::EventParams(const EventType& event, const EventStatus& status,
                         std::optional<std::string> targetID)
    : _event(&event), _status(&status), _targetID(std::move(targetID)) {
    if (!_targetID || _targetID->empty()) return;
    std::string::size_type from = 0;
    for (;;) {
        const auto at = _targetID->find(':', from);
        // For "q1:t2" this adds "q1" and then "t2"; at the last part, npos - from reaches past the
        // end and substr stops there. "a::b" gives an empty middle part.
        _location.push_back(_targetID->substr(from, at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
}

}  // namespace game
