#include "game/asset/common/project/ProjectFileLoader.h"

#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "platform/core/Error.h"

namespace game {

using platform::core::Value;

// The file asked of the asset loader under the alias "project".
class ProjectFileLoader::Request : public IResourceRefer {
public:
    using Arrived = std::function<void(std::shared_ptr<const RequestJsonResourceItem>)>;

    Request(std::string address, Arrived arrived)
        : _address(std::move(address)), _arrived(std::move(arrived)) {}

    void resourceList(std::vector<ResourceParam>& list) override {
        list.emplace_back(_address, ResourceType::REQUEST_JSON, "project");
    }
    void resourcesComplete(const Items& dictionary) override {
        const auto it = dictionary.find("project");
        // Moved out first: the handler lets go of this request.
        const Arrived arrived = std::move(_arrived);
        if (!arrived) return;
        arrived(it == dictionary.end()
                    ? nullptr
                    : std::dynamic_pointer_cast<const RequestJsonResourceItem>(it->second));
    }

private:
    std::string _address;
    Arrived _arrived;
};

ProjectFileLoader::~ProjectFileLoader() {
    cancel();
}

void ProjectFileLoader::cancel() {
    if (const auto request = std::move(_request)) _assets->removeRefer(request);
}

void ProjectFileLoader::load(const std::string& address, Done done) {
    if (weak_from_this().expired())
        throw platform::core::Error("ProjectFileLoader must be held by a shared pointer");
    _done = std::move(done);
    const std::weak_ptr<ProjectFileLoader> weak = weak_from_this();
    _request =
        std::make_shared<Request>(address, [weak](std::shared_ptr<const RequestJsonResourceItem> item) {
            if (const auto self = weak.lock()) self->arrived(std::move(item));
        });
    _assets->registerRefer(_request);
}

ProjectFileLoader::Result ProjectFileLoader::resultOf(const RequestJsonResourceItem* item) {
    return resultOf(item, item ? item->responce().get("data") : Value());
}

ProjectFileLoader::Result ProjectFileLoader::resultOf(const RequestJsonResourceItem* item, Value data) {
    Result result{Value::object(), ""};
    if (item && item->hasError()) {
        result.error = "Project file " + item->error();
    } else if (data.isObject()) {
        // The item is shared with whoever else loads the file: what it or anyone else
        // still holds is copied.
        result.payload = std::move(data).exclusive();
    }
    return result;
}

void ProjectFileLoader::arrived(std::shared_ptr<const RequestJsonResourceItem> item) {
    if (!_request) return;
    Value data = item ? item->responce().get("data") : Value();
    // Let go before the payload is taken: the item goes with its last refer, its includes
    // with it, and what they held then needs no copy.
    cancel();
    const Result result = resultOf(item.get(), std::move(data));
    const Done done = std::move(_done);
    done(result);
}

}  // namespace game
