#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/Assets.h"
#include "platform/mvc/Injector.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class Environment;

// The asset loader for files of the application and storage folders. Each request is
// read on a later turn of the loop; a request's address is expanded (AssetUrl) and taken
// as an "app:/" address or else under the environment's data root. A file that cannot
// be read completes without data and is logged, so one bad file never stops the others.
class AssetsImpl : public Assets, public std::enable_shared_from_this<AssetsImpl> {
public:
    void inject(platform::mvc::Injector& in);

    void registerRefer(const std::shared_ptr<IResourceRefer>& refer) override;
    void removeRefer(const std::shared_ptr<IResourceRefer>& refer) override;

private:
    std::string fullUrl(const std::string& url) const;
    bool isActive(const std::shared_ptr<IResourceRefer>& refer) const;
    static void load(ResourceItem& item);

    std::shared_ptr<Environment> _environment;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::vector<std::weak_ptr<IResourceRefer>> _activeRefers;
};

}  // namespace game
