#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/model/preloader/FilesLocalStorage.h"

namespace game {

class Assets;

// Writes the XML documents that arrived (request items) into the storage folder under
// their own paths, replacing what is there: the pack list "assetsLib.xml" is written
// this way. Other items are ignored. A failed write is not seen: the list is written
// after the check has ended, and an older list only makes the next start fetch again.
class XMLLocalStorage : public FilesLocalStorage,
                        public IResourceRefer,
                        public std::enable_shared_from_this<XMLLocalStorage> {
public:
    void inject(platform::mvc::Injector& in) override;
    void store(const IResourceRefer::Items& dictionary) override;
    const std::shared_ptr<Trigger>& completionTrigger() const override { return _completionTrigger; }
    bool failed() const override { return false; }
    const std::string& failure() const override { return _failure; }

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

private:
    std::shared_ptr<Assets> _assets;
    std::map<std::string, std::string> _documents;
    std::string _failure;
    std::shared_ptr<Trigger> _completionTrigger = std::make_shared<Trigger>();
};

}  // namespace game
