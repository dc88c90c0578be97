#include "game/model/assets/download/AssetsImpl.h"

#include <exception>
#include <fstream>
#include <iterator>

#include "game/model/Environment.h"
#include "game/model/assets/download/AssetUrl.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/utils/async/ParallelWorker.h"
#include "platform/core/Log.h"
#include "platform/runtime/ApplicationFolders.h"

namespace game {

using platform::core::Value;

void AssetsImpl::inject(platform::mvc::Injector& in) {
    in.fill(_environment, _loop);
}

std::string AssetsImpl::fullUrl(const std::string& url) const {
    return AssetUrl(_environment->proxy(), _environment->data_root(), url).fullUrl();
}

bool AssetsImpl::isActive(const std::shared_ptr<IResourceRefer>& refer) const {
    for (const auto& active : _activeRefers)
        if (active.lock() == refer) return true;
    return false;
}

void AssetsImpl::load(ResourceItem& item) {
    const auto file = platform::runtime::ApplicationFolders::current().resolve(item.fullUrl());
    if (!file) {
        item.complete(Value(),
                      "cannot load " + item.fullUrl() + ": not a file of the application or storage folder");
    } else if (std::ifstream in{*file, std::ios::binary}) {
        Value::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad())
            item.complete(Value(), "cannot read " + file->string());
        else
            item.complete(Value::bytes(std::move(bytes)), "");
    } else {
        item.complete(Value(), "cannot open " + file->string());
    }
    if (item.hasError()) platform::core::Log::warning("assets: " + item.error());
}

void AssetsImpl::registerRefer(const std::shared_ptr<IResourceRefer>& refer) {
    _activeRefers.push_back(refer);
    std::vector<ResourceParam> requests;
    refer->resourceList(requests);

    auto result = std::make_shared<IResourceRefer::Items>();
    std::weak_ptr<AssetsImpl> self = weak_from_this();
    std::weak_ptr<IResourceRefer> weakRefer = refer;
    ParallelWorker worker([self, weakRefer, result] {
        const auto loader = self.lock();
        const auto consumer = weakRefer.lock();
        if (!loader || !consumer || !loader->isActive(consumer)) return;
        try {
            consumer->resourcesComplete(*result);
        } catch (const std::exception& e) {
            platform::core::Log::error(std::string("assets: a consumer failed with its resources: ") +
                                       e.what());
        }
    });
    for (const auto& request : requests) {
        std::shared_ptr<ResourceItem> item;
        if (&request.type() == &ResourceType::REQUEST_JSON)
            item = std::make_shared<RequestJsonResourceItem>(fullUrl(request.url()), request.type());
        else
            item = std::make_shared<ResourceItem>(fullUrl(request.url()), request.type());
        (*result)[request.alias().value_or(request.url())] = item;
        auto task = worker.getTask();
        _loop->setTimeout(
            [item, task] {
                load(*item);
                task->complete();
            },
            0);
    }
    worker.start();
}

void AssetsImpl::removeRefer(const std::shared_ptr<IResourceRefer>& refer) {
    for (auto it = _activeRefers.begin(); it != _activeRefers.end(); ++it)
        if (it->lock() == refer) {
            _activeRefers.erase(it);
            return;
        }
}

}  // namespace game
