#pragma once

#include <memory>

#include "platform/mvc/Injector.h"

namespace game {

// For a collaborator that not every context has: the field gets the mapped instance when
// the type is mapped, and stays empty otherwise.
template <class T>
void fillIfMapped(platform::mvc::Injector& in, std::shared_ptr<T>& field) {
    if (in.hasMapping<T>()) field = in.getInstance<T>();
}

}  // namespace game
