#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Console output as usual, and each benchmark's median CPU time (or that of
// its only run) kept by name; once every benchmark has run, the summary gets
// them, to print ratios: on a shared machine only ratios measured side by
// side mean anything.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    using Summary = std::function<void(const MedianReporter&)>;
    explicit MedianReporter(Summary summary) : summary_(std::move(summary)) {}

    // CPU seconds per iteration; 0 for a benchmark that did not run.
    double seconds(const std::string& name) const;

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    Summary summary_;
    std::map<std::string, double> median_;
    std::map<std::string, double> single_;
};

// Runs the benchmarks the command line selects, by default 9 repetitions
// each in shuffled order, so that a slow spell of the machine does not land
// on one of them; flags given on the command line win. Returns main's status.
int run_benchmarks(int argc, char** argv, MedianReporter& reporter);
