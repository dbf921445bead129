// The Java entry: reads the four rectangles and the background from the
// parameter object and renders the EMF array.

#include <cmath>
#include <cstdint>

#include "pixmeld/Pixmeld.h"
#include "pixmeld/Render.h"

namespace {

// Truncates toward zero; values outside the 32-bit range saturate and NaN
// becomes 0 rather than being undefined.
LONG Truncate(jdouble v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<LONG>(v);
}

// Two fields of the objects of one class, looked up once per call: the three
// ranges share a class, and so do their six points.
struct FieldPair {
    jclass cls = nullptr;
    jfieldID first = nullptr, second = nullptr;

    // Makes the pair fit `object`'s class; false when a field is missing.
    bool For(JNIEnv* env, jobject object, const char* a, const char* b, const char* type) {
        jclass c = env->GetObjectClass(object);
        if (!c) return false;
        if (cls && env->IsSameObject(c, cls)) {
            env->DeleteLocalRef(c);
            return true;
        }
        cls = c;
        first = env->GetFieldID(c, a, type);
        second = first ? env->GetFieldID(c, b, type) : nullptr;
        return second != nullptr;
    }
};

struct Reader {
    JNIEnv* env;
    FieldPair range, point;

    bool Point(jobject p, LONG* x, LONG* y) {
        if (!p || !point.For(env, p, "x", "y", "D")) return false;
        *x = Truncate(env->GetDoubleField(p, point.first));
        *y = Truncate(env->GetDoubleField(p, point.second));
        env->DeleteLocalRef(p);
        return true;
    }

    bool Range(jobject r, RECT* out) {
        if (!r || !range.For(env, r, "min", "max", "Lcom/velcora/core/ZEL_CtlPoint;")) return false;
        jobject min = env->GetObjectField(r, range.first);
        jobject max = env->GetObjectField(r, range.second);
        env->DeleteLocalRef(r);
        return Point(min, &out->left, &out->top) && Point(max, &out->right, &out->bottom);
    }

    bool Call(jobject params, jclass cls, const char* name, RECT* out) {
        jmethodID m = env->GetMethodID(cls, name, "()Lcom/velcora/core/ZEL_CtlRange;");
        if (!m) return false;
        jobject r = env->CallObjectMethod(params, m);
        if (env->ExceptionCheck()) return false;
        return Range(r, out);
    }
};

}  // namespace

// A missing method or field, or a null range or point, ends the call with
// null (and the Java exception of the failed lookup left pending).
extern "C" JNIEXPORT jbyteArray JNICALL
Java_com_velcora_util_QRT_1JNIWrapper_render__Ljava_lang_Object_2_3B(JNIEnv* env, jobject,
                                                                     jobject params,
                                                                     jbyteArray emf) {
    if (!params || !emf) return nullptr;
    jclass cls = env->GetObjectClass(params);
    if (!cls) return nullptr;
    RECT source{}, destination{}, page{};
    Reader read{env, {}, {}};
    if (!read.Call(params, cls, "getSource", &source)) return nullptr;
    if (!read.Call(params, cls, "getDestination", &destination)) return nullptr;
    jmethodID getBackground = env->GetMethodID(cls, "getBackground", "()I");
    if (!getBackground) return nullptr;
    const jint background = env->CallIntMethod(params, getBackground);
    if (env->ExceptionCheck()) return nullptr;
    if (!read.Call(params, cls, "getPageSize", &page)) return nullptr;

    if (!pixmeld::Accepts(source, destination)) return nullptr;
    // The metafile handle keeps its own copy of the bytes: the array is only
    // read, pinned for that moment, and nothing is copied back into it.
    const jsize length = env->GetArrayLength(emf);
    void* bytes = env->GetPrimitiveArrayCritical(emf, nullptr);
    if (!bytes) return nullptr;
    HENHMETAFILE handle = SetEnhMetaFileBits(static_cast<UINT>(length), static_cast<BYTE*>(bytes));
    env->ReleasePrimitiveArrayCritical(emf, bytes, JNI_ABORT);
    if (!handle) return nullptr;
    return pixmeld::Render(env, nullptr, handle, source, destination, page,
                           static_cast<COLORREF>(background));
}
