// The docking of a screen's HUD panels and the resize of the city map's screen.
// A docking pass places four panels (a top bar, a bottom bar, a navigation bar and a
// left cut) with their inner panels scaled: target under 5 us. A map resize lays the map
// screen out for another size (the bars docked again, the content root moved, the town
// content sized and scaled to the client rectangle): target under 50 us. Each step
// alternates two sizes, so that every step really changes the layout.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/model/screens/queue/ScreenQueueItemImpl.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/map/MapScreenView.h"
#include "game/view/screen/bounds/ScreenBounds.h"
#include "game/view/screen/bounds/ScreenSide.h"
#include "game/view/screen/bounds/ScreenSidePanel.h"
#include "game/view/screen/content/ScreenContent.h"
#include "game/view/utils/ScaleType.h"
#include "game/view/utils/ViewPortRoot.h"
#include "platform/display/Juggler.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace {

using game::ScreenScale;
using game::ScreenSide;
using platform::display::Rect;

// A HUD bar: its bounds in design units and a main panel of that size.
class Bar final : public platform::display::Sprite, public game::ScreenSidePanel {
public:
    Bar(const ScreenSide& side, Rect bounds) : _side(&side), _bounds(bounds) {
        _root = addChild(std::make_shared<platform::display::Quad>(bounds.width, bounds.height));
    }
    Rect fakeBounds() const override { return _bounds; }
    ChangeSignal& changeSignal() override { return _changed; }
    platform::display::DisplayObject& displayObject() override { return *this; }
    platform::display::DisplayObject* rootDisplayObject() override { return _root.get(); }
    const ScreenSide& side() const override { return *_side; }

private:
    const ScreenSide* _side;
    Rect _bounds;
    std::shared_ptr<platform::display::Quad> _root;
    ChangeSignal _changed;
};

const ScreenScale DESIGN(1334, 750, 1334, 750);
const ScreenScale WIDE(1334, 750, 2340, 1080);

void BM_DockingPassOfFourPanels(benchmark::State& state) {
    auto ui = std::make_shared<platform::display::Sprite>();
    game::ScreenBounds bounds(1334, 750, ui);
    bounds.resizeScreen(1334, 750, DESIGN);
    bounds.addBoundObject(std::make_shared<Bar>(ScreenSide::BOTTOM, Rect{0, -10, 1334, 120}));
    bounds.addBoundObject(std::make_shared<Bar>(ScreenSide::TOP_SAVE_PROP, Rect{0, 0, 1334, 90}));
    bounds.addBoundObject(std::make_shared<Bar>(ScreenSide::BOTTOM_SAVE_PROP, Rect{300, 0, 700, 150}));
    bounds.addBoundObject(std::make_shared<Bar>(ScreenSide::LEFT_CUT, Rect{0, 0, 80, 500}));
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        if (wide)
            bounds.resizeScreen(2340, 1080, WIDE);
        else
            bounds.resizeScreen(1334, 750, DESIGN);
        benchmark::DoNotOptimize(bounds.clientWidth());
    }
}
BENCHMARK(BM_DockingPassOfFourPanels);

void BM_MapScreenResize(benchmark::State& state) {
    game::test::ViewPortRoot root{1334, 750};
    platform::display::Juggler juggler;
    game::TweenAnimationUtils::useJuggler(&juggler);
    {
        auto map = std::make_shared<game::MapScreenView>(
            std::make_shared<game::ScreenQueueItemImpl>(game::LocationType::MAP, game::ScreenData()));
        map->resizeScreen(1334, 750, DESIGN);
        map->addControlMenu(std::make_shared<Bar>(ScreenSide::BOTTOM, Rect{0, -10, 1334, 120}));
        map->addControlMenu(std::make_shared<Bar>(ScreenSide::TOP_SAVE_PROP, Rect{0, 0, 1334, 90}));
        map->addControlMenu(std::make_shared<Bar>(ScreenSide::BOTTOM_SAVE_PROP, Rect{300, 0, 700, 150}));
        auto town = std::make_shared<game::ScreenContent>();
        town->setScaleType(game::ScaleType::MAX_BY_SCREEN);
        map->addContent(town);
        auto picture = std::make_shared<platform::display::Sprite>();
        for (int i = 0; i < 40; ++i) {
            auto place = picture->addChild(std::make_shared<platform::display::Quad>(60, 40));
            place->setPosition(static_cast<float>(i % 8) * 250, static_cast<float>(i / 8) * 200);
        }
        town->addClip(picture);
        bool wide = false;
        for (auto _ : state) {
            wide = !wide;
            if (wide)
                map->resizeScreen(2340, 1080, WIDE);
            else
                map->resizeScreen(1334, 750, DESIGN);
            // As on a real resize, the content takes the new client size.
            town->dispatchEventWith(platform::display::Event::CHANGE);
            benchmark::DoNotOptimize(town->content()->scaleX());
        }
        map->disposeScreen();
    }
    game::TweenAnimationUtils::useJuggler(nullptr);
}
BENCHMARK(BM_MapScreenResize);

}  // namespace

BENCHMARK_MAIN();
