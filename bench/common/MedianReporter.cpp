/*
 * Collects CPU times while the console output goes on as usual, then hands itself to the summary.
 * run_benchmarks starts the library, which calls ReportRuns as results arrive and Finalize after
 * the last.
 */
#include "MedianReporter.h"

double MedianReporter::seconds(const std::string& name) const {
    // The median wins; the single run serves when there were no repetitions to aggregate.
    if (const auto m = median_.find(name); m != median_.end()) return m->second;
    if (const auto s = single_.find(name); s != single_.end()) return s->second;
    return 0.0;
}

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const std::string name = run.run_name.function_name;
        // The adjusted time is per iteration in the run's own unit: 5 ms gives 5 / 1000 = 0.005 s.
        const double seconds =
            run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
            median_[name] = seconds;
        } else if (run.run_type == Run::RT_Iteration) {
            single_[name] = seconds;
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

void MedianReporter::Finalize() {
    ConsoleReporter::Finalize();
    if (summary_) summary_(*this);
}

int run_benchmarks(int argc, char** argv, MedianReporter& reporter) {
    std::vector<char*> args{argv[0]};
    // args keeps bare pointers into these strings, so they must outlive Initialize.
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.end(), {repetitions.data(), interleave.data(), aggregates.data()});
    // After the defaults, since the last setting of a flag counts.
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
