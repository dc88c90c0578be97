/*
 * Keeps one static pointer to the running root and answers the static calls through it. Without a
 * root the lookups return null, while the view port and the hard restart throw, having no empty
 * answer to give. The constructor sets the pointer and the destructor clears it.
 */
#include "game/model/NativeRoot.h"

#include "platform/core/Error.h"

namespace game {

// A throw here leaves the first root current, since the destructor doesn't run for an object whose
// constructor failed.
NativeRoot::NativeRoot() {
    if (_instance) throw platform::core::Error("GameRoot: the application has a root already");
    _instance = this;
}

NativeRoot::~NativeRoot() {
    _instance = nullptr;
}

const std::vector<uint8_t>* NativeRoot::getEmbededAsset(const std::string& name) {
    return _instance ? _instance->embededAsset(name) : nullptr;
}

platform::display::DisplayList* NativeRoot::displayList() {
    return _instance ? _instance->nativeStage().displayList() : nullptr;
}

platform::display::NativeOverlay* NativeRoot::viewRoot() {
    platform::display::DisplayList* list = displayList();
    return list ? &list->stage().nativeOverlay() : nullptr;
}

platform::display::Rect NativeRoot::viewPort() {
    if (!_instance) throw platform::core::Error("GameRoot: the application has not started");
    return _instance->computeViewPort();
}

void NativeRoot::applicationHardRestart() {
    if (!_instance) throw platform::core::Error("GameRoot: the application has not started");
    _instance->hardRestart();
}

}  // namespace game
