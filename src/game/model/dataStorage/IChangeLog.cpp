/*
 * Keeps one process-wide pointer, null until installed and not owned here.
 */
#include "game/model/dataStorage/IChangeLog.h"

namespace game {

namespace {
IChangeLog* g_log = nullptr;
}

IChangeLog* IChangeLog::current() {
    return g_log;
}

void IChangeLog::install(IChangeLog* log) {
    g_log = log;
}

}  // namespace game
