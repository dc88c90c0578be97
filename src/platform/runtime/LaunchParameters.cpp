/*
 * Keeps one table for the whole process, created at first use; `set` replaces its contents, which
 * references from `get` then show.
 */
#include "platform/runtime/LaunchParameters.h"

namespace platform::runtime {

namespace {

LaunchParameters::Table& table() {
    static LaunchParameters::Table parameters;
    return parameters;
}

}  // namespace

void LaunchParameters::set(Table parameters) {
    table() = std::move(parameters);
}

const LaunchParameters::Table& LaunchParameters::get() {
    return table();
}

}  // namespace platform::runtime
