#pragma once

#include <QtGlobal>
#include <vector>

namespace tollivar {

// Set in the environment, it makes every time a time on the processor, which a busy machine disturbs less.
inline constexpr char kCpuTimeVariable[] = "TOLLIVAR_BENCH_CPU_TIME";

bool CountsCpuTime();
// What a process has spent on the processor; 0 is this one.
double CpuMilliseconds(qint64 process = 0);

class Stopwatch {
public:
    double Milliseconds() const { return Now() - start_; }

private:
    static double Now();

    double start_ = Now();
};

// The smallest sample that this share of them does not exceed.
double Percentile(std::vector<double> samples, double share);
inline double Median(const std::vector<double>& samples) {
    return Percentile(samples, 0.5);
}

// A process's resident memory, now and at its highest; 0 is this one.
double ResidentMegabytes(qint64 process = 0);
double PeakMegabytes(qint64 process = 0);

}  // namespace tollivar
