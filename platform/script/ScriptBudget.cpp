/*
 * Meters a script heap's memory and running time. The allocator callbacks cast the heap's user
 * data back to its budget and forward to members that hide a size header before the pointer they
 * hand out, so used_ can be kept exact without asking the C library. Arm starts a deadline and
 * clears the verdicts of the previous call; Expired then answers the engine's periodic checks.
 */
#include "platform/script/ScriptBudget.h"

#include <cstdlib>
#include <cstring>

#include "duktape.h"

namespace script {
namespace {

// Each block carries its size in front, so frees and reallocations can be
// counted; the header keeps the block aligned for any type.
constexpr size_t kHeader = alignof(std::max_align_t);

size_t& SizeOf(void* block) {
    return *static_cast<size_t*>(block);
}

}  // namespace

void* ScriptBudget::Alloc(void* udata, size_t size) {
    return static_cast<ScriptBudget*>(udata)->Allocate(size);
}

void* ScriptBudget::Realloc(void* udata, void* ptr, size_t size) {
    return static_cast<ScriptBudget*>(udata)->Reallocate(ptr, size);
}

void ScriptBudget::Free(void* udata, void* ptr) {
    static_cast<ScriptBudget*>(udata)->Release(ptr);
}

void* ScriptBudget::Allocate(size_t size) {
    if (size == 0) return nullptr;
    // Subtracting first avoids the overflow that used_ + size could have; with a limit of 1000 and
    // 900 used, 101 is refused and 100 passes.
    if (size > memoryLimit_ - used_ || size > SIZE_MAX - kHeader) {
        memoryRefused_ = true;
        return nullptr;
    }
    void* block = std::malloc(kHeader + size);
    if (!block) return nullptr;
    SizeOf(block) = size;
    used_ += size;
    return static_cast<char*>(block) + kHeader;
}

void* ScriptBudget::Reallocate(void* ptr, size_t size) {
    if (!ptr) return Allocate(size);
    if (size == 0) {
        Release(ptr);
        return nullptr;
    }
    void* block = static_cast<char*>(ptr) - kHeader;
    size_t old = SizeOf(block);
    // Growth alone is measured against what is left: going from 100 to 150 bytes needs 50 free,
    // and shrinking is not refused.
    if (size > old && (size - old > memoryLimit_ - used_ || size > SIZE_MAX - kHeader)) {
        memoryRefused_ = true;
        return nullptr;
    }
    void* grown = std::realloc(block, kHeader + size);
    if (!grown) return nullptr;  // the old block is still there, still counted
    SizeOf(grown) = size;
    used_ = used_ - old + size;
    return static_cast<char*>(grown) + kHeader;
}

void ScriptBudget::Release(void* ptr) {
    if (!ptr) return;
    void* block = static_cast<char*>(ptr) - kHeader;
    used_ -= SizeOf(block);
    std::free(block);
}

void ScriptBudget::Arm() {
    armed_ = true;
    timedOut_ = false;
    memoryRefused_ = false;
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimit_);
}

void ScriptBudget::Disarm() {
    armed_ = false;
}

bool ScriptBudget::Expired() {
    if (stopRequested_) return true;
    if (!armed_) return false;
    // Once set, the verdict holds until the next Arm, whatever the clock says.
    if (timedOut_ || std::chrono::steady_clock::now() >= deadline_) timedOut_ = true;
    return timedOut_;
}

}  // namespace script

namespace script_detail {
duk_bool_t TimedOut(void* udata) {
    return static_cast<script::ScriptBudget*>(udata)->Expired();
}
duk_bool_t TimedOutSometimes(void* udata) {
    return static_cast<script::ScriptBudget*>(udata)->ExpiredSometimes();
}
}  // namespace script_detail
