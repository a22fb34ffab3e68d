// Cost of the widget toolkit per frame: building the draw list of a HUD-sized tree, hit-testing a tap,
// and laying out texts (shaping and wrapping English and Thai paragraphs).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetDrawList.h"
#include "platform/widgets/text/TextLayout.h"

namespace {

constexpr const char* kEnglish =
    "Collect keys of every level to open the golden chests. Each chest holds coins, walls, shakes and a "
    "chance of a prize; watch a video to double what you win, or spin the lucky wheel once a day.";
// Thai puts no spaces between words, so a line break inside a phrase cannot be found by looking
// for a space.
constexpr const char* kThai =
    "สะสมกุญแจทุกระดับเพื่อเปิดหีบทองคำ หีบแต่ละใบมีเหรียญ กำแพง และโอกาสลุ้นรางวัล ดูวิดีโอเพื่อรับรางวัลสองเท่า";

// Both anchors get the same point, so the rectangle keeps the given size and does not stretch with
// its parent. The component is returned for further changes, which the callers here do not need.
RectTransform* Place(GameObject* object, Vector2 anchor, Vector2 size, Vector2 position) {
    RectTransform* rt = object->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return rt;
}

// A HUD: 20 buttons with an icon and a label each, 6 panels of 10 rows (picture + two texts), hidden
// but one, and a few bars: about 200 widgets, 60 of them texts on screen.
GameObject* BuildHud() {
    // The screen size is global and outlives the HUD, so each benchmark that calls BuildHud puts
    // the default size back at its end.
    Screen::SetSize(1080, 2400);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 20; ++i) {
        GameObject* button = GameObject::Create("Button", canvas->transform());
        // Two columns of ten: the first ten buttons hang from the left edge, the rest from the
        // right, 170 apart. For i = 13 the anchor is at x = 1.0 and the offset is -100, -510.
        Place(button, {i < 10 ? 0.0f : 1.0f, 0.9f}, {160, 160},
              {i < 10 ? 100.0f : -100.0f, -170.0f * (i % 10)});
        button->AddComponent<Image>()->SetSprite("button");
        button->AddComponent<Button>();
        GameObject* icon = GameObject::Create("Icon", button->transform());
        Place(icon, {0.5f, 0.6f}, {90, 90}, {});
        icon->AddComponent<Image>()->SetSprite("icon");
        GameObject* label = GameObject::Create("Label", button->transform());
        Place(label, {0.5f, 0.1f}, {160, 40}, {});
        Text* text = label->AddComponent<Text>();
        text->SetText("x" + std::to_string(i * 7));
        text->fontSize = 30;
        text->alignment = TextAnchor::MiddleCenter;
    }
    for (int p = 0; p < 6; ++p) {
        GameObject* panel = GameObject::Create("Panel", canvas->transform());
        Place(panel, {0.5f, 0.5f}, {900, 1400}, {});
        panel->AddComponent<Image>()->SetSprite("panel");
        for (int r = 0; r < 10; ++r) {
            GameObject* row = GameObject::Create("Row", panel->transform());
            // Rows are 120 high and 130 apart, which leaves a gap of 10. Row 0 is offset by -80
            // and row 9 by -1250, still within the panel's height of 1400.
            Place(row, {0.5f, 1.0f}, {850, 120}, {0, -80.0f - 130.0f * r});
            row->AddComponent<Image>()->SetSprite("row");
            GameObject* name = GameObject::Create("Name", row->transform());
            Place(name, {0.4f, 0.5f}, {500, 60}, {});
            // The level number sits inside a colour tag, so this label carries markup while the
            // price is plain text.
            name->AddComponent<Text>()->SetText("Golden chest <color=#f6e84f>level " + std::to_string(r) +
                                                "</color>");
            GameObject* price = GameObject::Create("Price", row->transform());
            Place(price, {0.85f, 0.5f}, {200, 60}, {});
            price->AddComponent<Text>()->SetText(std::to_string(100 * r) + " coins");
        }
        // Panels 1 to 5 are built in full and then switched off, so the tree holds hidden branches
        // as well as the one panel on show.
        panel->SetActive(p == 0);
    }
    GameObject* bar = GameObject::Create("Bar", canvas->transform());
    Place(bar, {0.5f, 0.05f}, {800, 40}, {});
    Image* fill = bar->AddComponent<Image>();
    fill->type = Image::Type::Filled;
    fill->fillAmount = 0.6f;
    return canvas;
}

