/*
 * Unmapping marks each trigger dead, so a dispatch under way stops before its next command.
 */
#include "platform/mvc/CommandMap.h"

namespace platform::mvc {

void CommandMap::unmapAll() {
    for (auto& [type, trigger] : _triggers) {
        trigger->alive = false;
        trigger->connection.reset();
    }
    _triggers.clear();
}

}  // namespace platform::mvc
