/*
 * Forks, lets the child turn the work's result into its exit status, and polls for that status for
 * up to five seconds.
 */
#include "support/InTime.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>
#include <csignal>

namespace tollivar {

bool SucceedsInTime(const std::function<bool()>& work) {
    const pid_t child = fork();
    // _exit leaves out the exit handlers and static destructors copied from the parent.
    if (child == 0) _exit(work() ? 0 : 1);
    if (child < 0) return false;
    QElapsedTimer waiting;
    waiting.start();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (waiting.elapsed() > 5'000) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie.
            waitpid(child, &status, 0);
            return false;
        }
        QThread::msleep(2);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace tollivar
