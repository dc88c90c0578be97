#pragma once

#include <memory>
#include <string>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/model/assets/download/task/AssetTask.h"
#include "platform/core/Clock.h"
#include "platform/native/ZipDownloader.h"

namespace game {

// Has the native zip downloader fetch a pack from the asset server and unpack it into
// the storage folder, under the pack's id: its address without the first ".zip"
// ("case_1.zip" is case_1, "common/x1/a.zip" is common/x1/a). The data is always none;
// `result` tells success. Progress is the downloader's level. A failed download clears
// the pack's id, sends one failure report and completes with `result` false.
class AssetTaskNativeWebImpl : public AssetTask {
public:
    using AssetTask::AssetTask;

    void inject(platform::mvc::Injector& in) override { in.fill(_downloader, _clock, _reports); }
    void register_() override;

    bool result() const { return _result; }
    std::string id() const;

private:
    void finish(bool success);

    std::shared_ptr<platform::native::ZipDownloader> _downloader;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<ErrorReportSender> _reports;
    bool _result = false;
};

}  // namespace game
