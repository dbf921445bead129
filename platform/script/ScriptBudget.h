#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace script {

// What one script context may spend: bytes of heap and milliseconds per call
// from the host. duktape allocates through the three static functions (the
// budget is the heap's user data), so a script that allocates without end
// gets a failed allocation, which duktape turns into a catchable error, not an
// exhausted process. The clock runs only while the host has a call in
// progress (Arm/Disarm around the outermost one); once the deadline passes,
// or the host asked to stop, Expired() keeps saying so until the call has
// unwound, so no catch block in the script can swallow the stop.
class ScriptBudget {
  public:
    ScriptBudget(size_t memoryLimit, uint32_t timeLimitMs)
        : memoryLimit_(memoryLimit), timeLimit_(timeLimitMs) {}

    static void* Alloc(void* udata, size_t size);
    static void* Realloc(void* udata, void* ptr, size_t size);
    static void Free(void* udata, void* ptr);

    void Arm();
    void Disarm();
    void RequestStop() { stopRequested_ = true; }
    bool StopRequested() const { return stopRequested_; }
    void ClearStop() { stopRequested_ = false; }
    bool Expired();
    // Expired(), with the clock read only every 1024th call.
    bool ExpiredSometimes() {
        if (!armed_ || stopRequested_ || timedOut_) return Expired();
        return (++ticks_ & 1023) == 0 && Expired();
    }

    // Suspends the clock and any stop request while the host reads what a
    // failed call threw (that may read properties, which check the budget).
    class Pause {
      public:
        explicit Pause(ScriptBudget& budget)
            : budget_(budget), armed_(budget.armed_), stop_(budget.stopRequested_) {
            budget.armed_ = false;
            budget.stopRequested_ = false;
        }
        ~Pause() {
            budget_.armed_ = armed_;
            budget_.stopRequested_ = stop_;
        }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

      private:
        ScriptBudget& budget_;
        bool armed_;
        bool stop_;
    };

    // Set when the deadline was seen to pass, or an allocation was refused,
    // since the outermost call began; lets the host name the cause.
    bool timedOut() const { return timedOut_; }
    bool memoryRefused() const { return memoryRefused_; }

    // The object the heap belongs to, for native functions to find it.
    void* owner() const { return owner_; }
    void setOwner(void* owner) { owner_ = owner; }

    size_t used() const { return used_; }
    size_t memoryLimit() const { return memoryLimit_; }
    void setMemoryLimit(size_t limit) { memoryLimit_ = limit; }
    uint32_t timeLimit() const { return timeLimit_; }

  private:
    void* Allocate(size_t size);
    void* Reallocate(void* ptr, size_t size);
    void Release(void* ptr);

    size_t memoryLimit_;
    uint32_t timeLimit_;
    void* owner_ = nullptr;
    size_t used_ = 0;
    bool armed_ = false;
    bool stopRequested_ = false;
    bool timedOut_ = false;
    bool memoryRefused_ = false;
    uint32_t ticks_ = 0;
    std::chrono::steady_clock::time_point deadline_{};
};

}  // namespace script
