// A Java virtual machine inside the benchmark, so the JNI entry is timed as a
// Java caller reaches it (a static native method bound to the library's
// export) and in alternation with the native call in the same process.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace bench {

class JavaCaller {
  public:
    // Starts the VM with the Java stand-in classes of the entry's tests on
    // its class path; Ready() is false (and Error() says why) when it could
    // not be started or the classes were not found.
    explicit JavaCaller(const std::string& classPath);
    ~JavaCaller();
    JavaCaller(const JavaCaller&) = delete;
    JavaCaller& operator=(const JavaCaller&) = delete;

    bool Ready() const { return env_ != nullptr; }
    const std::string& Error() const { return error_; }

    // Makes the Java byte array and parameter object of one render.
    bool Prepare(const std::vector<uint8_t>& emf, RECT source, RECT destination, RECT page,
                 COLORREF background);
    // Calls QRT_JNIWrapper.render `count` times with what Prepare made; the
    // length of the last array returned (0 when it returned null).
    size_t Render(int count);
    // Calls EMF_render with this VM's environment as the entry does, for the
    // same arrays, without the entry's own work (reading the parameter
    // object, taking and releasing the array's elements).
    size_t RenderDirect(int count);
    // Makes and drops `count` byte arrays of the length the last render
    // returned, as the entry makes its result: the VM's part of its time
    // (allocating and zeroing the array, and collecting it later).
    size_t AllocateOnly(int count, size_t length);

  private:
    void Drop();

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    std::string error_;
    jclass wrapper_ = nullptr, range_ = nullptr, params_ = nullptr;
    jmethodID render_ = nullptr, newRange_ = nullptr, newParams_ = nullptr;
    jobject paramsObject_ = nullptr;
    jbyteArray emfArray_ = nullptr;
    std::vector<uint8_t> emf_;
    RECT source_{}, destination_{}, page_{};
    COLORREF background_ = 0;
};

}  // namespace bench
