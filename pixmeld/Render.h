#pragma once
// The render behind both entry points, split at the metafile handle so the
// JNI entry can make the handle from the Java array without a copy of it.

#include <jni.h>

#include "platform/gdi/Gdi.h"

namespace pixmeld {

// Whether a render takes this destination and source window: a non-empty
// destination of a bitmap size the renders allow, a source window whose
// extents fit 32 bits. Checked before anything is allocated.
bool Accepts(const RECT& source, const RECT& destination);

// Plays `emf` (which it deletes) as EMF_render does, for a source and
// destination Accepts() took.
jbyteArray Render(JNIEnv* env, HDC target, HENHMETAFILE emf, RECT source, RECT destination,
                  RECT page, COLORREF background);

}  // namespace pixmeld
