#include "game/model/assets/AssetTasksFabricMobileImpl.h"

#include <fstream>
#include <iterator>

#include "platform/runtime/ApplicationFolders.h"

namespace game {

namespace {

using platform::core::Value;

// Reads an "app:/" or "app-storage:/" file on the next turn.
class LocalFileTask final : public AssetLoadTask, public std::enable_shared_from_this<LocalFileTask> {
public:
    LocalFileTask(platform::runtime::EventLoop& loop, std::string url, bool background)
        : AssetLoadTask(std::move(url), background), _loop(loop) {}

    void start(Done done) override {
        _loop.callLater([self = shared_from_this(), done = std::move(done)] {
            std::string error;
            Value bytes = self->read(error);
            done(std::move(bytes), error);
        });
    }

private:
    Value read(std::string& error) const {
        const auto file = platform::runtime::ApplicationFolders::current().resolve(url());
        if (!file) {
            error = "cannot load " + url() + ": not a file of the application or storage folder";
            return Value();
        }
        std::ifstream in(*file, std::ios::binary);
        if (!in) {
            error = "cannot open " + file->string();
            return Value();
        }
        Value::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) {
            error = "cannot read " + file->string();
            return Value();
        }
        return Value::bytes(std::move(bytes));
    }

    platform::runtime::EventLoop& _loop;
};

}  // namespace

std::shared_ptr<AssetLoadTask> AssetTasksFabricMobileImpl::createTask(const std::string& url, const ResourceType&,
                                                                      bool loadInBackground) {
    return std::make_shared<LocalFileTask>(*_loop, url, loadInBackground);
}

}  // namespace game
