#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/assets/download/ResourceItem.h"

namespace game {

class Assets;
class AssetEnvironmentRoot;

// A JSON resource: one object whose "data" object is the payload. When "data" has an
// "include" (any value that counts as true, an empty list too), the item asks the
// loader for the files it names (templates over `root`, without ".json"), removes
// "include" and merges their payloads into its own, in the order named: a list under a
// key both hold is appended to this file's, any other value replaces this file's whole.
// Keys outside "data" in included files are ignored.
//
// A file that cannot be had gives {"data": {}} without error; a body that is not JSON,
// or has no "data" object, or an "include" that is not a list of names, gives the same
// envelope and completes with the reason as its error; an include that fails adds
// nothing. An include that leaves the data root is not loaded and is reported; a file
// that would include itself, directly or not, completes with the error.
class RequestJsonResourceItem : public ResourceItem, public IResourceRefer {
public:
    using ResourceItem::ResourceItem;

    void inject(platform::mvc::Injector& in) override;

    // The parsed object; after completion its "data" holds the merged payload.
    const platform::core::Value& responce() const { return _responce; }

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    // The full addresses of a chain of files that would wait for themselves, of which
    // this file is one; none unless it failed for that.
    const std::vector<std::string>& includeCycle() const { return _cycle; }

    // Merges an included payload into `data` as the item does: new lists for appended
    // ones, so neither file's lists change. "include" is never taken over.
    static void merge(platform::core::Value& data, const platform::core::Value& included);

protected:
    void taskCompleted(const AssetData& data) override;
    void dispose() override;

private:
    void fail(const std::string& reason);
    // The include addresses, each checked; the refused are reported. False once the
    // item has completed with an error.
    bool collectIncludes(const Value& include);
    std::shared_ptr<IResourceRefer> asRefer();

    std::weak_ptr<Assets> _assets;
    std::shared_ptr<AssetEnvironmentRoot> _assetEnvironmentRoot;
    std::shared_ptr<Environment> _env;
    std::shared_ptr<ErrorReportSender> _errors;
    platform::core::Value _responce;
    std::vector<std::string> _includes;
    std::vector<std::string> _cycle;
};

}  // namespace game
