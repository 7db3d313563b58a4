#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

// The console reporter, keeping the median of every repeated benchmark so
// that a figure can be set against its floor measured in the same run.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Whether the benchmark ran (a filter may leave it out).
    bool Has(const std::string& name) const { return medians_.count(name) != 0; }
    // Real time in the benchmark's unit, or a counter, by "name/args".
    double Time(const std::string& name) const;
    double Counter(const std::string& name, const std::string& counter) const;

private:
    const Run& Find(const std::string& name) const;

    std::map<std::string, Run> medians_;
};

// One line of the figures table: ours, the floor, their ratio, the goal and
// whether it is met; a line without a goal of its own (none) shows no verdict.
void PrintFigure(const std::string& figure, double ours, double floor, const std::string& unit, const std::string& goal,
                 std::optional<bool> met);
void PrintFigureHeader();

// "prefix<number>suffix", built so that GCC 12 at -O3 raises no false -Wrestrict.
std::string Label(const std::string& prefix, long number, const std::string& suffix = "");
