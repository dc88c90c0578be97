/*
 * Swaps the process-wide state for one run's own and puts the earlier state back at the end. Each
 * swap goes through install, which does the step and keeps its undoing; uninstall works through
 * these from the last to the first. The destructor and a failed constructor share that path.
 */
#include "game/application/RunScope.h"

#include <exception>

#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/model/text/Formatter.h"
#include "game/view/FaderEffector.h"
#include "game/view/hint/HinterView.h"
#include "platform/core/Log.h"
#include "platform/runtime/RuntimeInfo.h"

namespace game {

using platform::runtime::ApplicationFolders;
using platform::runtime::LaunchParameters;
using platform::runtime::LocalStoreRegistry;
using platform::runtime::RuntimeInfo;

// The formatter keeps the clock's address, so the clock must outlive this scope.
RunScope::RunScope(Settings settings, const platform::core::Clock& clock) {
    try {
        const ApplicationFolders previousFolders = ApplicationFolders::current();
        install(
            [&] {
                ApplicationFolders::install(ApplicationFolders(settings.application, settings.storage));
                ApplicationFolders::current().createStorage();
            },
            [previousFolders] { ApplicationFolders::install(previousFolders); });

        // The old value is captured while the arguments are built, before install runs the step
        // that replaces it.
        install([&] { LaunchParameters::set(std::move(settings.parameters)); },
                [previous = LaunchParameters::get()] { LaunchParameters::set(previous); });

        install([&] { ServerSettings::install(std::move(settings.servers)); },
                [previous = ServerSettings::current()] { ServerSettings::install(previous); });

        LocalStoreRegistry* previousStores =
            LocalStoreRegistry::hasCurrent() ? &LocalStoreRegistry::current() : nullptr;
        install(
            [&] {
                _stores = std::make_unique<LocalStoreRegistry>(settings.storage, clock);
                LocalStoreRegistry::install(_stores.get());
            },
            [this, previousStores] {
                // Undone in reverse order, the stores close while the run's folders are still
                // installed.
                _stores.reset();  // flushes every store it opened
                LocalStoreRegistry::install(previousStores);
            });

        if (settings.language)
            install(
                [&] {
                    RuntimeInfo::instance().setLanguage(RuntimeInfo::languageFromLocale(*settings.language));
                },
                [previous = RuntimeInfo::instance().language()] {
                    RuntimeInfo::instance().setLanguage(previous);
                });

        install([&] { Formatter::setClock(&clock); },
                [previous = Formatter::clock()] { Formatter::setClock(previous); });

        install(
            [this] {
                _sounds = std::make_unique<AudioAsset::Store>();
                AudioAsset::installStore(_sounds.get());
            },
            [this, previous = AudioAsset::installedStore()] {
                // The pointer is put back before the store is destroyed, so the installed pointer
                // never refers to a dead store.
                AudioAsset::installStore(previous);
                _sounds.reset();
            });

        // The class state a start of the server client leaves behind (the player's
        // readiness and its listeners, the session's request numbering).
        const auto freshServerClient = [] {
            ServerAPI::resetClassState();
            RequestBuilder::resetClassState();
        };
        // There is no earlier value to keep here: the same reset serves as step and undoing, so
        // the run starts and ends with fresh state.
        install(freshServerClient, freshServerClient);

        // The fader's trigger, signals and splash flags, with their listeners.
        install([] { FaderEffector::resetClassState(); }, [] { FaderEffector::resetClassState(); });
        // The hint bubbles' signal, with the open bubbles' listeners.
        install([] { HinterView::resetClassState(); }, [] { HinterView::resetClassState(); });
    } catch (...) {
        // A constructor that throws gets no destructor call, so the finished steps are undone
        // here.
        uninstall();
        throw;
    }
}

RunScope::~RunScope() {
    uninstall();
}

// The step runs at once and may refer to the constructor's locals; the undoing runs later and must
// own what it captures.
void RunScope::install(const std::function<void()>& step, std::function<void()> undo) {
    step();
    _undo.push_back(std::move(undo));
}

void RunScope::uninstall() noexcept {
    // Each undoing runs, even when one before it fails.
    while (!_undo.empty()) {
        // Taken off the list before it runs, so a failing undoing is not tried again and the loop
        // ends.
        const std::function<void()> undo = std::move(_undo.back());
        _undo.pop_back();
        try {
            undo();
        } catch (const std::exception& e) {
            platform::core::Log::error(std::string("RunScope: the run's state was not put back: ") +
                                       e.what());
        }
    }
}

}  // namespace game
