#pragma once
// Pixmeld's two entry points: play an EMF held in memory into a 24-bit DIB of
// the destination's size and hand it to a device context, or, through JNI,
// back to Java as a packed DIB in a byte array.

#include <jni.h>

#include "platform/gdi/Gdi.h"

#if defined(__GNUC__)
#define PIXMELD_API __attribute__((visibility("default")))
#else
#define PIXMELD_API
#endif

extern "C" {

// Returns the packed DIB as a local reference of env when env is given and
// rendering succeeded; null otherwise, and always for a native caller (who
// gets the picture through target). A source window whose width or height
// does not fit 32 bits is refused like an empty destination.
PIXMELD_API jbyteArray EMF_render(JNIEnv* env, HDC target, const BYTE* data, UINT size, RECT source,
                                  RECT destination, RECT page, COLORREF background);

PIXMELD_API JNIEXPORT jbyteArray JNICALL
Java_com_velcora_util_QRT_1JNIWrapper_render__Ljava_lang_Object_2_3B(JNIEnv* env, jobject receiver,
                                                                     jobject params,
                                                                     jbyteArray emf);
}
