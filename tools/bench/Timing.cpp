/*
 * Reads the clocks and memory figures that the benchmark reports, in milliseconds and megabytes. A
 * stopwatch runs on the monotonic clock, or on this process's processor time when the environment
 * asks for it; memory comes from Linux's /proc.
 */
#include "bench/Timing.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace tollivar {
namespace {

double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double StatusMegabytes(qint64 process, const QByteArray& field) {
    QFile status(QString("/proc/%1/status").arg(process ? QString::number(process) : "self"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line such as "VmRSS:   20480 kB" becomes three words; the second is in kilobytes, and
        // 20480 gives 20.
        if (line.startsWith(field)) return line.simplified().split(' ').at(1).toDouble() / 1024;
    }
    throw std::runtime_error("this system does not tell a process's memory");
}

}  // namespace

bool CountsCpuTime() {
    return qEnvironmentVariableIsSet(kCpuTimeVariable);
}

double CpuMilliseconds(qint64 process) {
    clockid_t clock{};
    clock_getcpuclockid(static_cast<pid_t>(process), &clock);
    return Read(clock);
}

double Stopwatch::Now() {
    return CountsCpuTime() ? CpuMilliseconds() : Read(CLOCK_MONOTONIC);
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(samples);
    // Ranks count from 1: half of 5 samples is 2.5, rounded up to the 3rd, at index 2. A share of
    // 0 would wrap the index and make at() throw.
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

double ResidentMegabytes(qint64 process) {
    return StatusMegabytes(process, "VmRSS:");
}

double PeakMegabytes(qint64 process) {
    return StatusMegabytes(process, "VmHWM:");
}

}  // namespace tollivar
