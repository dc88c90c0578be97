#pragma once

#include <memory>

#include "platform/mvc/IView.h"
#include "platform/mvc/IViewTree.h"

namespace platform::mvc {

// The view a context belongs to, and the display list it lives in. The context maps it
// as a value, so configurations can reach the root of their display list.
struct ContextView {
    IViewTree& tree;
    std::shared_ptr<IView> view;
};

}  // namespace platform::mvc
