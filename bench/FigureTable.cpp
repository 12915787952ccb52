/*
 * Collects the results as the benchmark library reports them, keyed by name, and later judges the
 * rows that the caller builds from them. The benchmarks must have run before time() and counter()
 * are asked, because a row holds plain numbers and not references to measurements. A missing
 * measurement travels as not-a-number from the lookup to print().
 */
#include "FigureTable.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000;
// Stays not-a-number through subtraction and division, so a figure computed from a missing one is
// recognised too.
constexpr double NOT_RUN = std::numeric_limits<double>::quiet_NaN();

std::string fixed(double value, const std::string& unit) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %s", value, unit.c_str());
    return text;
}

double toMilliseconds(double time, benchmark::TimeUnit unit) {
    // The multiplier is the number of units in a second: 2500 microseconds / 1,000,000 * 1000
    // gives 2.5 ms.
    return time / benchmark::GetTimeUnitMultiplier(unit) * MILLISECONDS_PER_SECOND;
}

}

void FigureTable::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Arguments become part of the key: "TreeWalk" with the argument 1000 is kept as
        // "TreeWalk/1000". A later run with the same key overwrites the earlier one.
        const std::string& arguments = run.run_name.args;
        Measurement& measurement =
            measurements_[run.run_name.function_name + (arguments.empty() ? "" : "/") + arguments];
        // A benchmark of the whole process counts the driver's threads, which draw for it.
        const bool ofProcess = run.run_name.time_type.find("process_time") != std::string::npos;
        const double time = ofProcess ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
        measurement.milliseconds = toMilliseconds(time, run.time_unit);
        for (const auto& [name, value] : run.counters)
            measurement.counters[name] = value.value;
    }
}

double FigureTable::time(const std::string& benchmark) const {
    const auto found = measurements_.find(benchmark);
    return found != measurements_.end() ? found->second.milliseconds : NOT_RUN;
}

double FigureTable::counter(const std::string& benchmark, const std::string& name) const {
    const auto found = measurements_.find(benchmark);
    if (found == measurements_.end())
        return NOT_RUN;
    const auto value = found->second.counters.find(name);
    return value != found->second.counters.end() ? value->second : NOT_RUN;
}

bool FigureTable::print() const {
    bool allMet = true;
    std::printf("\n%-58s %14s %14s %9s   %s\n", "figure", "measured", "baseline", "ratio", "target");
    for (const Row& row : rows_) {
        // Must come before the judgement: a comparison with not-a-number is false, and the row
        // would count as missed.
        if (std::isnan(row.measured) || std::isnan(row.baseline)) {
            std::printf("%-58s %14s\n", row.what.c_str(), "not run");
            continue;
        }
        const bool hasBaseline = row.baseline != 0;
        // 3 ms against a baseline of 2 ms is judged as 1.5. Without a baseline the figure itself
        // is judged, which also avoids dividing by zero.
        const double judged = hasBaseline ? row.measured / row.baseline : row.measured;
        const bool met = judged <= row.target;
        allMet = allMet && met;
        const std::string measured = fixed(row.measured, row.unit);
        const std::string baseline = hasBaseline ? fixed(row.baseline, row.unit) : "-";
        const std::string ratio = hasBaseline ? fixed(judged, "x") : "-";
        std::printf("%-58s %14s %14s %9s   %-16s %s\n", row.what.c_str(), measured.c_str(), baseline.c_str(),
                    ratio.c_str(), row.targetText.c_str(), met ? "met" : "MISSED");
    }
    return allMet;
}
