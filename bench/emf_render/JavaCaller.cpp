/*
 * Starts a Java VM in this process and drives one render through it in three ways: through the
 * Java method, through the native function directly, and as bare array allocation. The constructor
 * resolves classes and methods once, Prepare stores the inputs both as Java objects and as native
 * copies, and the three loops reuse them. A JNI environment belongs to one thread, so every call
 * must come from the thread that constructed the object.
 */
#include "bench/emf_render/JavaCaller.h"

#include "pixmeld/Pixmeld.h"

namespace bench {

JavaCaller::JavaCaller(const std::string& classPath) {
    std::string pathOption = "-Djava.class.path=" + classPath;
    // The options hold bare pointers, so pathOption has to outlive the JNI_CreateJavaVM call. -Xrs
    // reduces the VM's own use of operating system signals.
    JavaVMOption options[] = {{pathOption.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        vm_ = nullptr;
        error_ = "the Java VM did not start";
        return;
    }
    // FindClass returns a local reference; the global one keeps the class loaded, and with it the
    // method IDs looked up below stay valid.
    auto global = [&](const char* name) {
        jclass local = env->FindClass(name);
        if (!local) return jclass{};
        auto g = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        return g;
    };
    wrapper_ = global("com/velcora/util/QRT_JNIWrapper");
    range_ = global("com/velcora/core/ZEL_CtlRange");
    params_ = global("RenderParams");
    if (!wrapper_ || !range_ || !params_) {
        env->ExceptionClear();
        error_ = "the Java classes are not on " + classPath;
        return;
    }
    // The library is linked into this program: bind the method to its export
    // rather than loading a second copy.
    JNINativeMethod method{
        const_cast<char*>("render"), const_cast<char*>("(Ljava/lang/Object;[B)[B"),
        reinterpret_cast<void*>(
            &Java_com_velcora_util_QRT_1JNIWrapper_render__Ljava_lang_Object_2_3B)};
    render_ = env->GetStaticMethodID(wrapper_, "render", "(Ljava/lang/Object;[B)[B");
    newRange_ = env->GetMethodID(range_, "<init>", "(DDDD)V");
    newParams_ = env->GetMethodID(params_, "<init>",
                                  "(Lcom/velcora/core/ZEL_CtlRange;Lcom/velcora/core/"
                                  "ZEL_CtlRange;Lcom/velcora/core/ZEL_CtlRange;I)V");
    // RegisterNatives is reached only once all three IDs are found, since the conditions are
    // tested left to right.
    if (!render_ || !newRange_ || !newParams_ || env->RegisterNatives(wrapper_, &method, 1) != 0) {
        env->ExceptionClear();
        error_ = "the Java classes do not have the expected members";
        return;
    }
    // Set last, so a non-null env_ means that every class, ID and binding is in place; the other
    // methods test only this.
    env_ = env;
}

JavaCaller::~JavaCaller() {
    if (env_) Drop();
    // A VM cannot be started again in the same process; it goes with it.
}

void JavaCaller::Drop() {
    if (paramsObject_) env_->DeleteGlobalRef(paramsObject_);
    if (emfArray_) env_->DeleteGlobalRef(emfArray_);
    paramsObject_ = nullptr;
    emfArray_ = nullptr;
}

bool JavaCaller::Prepare(const std::vector<uint8_t>& emf, RECT source, RECT destination, RECT page,
                         COLORREF background) {
    if (!env_) return false;
    Drop();
    emf_ = emf;
    source_ = source;
    destination_ = destination;
    page_ = page;
    background_ = background;
    // NewObject takes variable arguments and reads them by the constructor's signature, four
    // doubles, so the LONG fields must be converted explicitly.
    auto range = [&](RECT r) {
        return env_->NewObject(range_, newRange_, jdouble(r.left), jdouble(r.top), jdouble(r.right),
                               jdouble(r.bottom));
    };
    jobject s = range(source), d = range(destination), p = range(page);
    jobject params = env_->NewObject(params_, newParams_, s, d, p, jint(background));
    jbyteArray array = env_->NewByteArray(jsize(emf.size()));
    if (!params || !array) {
        env_->ExceptionClear();
        return false;
    }
    env_->SetByteArrayRegion(array, 0, jsize(emf.size()),
                             reinterpret_cast<const jbyte*>(emf.data()));
    paramsObject_ = env_->NewGlobalRef(params);
    emfArray_ = static_cast<jbyteArray>(env_->NewGlobalRef(array));
    // No Java frame returns here to release local references, so they are deleted by hand. The
    // global references made above keep the two needed objects alive.
    for (jobject o : {s, d, p, params, static_cast<jobject>(array)}) env_->DeleteLocalRef(o);
    return true;
}

size_t JavaCaller::Render(int count) {
    if (!env_ || !paramsObject_) return 0;
    size_t length = 0;
    for (int i = 0; i < count; ++i) {
        auto result = static_cast<jbyteArray>(
            env_->CallStaticObjectMethod(wrapper_, render_, paramsObject_, emfArray_));
        length = result ? size_t(env_->GetArrayLength(result)) : 0;
        // Without this, each pass would leave another result array referenced, and the collector
        // could not reclaim it during a long run.
        if (result) env_->DeleteLocalRef(result);
        if (env_->ExceptionCheck()) {
            env_->ExceptionClear();
            return 0;
        }
    }
    return length;
}

size_t JavaCaller::RenderDirect(int count) {
    // Tests emf_ rather than paramsObject_, because this path reads only the native copies.
    if (!env_ || emf_.empty()) return 0;
    size_t length = 0;
    for (int i = 0; i < count; ++i) {
        jbyteArray result = EMF_render(env_, nullptr, emf_.data(), UINT(emf_.size()), source_,
                                       destination_, page_, background_);
        length = result ? size_t(env_->GetArrayLength(result)) : 0;
        if (result) env_->DeleteLocalRef(result);
    }
    return length;
}

size_t JavaCaller::AllocateOnly(int count, size_t length) {
    // A length of 0, as Render gives after an exception, leaves nothing to measure.
    if (!env_ || length == 0) return 0;
    for (int i = 0; i < count; ++i) {
        jbyteArray array = env_->NewByteArray(jsize(length));
        if (!array) {
            env_->ExceptionClear();
            return 0;
        }
        env_->DeleteLocalRef(array);
    }
    return length;
}

}  // namespace bench
