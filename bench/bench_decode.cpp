// Decoding each card picture through TJPEGImage, against a bare libjpeg loop
// over the same bytes: the library's own cost on top of libjpeg's.

#include "BareJpeg.h"
#include "Medians.h"
#include "SourceFiles.h"
#include "TJPEGImage.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPictures = 5;

void ThroughTJPEGImage(benchmark::State& state)
{
    const std::vector<std::uint8_t> bytes = CardPictureFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh picture each time: one decodes once, then keeps its bitmap.
        TJPEGImage picture;
        picture.LoadFromBytes(bytes);
        state.ResumeTiming();
        benchmark::DoNotOptimize(picture.Bitmap());
    }
}

// The floor: a bare libjpeg loop over the same bytes.
void BareLibjpeg(benchmark::State& state)
{
    const std::vector<std::uint8_t> bytes = CardPictureFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The same pause as the other loop's, so that the timer's own cost cancels out.
        state.PauseTiming();
        state.ResumeTiming();
        benchmark::DoNotOptimize(DecodeBare(bytes).pixels.get());
    }
}

}  // namespace

BENCHMARK(ThroughTJPEGImage)->DenseRange(1, kPictures)->Unit(benchmark::kMicrosecond)->Repetitions(15);
BENCHMARK(BareLibjpeg)->DenseRange(1, kPictures)->Unit(benchmark::kMicrosecond)->Repetitions(15);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintFigureHeader();
    for (int card = 1; card <= kPictures; ++card) {
        const std::string arg = Label("/", card);
        if (!reporter.Has("ThroughTJPEGImage" + arg) || !reporter.Has("BareLibjpeg" + arg))
            continue;
        const double ours = reporter.Time("ThroughTJPEGImage" + arg);
        const double floor = reporter.Time("BareLibjpeg" + arg);
        PrintFigure(Label("decode card", card, ".jpg: TJPEGImage / libjpeg"), ours, floor, "us", "ratio <= 1.05",
                    ours <= 1.05 * floor);
    }
    benchmark::Shutdown();
    return 0;
}
