#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/model/assets/download/Assets.h"
#include "platform/core/Value.h"

namespace game {

// Loads one project file through the asset loader, with the files it includes (and
// theirs), and hands over the folded payload. A file that cannot be had gives an empty
// payload, and an included one contributes nothing; a file that is not JSON, has the
// wrong shape or includes itself fails the load with a message naming it.
//
// The loader is made with std::make_shared and used once. Dropping it (or calling `cancel`) ends its
// requests, and its `done` is then never called.
class ProjectFileLoader : public std::enable_shared_from_this<ProjectFileLoader> {
public:
    using Value = platform::core::Value;

    struct Result {
        Value payload;      // an object; empty on failure
        std::string error;  // empty on success
        bool ok() const { return error.empty(); }
    };
    using Done = std::function<void(const Result&)>;

    explicit ProjectFileLoader(std::shared_ptr<Assets> assets) : _assets(std::move(assets)) {}
    ~ProjectFileLoader();
    ProjectFileLoader(const ProjectFileLoader&) = delete;
    ProjectFileLoader& operator=(const ProjectFileLoader&) = delete;

    // Loads `address` ("common/_project.json", or a case's file, `caseFolder` being the
    // case's folder, which the templates of its includes know as `root`).
    void load(const std::string& address, const std::string& caseFolder, Done done);
    void cancel();

private:
    class Request;
    // A file's payload; none when the file cannot be had; or the failure.
    struct FileResult {
        std::optional<Value> payload;
        std::string error;
    };
    using FileDone = std::function<void(FileResult)>;

    void loadFile(const std::string& address, std::vector<std::string> chain, FileDone done);
    void received(const std::string& address, const std::vector<std::string>& chain, FileResult file,
                  const FileDone& done);
    void finished(const std::shared_ptr<Request>& request);

    std::shared_ptr<Assets> _assets;
    std::string _caseFolder;
    std::set<std::shared_ptr<Request>> _pending;
    bool _cancelled = false;
};

}  // namespace game
