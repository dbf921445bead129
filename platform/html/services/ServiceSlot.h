#pragma once
// The process-wide slot of one service: the layer that can answer (the
// view, the UI) installs its implementation, the engine asks for it.
// Not owned; everything runs on the user-interface thread.
#include <utility>

namespace html {

template <class Service>
class ServiceSlot {
  public:
    // The installed service, or null.
    static Service* Installed() { return slot_; }
    // Installs `service` (null removes it) and gives back the one it replaces.
    static Service* Install(Service* service) { return std::exchange(slot_, service); }

  private:
    static inline Service* slot_ = nullptr;
};

// Installs a service for its lifetime, then puts back the one before (for
// tests and for a view that lives shorter than the process).
template <class Service>
class ScopedService {
  public:
    explicit ScopedService(Service* service) : previous_(Service::Install(service)) {}
    ~ScopedService() { Service::Install(previous_); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

  private:
    Service* previous_;
};

}  // namespace html
