#pragma once

namespace game {

/// Base of the game's process-wide plain objects (the publisher facade, the event centre ...):
/// one instance, made on first use and never released, so it outlives every scene load.
/// A derived class may keep its constructor private and befriend Singleton<T>.
/// Main thread only: the first use is not guarded against other threads.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance) instance = new T();
        return *instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    // Deliberately leaked: it must stay valid for objects torn down late in the process.
    static inline T* instance = nullptr;
};

}  // namespace game
