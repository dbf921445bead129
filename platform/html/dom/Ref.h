#pragma once
// Counted reference to a tree node. Nodes are shared by their parent, by COM
// wrappers, by live pointers and by the undo history, so a removed subtree
// stays alive exactly as long as someone can still reach it.
#include <cstddef>
#include <utility>

namespace html {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) {
        if (p_) p_->AddRef();
    }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
    template <class U>
    Ref(Ref<U>&& o) noexcept : p_(o.Detach()) {}
    ~Ref() {
        if (p_) p_->Release();
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Hands the reference to the caller without releasing it.
    T* Detach() { return std::exchange(p_, nullptr); }
    // Takes over a reference the caller already counted.
    static Ref Adopt(T* p) {
        Ref r;
        r.p_ = p;
        return r;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.p_ == b.p_; }
    friend bool operator==(const Ref& a, const T* b) { return a.p_ == b; }

  private:
    T* p_ = nullptr;
};

}  // namespace html
