// The error box for a value field's text, offscreen: from the report to the
// box shown and painted, for a text of 10 characters and for a paste of
// 10 MB in one unbroken word (the worst case for breaking lines). The long
// text's box should come up within 200 ms.

#include "Medians.h"
#include "Messages.h"
#include "TApplication.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

constexpr long kShort = 10;
constexpr long kHuge = 10'000'000;

void ErrorBox(benchmark::State& state)
{
    const std::string text = NotAnInteger(std::string(static_cast<std::size_t>(state.range(0)), '7'));
    for (auto _ : state) {
        // Runs inside the box's own loop, once the box is shown.
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            box->repaint();
            box->close();
        });
        Application->ShowException(text);
    }
}

}  // namespace

BENCHMARK(ErrorBox)->Arg(kShort)->Arg(kHuge)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication application;
    Application->Initialize();
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    PrintFigureHeader();
    const std::string huge = Label("ErrorBox/", kHuge);
    const std::string brief = Label("ErrorBox/", kShort);
    if (reporter.Has(huge) && reporter.Has(brief)) {
        const double time = reporter.Time(huge);
        PrintFigure("error box, 10 MB word / 10 characters", time, reporter.Time(brief), "ms", "10 MB <= 200 ms",
                    time <= 200);
    }
    benchmark::Shutdown();
    return 0;
}
