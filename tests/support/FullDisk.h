#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tollivar {

// While it exists, no file of this process can grow past `bytes`: a write past that fails, and ends nothing.
class SizeLimit {
public:
    explicit SizeLimit(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    SizeLimit(const SizeLimit&) = delete;
    SizeLimit& operator=(const SizeLimit&) = delete;
    ~SizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    void (*previousHandler_)(int);
    rlimit previous_{};
};

// While it exists, no file of this process can be written.
class FullDisk : public SizeLimit {
public:
    FullDisk() : SizeLimit(0) {}
};

}  // namespace tollivar
