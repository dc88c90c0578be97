#include "game/asset/common/project/ProjectFileLoader.h"

#include <algorithm>
#include <exception>

#include "game/asset/common/project/ProjectFile.h"
#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "platform/core/Error.h"

namespace game {

using platform::core::Value;

// One file asked of the asset loader under the alias "project".
class ProjectFileLoader::Request : public IResourceRefer {
public:
    using Arrived = std::function<void(const RequestJsonResourceItem*)>;

    explicit Request(std::string address) : _address(std::move(address)) {}
    void onArrived(Arrived arrived) { _arrived = std::move(arrived); }

    void resourceList(std::vector<ResourceParam>& list) override {
        list.emplace_back(_address, ResourceType::REQUEST_JSON, "project");
    }
    void resourcesComplete(const Items& dictionary) override {
        const auto it = dictionary.find("project");
        // Moved out first: the handler lets go of this request.
        const Arrived arrived = std::move(_arrived);
        if (!arrived) return;
        arrived(it == dictionary.end() ? nullptr
                                       : dynamic_cast<const RequestJsonResourceItem*>(it->second.get()));
    }

private:
    std::string _address;
    Arrived _arrived;
};

ProjectFileLoader::~ProjectFileLoader() {
    cancel();
}

void ProjectFileLoader::cancel() {
    _cancelled = true;
    const auto pending = std::move(_pending);
    _pending.clear();
    for (const auto& request : pending) _assets->removeRefer(request);
}

void ProjectFileLoader::load(const std::string& address, const std::string& caseFolder, Done done) {
    if (weak_from_this().expired())
        throw platform::core::Error("ProjectFileLoader must be held by a shared pointer");
    _caseFolder = caseFolder;
    loadFile(address, {}, [done = std::move(done)](FileResult file) {
        if (!file.error.empty()) return done({Value::object(), file.error});
        done({file.payload.value_or(Value::object()), ""});
    });
}

void ProjectFileLoader::finished(const std::shared_ptr<Request>& request) {
    if (_pending.erase(request) != 0) _assets->removeRefer(request);
}

void ProjectFileLoader::loadFile(const std::string& address, std::vector<std::string> chain, FileDone done) {
    chain.push_back(address);
    const auto request = std::make_shared<Request>(address);
    const std::weak_ptr<ProjectFileLoader> weak = weak_from_this();
    const std::weak_ptr<Request> weakRequest = request;
    request->onArrived([weak, weakRequest, address, chain, done](const RequestJsonResourceItem* item) {
        const auto self = weak.lock();
        if (!self || self->_cancelled) return;
        FileResult file;
        if (!item || !item->dynamicData().isBytes()) {
            // Not to be had: the load completed without data.
        } else if (item->hasError()) {
            file.error = "Project file " + address + " is not valid JSON: " + item->error();
        } else {
            try {
                file.payload = ProjectFile::payloadOf(item->responce(), address);
            } catch (const platform::core::Error& e) {
                file.error = e.message();
            }
        }
        // Let go only once read: the item goes with its last refer, and its bytes with it.
        self->finished(weakRequest.lock());
        self->received(address, chain, std::move(file), done);
    });
    _pending.insert(request);
    _assets->registerRefer(request);
}

void ProjectFileLoader::received(const std::string& address, const std::vector<std::string>& chain,
                                 FileResult file, const FileDone& done) {
    if (!file.error.empty() || !file.payload) return done(std::move(file));

    std::vector<std::string> includes;
    try {
        includes =
            ProjectFile::includeAddresses(*file.payload, ProjectFile::rootOf(address, _caseFolder), address);
    } catch (const platform::core::Error& e) {
        return done({std::nullopt, e.message()});
    }
    for (const auto& include : includes)
        if (std::find(chain.begin(), chain.end(), include) != chain.end())
            return done(
                {std::nullopt, "Project file " + address + " includes " + include + ", which includes it"});
    if (includes.empty()) return done({ProjectFile::fold(*file.payload, {}), ""});

    // Every include is asked for at once; they are folded in the order they are named.
    struct Fold {
        Value payload;
        std::vector<std::optional<Value>> included;
        std::string error;
        size_t waiting;
    };
    auto fold = std::make_shared<Fold>(
        Fold{*file.payload, std::vector<std::optional<Value>>(includes.size()), "", includes.size()});
    for (size_t i = 0; i < includes.size(); ++i) {
        loadFile(includes[i], chain, [fold, i, done](FileResult part) {
            if (!part.error.empty() && fold->error.empty()) fold->error = std::move(part.error);
            fold->included[i] = std::move(part.payload);
            if (--fold->waiting != 0) return;
            if (!fold->error.empty()) return done({std::nullopt, fold->error});
            std::vector<Value> had;
            for (const auto& included : fold->included)
                if (included) had.push_back(*included);
            done({ProjectFile::fold(fold->payload, had), ""});
        });
    }
}

}  // namespace game
