// The phone chat's two costs: laying one bubble's text out when it needs three lines at
// 800 units (the 4-unit narrowing re-lays the text once a step), and a frame of a running
// chat, twenty laid-out bubbles and the typing line whose dots change, drawn headless on
// the design screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/view/smartphone/SmartphoneMessageSlotMediator.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/LinearLayout.h"
#include "platform/display/DisplayList.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/render/HeadlessSurface.h"

namespace {

using platform::display::TextField;
using platform::display::TextFieldAutoSize;

const std::string LONG_TEXT =
    "Then let's ask her about that night. She left the lighthouse before the storm, I'm sure of it now, "
    "and the keeper's log says the lamp went dark an hour before anyone saw her on the pier road.";

std::shared_ptr<TextField> bubbleText(const std::string& text) {
    platform::display::TextFormat format;
    format.size = 24;
    auto field = std::make_shared<TextField>(100, 30, "", format);
    field->setAutoSize(TextFieldAutoSize::BothDirections);
    field->setText(text);
    return field;
}

void BM_BubbleLayout(benchmark::State& state) {
    for (auto _ : state) {
        const auto field = bubbleText(LONG_TEXT);
        game::SmartphoneMessageSlotMediator::fitText(*field);
        benchmark::DoNotOptimize(field->height());
    }
}
BENCHMARK(BM_BubbleLayout)->Unit(benchmark::kMillisecond);

void BM_ChatFrame(benchmark::State& state) {
    platform::render::HeadlessSurface surface(1334, 750);
    platform::display::DisplayList display(1334, 750);
    auto layout = std::make_shared<platform::controls::VerticalLayout>();
    layout->setGap(8);
    auto list = std::make_shared<platform::controls::LayoutGroup>(layout);
    display.stage().addChild(list);
    for (int i = 0; i < 20; ++i) {
        auto bubble = std::make_shared<platform::display::Sprite>();
        const auto text =
            bubbleText(i % 3 == 0 ? LONG_TEXT : "On my way, the pier is ten minutes from here.");
        game::SmartphoneMessageSlotMediator::fitText(*text);
        bubble->addChild(std::make_shared<platform::display::Quad>(text->width() + 30, text->height() + 28,
                                                                   i % 2 ? 0xcdeec0 : 0xffffff));
        text->setX(10);
        text->setY(10);
        bubble->addChild(text);
        list->addChild(bubble);
    }
    const auto typing = bubbleText("Inspector Vera is typing");
    list->addChild(typing);
    list->validate();
    platform::render::Painter& painter = surface.painter();
    display.render(painter);
    surface.present();
    int dots = 0;
    for (auto _ : state) {
        dots = (dots + 1) % 4;
        typing->setText("Inspector Vera is typing" + std::string(static_cast<size_t>(dots), '.'));
        display.advanceTime(1.0 / 60);
        display.render(painter);
        surface.present();
    }
}
// Real time: the rasteriser runs on its own threads.
BENCHMARK(BM_ChatFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