void BM_BuildDrawListHud(benchmark::State& state) {
    // Comes before BuildHud, which creates its objects without being handed an engine.
    Engine engine(Engine::Settings{COINPUSHER_SOURCE_DIR "/assets"});
    BuildHud();
    WidgetDrawList list;
    // This untimed pass keeps the first layout of the labels out of the figure. The loop then
    // measures frames in which no widget has changed, refilling the same list.
    Canvas::BuildDrawList(list);  // first layouts
    for (auto _ : state) {
        Canvas::BuildDrawList(list);
        benchmark::DoNotOptimize(list.items.data());
    }
    // Both counters describe the list left by the last pass.
    state.counters["items"] = static_cast<double>(list.items.size());
    state.counters["glyphs"] = static_cast<double>(list.glyphs.size());
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
BENCHMARK(BM_BuildDrawListHud)->Unit(benchmark::kMicrosecond);

void BM_TapHitTestHud(benchmark::State& state) {
    Engine engine(Engine::Settings{COINPUSHER_SOURCE_DIR "/assets"});
    BuildHud();
    EventSystem* events = EventSystem::Find();
    for (auto _ : state) {
        // A tap is a press and a release at one point, and both are timed. The point is the middle
        // of the 1080 by 2400 screen, over the panel on show and away from the two button columns
        // at the edges.
        events->HandlePointer({PointerEvent::Type::Down, {540, 1200}, 0});
        benchmark::DoNotOptimize(events->HandlePointer({PointerEvent::Type::Up, {540, 1200}, 0}));
    }
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
BENCHMARK(BM_TapHitTestHud)->Unit(benchmark::kMicrosecond);

// Shared by the English and Thai runs, so their figures differ only by the text. SetText is inside
// the loop along with Arrange, so setting the text is part of the price, unlike in the best-fit
// benchmark.
void ShapeAndWrap(benchmark::State& state, const char* text) {
    TextLayout layout;
    TextSettings settings;
    settings.fontSize = 40;
    for (auto _ : state) {
        layout.SetText(text, true, FontStyle::Normal);
        layout.Arrange(settings, Rect(0, 0, 800, 600));
        benchmark::DoNotOptimize(layout.glyphs().data());
    }
    // Tells how many lines the text took at size 40 in a box 800 wide, which helps when comparing
    // the two languages.
    state.counters["lines"] = static_cast<double>(layout.lines().size());
}

void BM_TextShapeAndWrapEnglish(benchmark::State& state) {
    ShapeAndWrap(state, kEnglish);
}
BENCHMARK(BM_TextShapeAndWrapEnglish)->Unit(benchmark::kMicrosecond);

void BM_TextShapeAndWrapThai(benchmark::State& state) {
    ShapeAndWrap(state, kThai);
}
BENCHMARK(BM_TextShapeAndWrapThai)->Unit(benchmark::kMicrosecond);

// Best fit lays the shaped text out again for each size it tries.
void BM_TextBestFitRewrap(benchmark::State& state) {
    TextLayout layout;
    // Set once before the loop, so only the repeated Arrange calls are timed.
    layout.SetText(kEnglish, true, FontStyle::Normal);
    TextSettings settings;
    settings.bestFit = true;
    // The size may be anything from 10 to 60, and the box of 600 by 300 limits how large the text
    // can get.
    settings.minSize = 10;
    settings.maxSize = 60;
    for (auto _ : state) {
        layout.Arrange(settings, Rect(0, 0, 600, 300));
        benchmark::DoNotOptimize(layout.fontSize());
    }
}
BENCHMARK(BM_TextBestFitRewrap)->Unit(benchmark::kMicrosecond);

}  // namespace
