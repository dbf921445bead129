// The Java entry: reads the four rectangles and the background from the
// parameter object and renders the EMF array.

#include <cmath>
#include <cstdint>

#include "pixmeld/Pixmeld.h"

namespace {

// Truncates toward zero; values outside the 32-bit range saturate and NaN
// becomes 0 rather than being undefined.
LONG Truncate(jdouble v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<LONG>(v);
}

bool ReadPoint(JNIEnv* env, jobject point, LONG* x, LONG* y) {
    if (!point) return false;
    jclass cls = env->GetObjectClass(point);
    jfieldID fx = cls ? env->GetFieldID(cls, "x", "D") : nullptr;
    jfieldID fy = fx ? env->GetFieldID(cls, "y", "D") : nullptr;
    if (!fy) return false;
    *x = Truncate(env->GetDoubleField(point, fx));
    *y = Truncate(env->GetDoubleField(point, fy));
    return true;
}

bool ReadRange(JNIEnv* env, jobject range, RECT* out) {
    if (!range) return false;
    jclass cls = env->GetObjectClass(range);
    const char* point = "Lcom/velcora/core/ZEL_CtlPoint;";
    jfieldID fmin = cls ? env->GetFieldID(cls, "min", point) : nullptr;
    jfieldID fmax = fmin ? env->GetFieldID(cls, "max", point) : nullptr;
    if (!fmax) return false;
    jobject min = env->GetObjectField(range, fmin);
    jobject max = env->GetObjectField(range, fmax);
    return ReadPoint(env, min, &out->left, &out->top) &&
           ReadPoint(env, max, &out->right, &out->bottom);
}

bool CallRange(JNIEnv* env, jobject params, jclass cls, const char* name, RECT* out) {
    jmethodID m = env->GetMethodID(cls, name, "()Lcom/velcora/core/ZEL_CtlRange;");
    if (!m) return false;
    jobject range = env->CallObjectMethod(params, m);
    if (env->ExceptionCheck()) return false;
    return ReadRange(env, range, out);
}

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
    if (!CallRange(env, params, cls, "getSource", &source)) return nullptr;
    if (!CallRange(env, params, cls, "getDestination", &destination)) return nullptr;
    jmethodID getBackground = env->GetMethodID(cls, "getBackground", "()I");
    if (!getBackground) return nullptr;
    const jint background = env->CallIntMethod(params, getBackground);
    if (env->ExceptionCheck()) return nullptr;
    if (!CallRange(env, params, cls, "getPageSize", &page)) return nullptr;

    const jsize length = env->GetArrayLength(emf);
    jbyte* bytes = env->GetByteArrayElements(emf, nullptr);
    if (!bytes) return nullptr;
    jbyteArray result =
        EMF_render(env, nullptr, reinterpret_cast<const BYTE*>(bytes), static_cast<UINT>(length),
                   source, destination, page, static_cast<COLORREF>(background));
    // The render only reads the bytes: nothing to copy back into the array.
    env->ReleaseByteArrayElements(emf, bytes, JNI_ABORT);
    return result;
}
