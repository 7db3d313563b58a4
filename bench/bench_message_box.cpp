// The error box for a value field's text, offscreen, from the report to the
// box shown and painted: for a text of 10 characters, and for pastes of up
// to 10 MB of the kinds that are hardest to lay out (one unbroken word,
// spaces around a digit, words far apart, tabs, blank lines). Each should
// come up within 200 ms. Then the game's heap once a pasted text has been
// refused: 10 MB pasted into card 1's field and reported should leave no
// more than twice what 10 characters leave, plus the text itself as the
// field holds it.

#include "IntConversion.h"
#include "Medians.h"
#include "Messages.h"
#include "Settle.h"
#include "StartUp.h"
#include "TApplication.h"
#include "TEdit.h"
#include "TFRMJ1.h"
#include "WindowRegistry.h"
#include "qt/EditWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

namespace {

constexpr long kShort = 10;
constexpr long kHuge = 10'000'000;

// The texts, by the number of characters they hold.
std::string Word(long size)
{
    return std::string(static_cast<std::size_t>(size), '7');
}

std::string AroundADigit(long size)
{
    std::string text(static_cast<std::size_t>(size), ' ');
    text[text.size() / 2] = '7';
    return text;
}

// Words 3000 spaces apart.
std::string FarApart(long size)
{
    std::string text;
    while (static_cast<long>(text.size()) + 3003 <= size)
        text += "ab" + std::string(3000, ' ');
    return text + std::string(static_cast<std::size_t>(size) - text.size(), 'c');
}

std::string Tabs(long size)
{
    std::string text(static_cast<std::size_t>(size), '\t');
    text[text.size() / 2] = '7';
    return text;
}

std::string BlankLines(long size)
{
    std::string text(static_cast<std::size_t>(size), '\n');
    text.front() = '7';
    return text;
}

// A word no conversion takes, however short.
std::string NotANumber(long size)
{
    std::string text = Word(size);
    text.front() = 'x';
    return text;
}

// The texts a game of its own pastes, by name: all of them refused (blank
// lines are not, as the field keeps only their first line, a digit).
struct PastedKind {
    const char* name;
    std::string (*make)(long);
};
constexpr PastedKind kPasted[] = {
    {"word", NotANumber},
    {"spaces", AroundADigit},
    {"far_apart", FarApart},
    {"tabs", Tabs},
};

void ErrorBox(benchmark::State& state, std::string (*make)(long))
{
    const std::string pasted = make(state.range(0));
    const std::string text = NotAnInteger(pasted);
    for (auto _ : state) {
        // Runs inside the box's own loop, once the box is shown.
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            box->repaint();
            box->close();
        });
        Application->ShowException(text, Exception::Part{1, pasted.size()});
    }
}

// The box comes up once the report posted for it runs.
void CloseTheBoxOnceShown()
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
            poll->deleteLater();
        }
    });
    poll->start(0);
}

// Resident memory, the heap's free pages and the libraries' included.
double ResidentBytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Heap in use, small blocks and mapped ones alike.
double HeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// One game in this process: `count` characters of the kind named pasted
// into card 1's first field and refused as the result's button would
// refuse them; prints the
// heap in use after the box in bytes, then the milliseconds the paste took
// and those from the refusal to the box shown and closed, then the resident
// memory in bytes.
int PastedGame(long count, const char* kind)
{
    const auto* pasted = std::find_if(std::begin(kPasted), std::end(kPasted),
                                      [kind](const PastedKind& k) { return std::strcmp(k.name, kind) == 0; });
    if (pasted == std::end(kPasted))
        return 2;
    Application->Initialize();
    CreateWindows();
    Application->MainForm()->Show();
    Settle();
    QGuiApplication::clipboard()->setText(QString::fromStdString(pasted->make(count)));
    auto* field = static_cast<EditWidget*>(FRMJ1->edvermelho->Handle());
    field->SelectAll();
    QElapsedTimer clock;
    clock.start();
    field->Paste();
    Settle();
    const double pasteTime = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    CloseTheBoxOnceShown();
    clock.restart();
    Application->Guard([] { StrToInt(FRMJ1->edvermelho->Text()); });
    Settle();
    const double refused = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    QGuiApplication::clipboard()->clear();
    Settle();
    std::printf("%.0f %.1f %.1f %.0f\n", HeapBytes(), pasteTime, refused, ResidentBytes());
    return 0;
}

struct Pasted {
    double heap;  // bytes
    double paste;  // ms
    double box;  // ms
    double resident;  // bytes
};

// What a game of its own shows after a paste of `count` characters of a kind.
Pasted AfterPaste(const char* self, long count, const char* kind)
{
    QProcess game;
    game.start(self, {"--pasted-game", QString::number(count), kind});
    game.waitForFinished(-1);
    const QList<QByteArray> figures = game.readAllStandardOutput().simplified().split(' ');
    if (figures.size() != 4)
        return {};
    return {figures[0].toDouble(), figures[1].toDouble(), figures[2].toDouble(), figures[3].toDouble()};
}

}  // namespace

BENCHMARK_CAPTURE(ErrorBox, word, Word)->Arg(kShort)->Arg(kHuge)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(ErrorBox, spaces, AroundADigit)
    ->Arg(150'000)
    ->Arg(kHuge)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
BENCHMARK_CAPTURE(ErrorBox, far_apart, FarApart)
    ->Arg(192'000)
    ->Arg(kHuge)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);
BENCHMARK_CAPTURE(ErrorBox, tabs, Tabs)->Arg(kHuge)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK_CAPTURE(ErrorBox, blank_lines, BlankLines)->Arg(kHuge)->Unit(benchmark::kMillisecond)->Repetitions(5);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication application;
    if (argc == 4 && std::strcmp(argv[1], "--pasted-game") == 0)
        return PastedGame(std::atol(argv[2]), argv[3]);
    Application->Initialize();
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    PrintFigureHeader();
    const std::string brief = Label("ErrorBox/word/", kShort);
    for (const char* kind : {"word/", "spaces/", "far_apart/", "tabs/", "blank_lines/"})
        for (const long size : {150'000L, 192'000L, kHuge}) {
            const std::string name = Label(std::string("ErrorBox/") + kind, size);
            if (!reporter.Has(name) || !reporter.Has(brief))
                continue;
            const double time = reporter.Time(name);
            PrintFigure(Label(std::string("error box, ") + kind, size, " / 10 characters"), time, reporter.Time(brief),
                        "ms", "<= 200 ms", time <= 200);
        }

    const Pasted tenCharacters = AfterPaste(argv[0], kShort, "word");
    for (const PastedKind& kind : kPasted) {
        const Pasted huge = AfterPaste(argv[0], kHuge, kind.name);
        const std::string of = std::string(kind.name) + ", 10 MB / 10 characters";
        PrintFigure("refused paste: press to box, " + of, huge.box, tenCharacters.box, "ms", "<= 200 ms",
                    huge.box <= 200);
        PrintFigure("the paste itself, " + of, huge.paste, tenCharacters.paste, "ms", "(the field's own)",
                    std::nullopt);
        // The field holds the text in UTF-16.
        const double allowed = 2 * tenCharacters.heap + 2.0 * kHuge;
        PrintFigure("heap after a refused paste, " + of, huge.heap / 1e6, tenCharacters.heap / 1e6, "MB",
                    "<= 2 x 10 characters + the text", huge.heap <= allowed);
        PrintFigure("resident memory after it, " + of, huge.resident / 1e6, tenCharacters.resident / 1e6, "MB",
                    "(the process's, libraries too)", std::nullopt);
    }
    benchmark::Shutdown();
    return 0;
}
