#pragma once
// The window-system types the hosting interfaces take, laid out as the
// platform lays them out. Handles are opaque: platform/ui maps an HWND to its
// widget and the view maps an HDC to its painter, so nothing here (and
// nothing that only passes handles along) includes a UI library. RECT,
// POINT, SIZE and the handle declarations match platform/gdi's byte for
// byte; the two headers are not meant to meet in one file.
#include <cstdint>

#include "platform/com/Types.h"

#define CURAT_DECLARE_HANDLE(name) \
    struct name##__;               \
    typedef struct name##__* name
CURAT_DECLARE_HANDLE(HWND);
CURAT_DECLARE_HANDLE(HDC);
CURAT_DECLARE_HANDLE(HMENU);
CURAT_DECLARE_HANDLE(HACCEL);
#undef CURAT_DECLARE_HANDLE
using HOLEMENU = void*;

using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using ULONG_PTR = uintptr_t;

struct POINT {
    LONG x;
    LONG y;
};
using POINTL = POINT;
struct SIZE {
    LONG cx;
    LONG cy;
};
using SIZEL = SIZE;
using LPSIZEL = SIZEL*;
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using RECTL = RECT;
using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPRECTL = RECTL*;
using LPCRECTL = const RECTL*;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using LPMSG = MSG*;

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};

// A target device for drawing; the engine draws on screens only and passes
// null, but the layout is kept for callers that fill one in.
struct DVTARGETDEVICE {
    DWORD tdSize;
    WORD tdDriverNameOffset;
    WORD tdDeviceNameOffset;
    WORD tdPortNameOffset;
    WORD tdExtDevmodeOffset;
    BYTE tdData[1];
};

union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
};
union ULARGE_INTEGER {
    struct {
        DWORD LowPart;
        DWORD HighPart;
    } u;
    ULONGLONG QuadPart;
};

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
