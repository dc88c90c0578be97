#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/model/assets/download/Assets.h"
#include "platform/core/Value.h"

namespace game {

class RequestJsonResourceItem;

// Loads one project file through the asset loader as a JSON request, which merges the
// files it includes (and theirs) into it, and hands over the merged payload. A file that
// cannot be had gives an empty payload; a file that is not JSON, has no "data" object or
// includes itself, directly or not, fails the load with a message naming it.
//
// The loader is made with std::make_shared and used once. Dropping it (or calling `cancel`) ends its
// request, and its `done` is then never called.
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

    // Loads `address` ("common/_project.json", or a case's file).
    void load(const std::string& address, Done done);
    // What a completed JSON request of a project file gives: its merged payload as the
    // caller's own (what the item or anyone else still holds is copied), or the item's
    // failure. No item (the file was not asked for) gives an empty payload.
    static Result resultOf(const RequestJsonResourceItem* item);
    void cancel();

private:
    class Request;

    // The answer for the item, with `data` its payload held apart from it.
    static Result resultOf(const RequestJsonResourceItem* item, Value data);
    void arrived(std::shared_ptr<const RequestJsonResourceItem> item);

    std::shared_ptr<Assets> _assets;
    std::shared_ptr<Request> _request;
    Done _done;
};

}  // namespace game
