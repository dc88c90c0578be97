#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/model/assets/download/AssetUrl.h"
#include "game/model/assets/download/ResourceType.h"
#include "game/model/assets/download/task/AssetData.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

// One load of one file. It does nothing before `register_()`, which starts it (the
// loader injects it first); it then completes exactly once, never inside `register_()`,
// with its data or, after a failure, with none. There is no cancel: a started task
// runs to its end. `remove()` releases it.
class AssetTask : public IActor, public std::enable_shared_from_this<AssetTask> {
public:
    // The first line of a task's failure report.
    static inline const std::string TASK_ERROR = "Ошибка выполнения задачи";
    using ProgressSignal = platform::mvc::Signal<AssetTask&, double>;
    using CompleteSignal = platform::mvc::Signal<AssetTask&>;

    AssetTask(AssetUrl url, const ResourceType& type, bool inBackground)
        : _url(std::move(url)), _type(&type), _inBackground(inBackground) {}
    ~AssetTask() override = default;
    AssetTask(const AssetTask&) = delete;
    AssetTask& operator=(const AssetTask&) = delete;

    // The loader's injection pass; a kind that needs services fills them here.
    virtual void inject(platform::mvc::Injector&) {}
    void remove() override {}

    const ResourceType& type() const { return *_type; }
    const AssetUrl& url() const { return _url; }
    // The fraction done, from 0.
    double progress() const { return _progress; }
    // The result, readable when completion fires.
    const AssetData& dynamicData() const { return _data; }
    bool isLoadingInBackground() const { return _inBackground; }
    bool completed() const { return _completed; }

    ProgressSignal& progressSignal() { return _progressSignal; }
    CompleteSignal& completeSignal() { return _completeSignal; }

    // An address as reports show it: a web address without its query.
    static std::string shownAddress(std::string_view address);

protected:
    void setProgress(double progress) { _progress = progress; }
    void reportProgress(double progress);
    // The fraction of a read or write: loaded ÷ total, 1 for an empty file.
    static double fraction(uint64_t loaded, uint64_t total) {
        return total == 0 ? 1.0 : static_cast<double>(loaded) / static_cast<double>(total);
    }
    void setData(AssetData data) { _data = std::move(data); }
    // Fires the completion once; later calls do nothing.
    void fireComplete();
    // A failure report: the first line, the address, then "Error" with the reason and
    // the stack trace.
    static std::string failureReport(std::string_view address, const std::string& reason,
                                     const std::string& stackTrace);

private:
    AssetUrl _url;
    const ResourceType* _type;
    bool _inBackground;
    double _progress = 0;
    AssetData _data;
    bool _completed = false;
    ProgressSignal _progressSignal;
    CompleteSignal _completeSignal;
};

}  // namespace game
