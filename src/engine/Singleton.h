#pragma once

namespace tollivar {

// A long-lived object that is reached through `T::instance`. The application owns it, so a test can start the game
// many times in one process. The first one made is the instance; later ones are ignored.
template <class T>
class Singleton {
public:
    static inline T* instance = nullptr;

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    // The downcast comes before T is constructed; the pointer is not used until it is.
    __attribute__((no_sanitize("vptr"))) Singleton() : isInstance_(instance == nullptr) {
        if (isInstance_) instance = static_cast<T*>(this);
    }
    ~Singleton() {
        if (isInstance_) instance = nullptr;
    }

private:
    bool isInstance_;
};

}  // namespace tollivar
