/*
 * Passes benchmark results on to the console, keeps the median runs by name, and looks them up and
 * prints them as table lines once the benchmarks have finished.
 */
#include "Medians.h"

#include <cstdio>
#include <stdexcept>

void MedianReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Medians come as aggregates of repeated benchmarks, so a single run leaves no entry. The
        // key holds just function and arguments, such as "ErrorBox/10", without the suffixes for
        // repetitions or iterations that the full name carries.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
            medians_.insert_or_assign(run.run_name.function_name + "/" + run.run_name.args, run);
    }
}

const benchmark::BenchmarkReporter::Run& MedianReporter::Find(const std::string& name) const
{
    const auto found = medians_.find(name);
    if (found == medians_.end())
        throw std::runtime_error("no median for " + name + ": run it with repetitions");
    return found->second;
}

double MedianReporter::Time(const std::string& name) const
{
    // Scaled to the unit the benchmark was registered with, so two times compare directly only if
    // their units match.
    return Find(name).GetAdjustedRealTime();
}

double MedianReporter::Counter(const std::string& name, const std::string& counter) const
{
    // A counter the benchmark never set makes at() throw std::out_of_range.
    return Find(name).counters.at(counter).value;
}

void PrintFigureHeader()
{
    std::printf("\n%-46s %14s %14s %7s  %s\n", "figure (medians)", "ours", "floor", "ratio", "goal");
}

void PrintFigure(const std::string& figure, double ours, double floor, const std::string& unit, const std::string& goal,
                 std::optional<bool> met)
{
    const std::string verdict = met ? (*met ? ": met" : ": MISSED") : "";
    std::printf("%-46s %10.3f %-3s %10.3f %-3s %7.3f  %s%s\n", figure.c_str(), ours, unit.c_str(), floor, unit.c_str(),
                ours / floor, goal.c_str(), verdict.c_str());
}

std::string Label(const std::string& prefix, long number, const std::string& suffix)
{
    std::string label = prefix;
    label += std::to_string(number);
    label += suffix;
    return label;
}
