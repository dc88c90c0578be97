#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/model/assets/download/ResourceItem.h"

namespace game {

class Assets;
class AssetEnvironmentRoot;

// An XML resource. The document is parsed as a plain document: one with a document type
// declaration (and so with entities of its own) or nested deeper than MAX_DEPTH elements
// is refused. The item then asks the loader for its include files, one for each "include"
// child of the root, whose text is a template over `root`; every child node of an
// include's root is appended to this root, in the order of the "include" elements (which
// stay in the document), and the item completes with the merged document as its text.
// A document without includes completes in the call that delivered its data.
//
// A file that cannot be had gives an empty document without error; a body that is not
// a plain, well-formed document completes with the reason as its error, and an include
// that fails adds nothing. An include that leaves the data root is not loaded and is
// reported; a file that would include itself, directly or not, completes with the error.
class RequestResourceItem : public ResourceItem, public IResourceRefer {
public:
    static constexpr int MAX_DEPTH = 64;

    using ResourceItem::ResourceItem;

    void inject(platform::mvc::Injector& in) override;

    // The document with the contents of its include files appended.
    const pugi::xml_document& responce() const { return _responce; }

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    // The full addresses of a chain of files that would wait for themselves, of which
    // this file is one; none unless it failed for that.
    const std::vector<std::string>& includeCycle() const { return _cycle; }

    // Parses `body` into `document` as a plain document (an empty body gives an empty
    // document); fails with a core::Error naming `sourceName` and saying why.
    static void parse(pugi::xml_document& document, const Value::Bytes& body, const std::string& sourceName);

protected:
    void taskCompleted(const AssetData& data) override;
    void dispose() override;

private:
    // The include addresses of the document, each checked; the refused are reported.
    // False when one would make this file wait for itself.
    bool collectIncludes();
    std::shared_ptr<IResourceRefer> asRefer();

    std::weak_ptr<Assets> _assets;
    std::shared_ptr<AssetEnvironmentRoot> _assetEnvironmentRoot;
    std::shared_ptr<Environment> _env;
    std::shared_ptr<ErrorReportSender> _errors;
    pugi::xml_document _responce;
    std::vector<std::string> _includes;
    std::vector<std::string> _cycle;
};

}  // namespace game
