#pragma once

#include <memory>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/model/assets/download/task/AssetTask.h"
#include "platform/runtime/AsyncFileWriter.h"
#include "platform/runtime/EventLoop.h"

namespace game {

// Writes its bytes to `url` inside the storage folder, creating the folders on the way.
// The data is its byte buffer, emptied once written (the bytes are freed at once, since
// a pack's files are written one after another); a failed write completes with none.
// A path that is not a plain relative path, or that leads out of the storage folder
// (links followed), is refused: one failure report, and the task completes with none.
class AssetTaskMobileStoreImpl : public AssetTask {
public:
    using Value = platform::core::Value;

    AssetTaskMobileStoreImpl(AssetUrl url, const ResourceType& type, bool inBackground, Value bytes)
        : AssetTask(std::move(url), type, inBackground), _bytes(std::move(bytes)) {}

    void inject(platform::mvc::Injector& in) override { in.fill(_loop, _reports); }
    void register_() override;
    void remove() override;

private:
    void finish(AssetData data);

    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<ErrorReportSender> _reports;
    Value _bytes;
    std::unique_ptr<platform::runtime::AsyncFileWriter> _writer;
    platform::runtime::EventLoop::Handle _refusal = 0;
};

}  // namespace game
