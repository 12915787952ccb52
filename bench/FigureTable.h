#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

/// Keeps what the benchmarks measured as the console shows it, and then prints each figure beside its baseline from the
/// same run, as a ratio, with its target.
class FigureTable final : public benchmark::ConsoleReporter {
public:
    struct Row {
        std::string what;
        double measured;
        /// Zero when the figure stands alone.
        double baseline;
        std::string unit;
        /// The ratio, or the figure itself when there is no baseline, may be at most this.
        double target;
        std::string targetText;
    };

    void ReportRuns(const std::vector<Run>& runs) override;

    /// In milliseconds: the processor's time when the benchmark measured it for the whole process, else the clock's.
    /// Not a number for a benchmark that did not run, and so for a counter that it did not set.
    double time(const std::string& benchmark) const;
    double counter(const std::string& benchmark, const std::string& name) const;

    void add(Row row) { rows_.push_back(std::move(row)); }
    /// False when a figure misses its target. A figure of a benchmark that did not run is shown as such, and not
    /// judged.
    bool print() const;

private:
    struct Measurement {
        double milliseconds = 0;
        std::map<std::string, double> counters;
    };

    std::map<std::string, Measurement> measurements_;
    std::vector<Row> rows_;
};
