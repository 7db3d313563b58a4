// Card 1's first button pressed again and again, offscreen: each press opens
// one more card 2 and leaves the earlier ones standing. The time per press
// should stay flat as windows pile up, and each superseded window should cost
// little memory. The floor is a bare Qt window of the same size, shown and
// painted the same way.

#include "Medians.h"
#include "Settle.h"
#include "StartUp.h"
#include "TApplication.h"
#include "TFRMJ1.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kCounts[] = {1, 10, 100, 1000};
constexpr int kRepeats = 5;

// Heap in use, small blocks and mapped ones alike; a backing store is one of the latter.
double HeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// Times `count` calls of `step` after `setUp`, and the heap they leave in use.
template <class SetUp, class Step>
void Measure(benchmark::State& state, SetUp setUp, Step step)
{
    const int count = static_cast<int>(state.range(0));
    double seconds = 0;
    double bytes = 0;
    for (auto _ : state) {
        auto scene = setUp();
        const double heapBefore = HeapBytes();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < count; ++i)
            step(*scene);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        bytes += HeapBytes() - heapBefore;
    }
    const double steps = static_cast<double>(state.iterations()) * count;
    state.counters["us_per_step"] = seconds * 1e6 / steps;
    state.counters["KB_per_window"] = bytes / 1024 / steps;
}

struct Game {
    Game()
    {
        Application->Initialize();
        CreateWindows();
        Application->MainForm()->Show();
        Settle();
    }
    TApplication application;
};

void PressCardOne(benchmark::State& state)
{
    Measure(
        state, [] { return std::make_unique<Game>(); },
        [](Game&) {
            QTest::mouseClick(FRMJ1->vermelho->Handle(), Qt::LeftButton);
            Settle();
        });
}

// The floor: a plain window the size of a card, shown and painted.
void BareWindow(benchmark::State& state)
{
    using Windows = std::vector<std::unique_ptr<QWidget>>;
    Measure(
        state, [] { return std::make_unique<Windows>(); },
        [](Windows& windows) {
            auto& window = windows.emplace_back(std::make_unique<QWidget>());
            window->setGeometry(203, 133, 543, 375);
            window->show();
            window->activateWindow();
            Settle();
        });
}

}  // namespace

BENCHMARK(PressCardOne)->ArgsProduct({{std::begin(kCounts), std::end(kCounts)}})->Iterations(1)->Repetitions(kRepeats);
BENCHMARK(BareWindow)->ArgsProduct({{std::begin(kCounts), std::end(kCounts)}})->Iterations(1)->Repetitions(kRepeats);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication toolkit(argc, argv);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    PrintFigureHeader();
    const std::string base = "PressCardOne/10";
    for (const int count : kCounts) {
        const std::string press = Label("PressCardOne/", count);
        if (reporter.Has(press) && reporter.Has(base)) {
            const double time = reporter.Counter(press, "us_per_step");
            const double baseTime = reporter.Counter(base, "us_per_step");
            PrintFigure(Label("time per press, ", count, " presses / 10 presses"), time, baseTime, "us",
                        "flat: ratio <= 1.20", time <= 1.2 * baseTime);
        }
    }
    for (const int count : kCounts) {
        const std::string press = Label("PressCardOne/", count);
        const std::string bare = Label("BareWindow/", count);
        if (!reporter.Has(press) || !reporter.Has(bare))
            continue;
        PrintFigure(Label("time per press / bare window, ", count), reporter.Counter(press, "us_per_step"),
                    reporter.Counter(bare, "us_per_step"), "us", "(the floor)", std::nullopt);
        const double window = reporter.Counter(press, "KB_per_window");
        PrintFigure(Label("memory per window / bare window, ", count), window, reporter.Counter(bare, "KB_per_window"),
                    "KB", "window <= 100 KB", window <= 100);
    }
    benchmark::Shutdown();
    return 0;
}
