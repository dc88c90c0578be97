#pragma once

#include <memory>
#include <string>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/utils/trigger/Trigger.h"
#include "platform/mvc/Injector.h"

namespace game {

// A local file storage of a preloader: it takes the items that arrived and writes into
// the storage folder what it recognises. Its completion trigger turns true once it has
// finished, written or failed; `failed` then tells which (with the reason), so a pack
// whose files were not all written is not taken for stored.
class FilesLocalStorage {
public:
    virtual ~FilesLocalStorage() = default;
    virtual void inject(platform::mvc::Injector& in) = 0;
    virtual void store(const IResourceRefer::Items& dictionary) = 0;
    virtual const std::shared_ptr<Trigger>& completionTrigger() const = 0;
    virtual bool failed() const = 0;
    virtual const std::string& failure() const = 0;
};

}  // namespace game
