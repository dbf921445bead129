// Functions of our GDI that the platform does not have, for our own callers.
// They are exported from libplatform_gdi.so beside the platform's API.
#pragma once

#include "platform/gdi/Gdi.h"

extern "C" {

// A DIB section whose pixels are the rectangle `area` (pixels from the top
// left) of the DIB section `parent`, in parent's format: drawing into it
// draws straight into that part of parent. The view keeps parent's pixels
// alive after parent is deleted. Null unless parent is a DIB section of 8 or
// more bits per pixel and `area` is non-empty and lies inside it.
GDI_API HBITMAP CreateDIBSectionView(HBITMAP parent, const RECT* area);

// A DIB section of `info`'s format (RGB colours, uncompressed) over the
// caller's memory at `bits`, laid out as that DIB's rows: drawing into it
// writes there, and nothing is cleared or copied. The memory must outlive
// the section. Null for a header CreateDIBSection would refuse.
GDI_API HBITMAP CreateDIBSectionOnBits(const BITMAPINFO* info, void* bits);

// Points a section made by CreateDIBSectionOnBits at `bits`, where its owner
// has moved the same pixels (a Java array the collector moved while it was
// not pinned): what is drawn next goes there. FALSE, with nothing changed,
// for any other bitmap or a null pointer.
GDI_API BOOL MoveDIBSectionBits(HBITMAP section, void* bits);

// PlayEnhMetaFile, calling `between(data)` after each record: a caller that
// must do something between records (let go of memory it pins) without the
// checks PlayEnhMetaFileRecord makes of each record it is handed. When
// `between` returns FALSE the rest is not played (the DC is restored as
// after the last record) and the result is FALSE.
GDI_API BOOL PlayEnhMetaFileWithBreaks(HDC hdc, HENHMETAFILE emf, const RECT* rc,
                                       BOOL (*between)(void* data), void* data);

}  // extern "C"
