/*
 * Remembers the latest actions and prints them if the process gets a fatal signal. Each Add also
 * winds up an alarm, so a hang arrives as a signal like a crash does and takes the same way
 * through OnFatalSignal. The handlers that were there before are kept and put back, on destruction
 * or before the signal is raised again.
 */
#include "monkey/Trail.h"

#include <unistd.h>

#include <array>
#include <csignal>

// The sanitizers ask for these by name. They would otherwise end the process without a signal.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier)

namespace tollivar {
namespace {

// Includes the title, which leaves room for 24 actions.
constexpr std::size_t kLines = 25;
constexpr unsigned kSecondsToHang = 120;
constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM};

std::array<struct sigaction, kFatalSignals.size()> usualHandlers;

void RestoreHandlers() {
    for (std::size_t k = 0; k < kFatalSignals.size(); ++k) sigaction(kFatalSignals[k], &usualHandlers[k], nullptr);
}

}  // namespace

Trail::Trail(const QString& title) : lines_{title.toStdString() + ", after:\n"} {
    struct sigaction ours {};
    ours.sa_handler = OnFatalSignal;
    for (std::size_t k = 0; k < kFatalSignals.size(); ++k) sigaction(kFatalSignals[k], &ours, &usualHandlers[k]);
}

Trail::~Trail() {
    // The alarm is called off first, since with the usual handler back in place it would end the
    // process.
    alarm(0);
    RestoreHandlers();
}

void Trail::Add(const QString& action) {
    alarm(kSecondsToHang);
    lines_.push_back("  " + action.toStdString() + '\n');
    // The title at the front stays; the oldest action after it goes.
    if (lines_.size() > kLines) lines_.erase(lines_.begin() + 1);
}

QString Trail::Text() const {
    std::string text;
    for (const std::string& line : lines_) text += line;
    return QString::fromStdString(text);
}

void Trail::OnFatalSignal(int number) {
    const auto say = [](std::string_view text) { std::ignore = write(STDERR_FILENO, text.data(), text.size()); };
    say(number == SIGALRM ? "The game hangs: " : "The game crashed: ");
    for (const std::string& line : instance->lines_) say(line);
    RestoreHandlers();
    // With the earlier handlers back, the signal now has its usual effect, so a parent process
    // still sees which one it was.
    std::raise(number);
}

}  // namespace tollivar
