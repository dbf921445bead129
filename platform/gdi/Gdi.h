// The drawing API of our own GDI layer: the platform's names, signatures and
// struct layouts, so code written against it (and EMF records, which embed
// these structs byte for byte) works unchanged. Every function is extern "C"
// and exported from libplatform_gdi.so.
//
// Which folder implements what:
//   platform/gdi        DCs, bitmaps, objects, mapping, drawing, regions,
//                       clipping, paths, blits, and the DC text state setters
//                       (SetTextColor, SetTextAlign, SetTextCharacterExtra,
//                       SetTextJustification, SetMapperFlags)
//   platform/gdi/text   fonts and text output
//   platform/gdi/emf    enhanced metafiles
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__GNUC__)
// Marks the entry points for export even when the library is built with hidden visibility by
// default.
#define GDI_API __attribute__((visibility("default")))
#else
#define GDI_API
#endif
#define WINAPI

// ---- Basic types (LONG and friends are 32-bit, as in the platform's ABI) ----
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
// int32_t and not long, which is 64 bits on 64-bit Linux and would change the size of nearly every
// struct below.
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef unsigned int UINT;
typedef int INT;
// A plain int, so a result should be tested against zero and not compared with TRUE.
typedef int BOOL;
typedef float FLOAT;
typedef char CHAR;
// Two bytes per unit, where Linux wchar_t has four. Literals therefore need the u"" prefix, and
// counts are in UTF-16 units, so a character outside the basic plane counts as two.
typedef char16_t WCHAR;
// Wide enough for a pointer, which the hatch fields of LOGBRUSH and EXTLOGPEN need because they
// may carry a handle or an address.
typedef uintptr_t ULONG_PTR;
typedef intptr_t LONG_PTR;
typedef intptr_t LPARAM;
// Red sits in the low byte, then green, then blue. The top byte is zero for a plain colour and
// otherwise tags the palette forms built by PALETTERGB and PALETTEINDEX.
typedef DWORD COLORREF;
typedef USHORT COLOR16;
typedef void* HANDLE;
// Being void*, it accepts any typed handle below without a cast. Going back, from SelectObject to
// an HPEN for example, needs an explicit cast in C++.
typedef void* HGDIOBJ;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef const CHAR* LPCSTR;

// Each handle becomes a pointer to its own incomplete struct, so passing an HPEN where an HBRUSH
// is expected fails to compile. The struct is not defined here, and a handle is not meant to be
// dereferenced.
#define GDI_DECLARE_HANDLE(name) \
    struct name##__;             \
    typedef struct name##__* name
GDI_DECLARE_HANDLE(HDC);
GDI_DECLARE_HANDLE(HBITMAP);
GDI_DECLARE_HANDLE(HBRUSH);
GDI_DECLARE_HANDLE(HPEN);
GDI_DECLARE_HANDLE(HFONT);
GDI_DECLARE_HANDLE(HRGN);
GDI_DECLARE_HANDLE(HPALETTE);
GDI_DECLARE_HANDLE(HENHMETAFILE);
GDI_DECLARE_HANDLE(HCOLORSPACE);
#undef GDI_DECLARE_HANDLE

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// ---- Geometry ----
struct POINT {
    LONG x;
    LONG y;
};
// A plain alias: LONG is already 32 bits, so metafile points and API points can be used
// interchangeably.
typedef POINT POINTL;
struct POINTS {
    // Four bytes per point, with coordinates from -32768 to 32767. Larger values must use POINT or
    // they are cut short.
    SHORT x;
    SHORT y;
};
struct SIZE {
    LONG cx;
    LONG cy;
};
typedef SIZE SIZEL;
struct RECT {
    // For drawing, right and bottom are excluded, so width is right - left: 10 to 15 covers the
    // five columns 10 to 14.
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef RECT RECTL;
struct XFORM {
    // Points are row vectors: x' = x*eM11 + y*eM21 + eDx and y' = x*eM12 + y*eM22 + eDy. Swapping
    // eM12 and eM21 turns a rotation the other way.
    FLOAT eM11;
    FLOAT eM12;
    FLOAT eM21;
    FLOAT eM22;
    FLOAT eDx;
    FLOAT eDy;
};
typedef POINT* LPPOINT;
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
typedef SIZE* LPSIZE;

// ---- Pens and brushes ----
struct LOGPEN {
    UINT lopnStyle;
    // The width is taken from x alone; y is there for the layout.
    POINT lopnWidth;
    COLORREF lopnColor;
};
struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    // Read according to lbStyle: an HS_ index for a hatch, a bitmap handle for a pattern, or a
    // pointer to a packed DIB.
    ULONG_PTR lbHatch;
};
// The 32-bit-hatch form stored in metafiles.
struct LOGBRUSH32 {
    UINT lbStyle;
    COLORREF lbColor;
    // With a 32-bit hatch the struct is 12 bytes, against 16 for LOGBRUSH in a 64-bit build.
    // Records must be read through this form, and it cannot hold a 64-bit pointer or handle.
    ULONG lbHatch;
};
struct EXTLOGPEN {
    DWORD elpPenStyle;
    DWORD elpWidth;
    UINT elpBrushStyle;
    COLORREF elpColor;
    // Eight bytes in a 64-bit build, which moves elpNumEntries to offset 24; in EXTLOGPEN32 it is
    // at 20. The two forms cannot be cast into each other.
    ULONG_PTR elpHatch;
    DWORD elpNumEntries;
    // Stands for elpNumEntries lengths. Size a buffer from this field's offset and not from
    // sizeof: in a 64-bit build three entries need 28 + 3*4 = 40 bytes.
    DWORD elpStyleEntry[1];
};
// The form stored in metafiles (32-bit hatch field).
struct EXTLOGPEN32 {
    DWORD elpPenStyle;
    DWORD elpWidth;
    UINT elpBrushStyle;
    COLORREF elpColor;
    ULONG elpHatch;
    DWORD elpNumEntries;
    // The same open-ended tail, here at offset 24: three entries end at byte 36. Check
    // elpNumEntries against the record's size before reading them.
    DWORD elpStyleEntry[1];
};

// ---- Fonts ----
#define LF_FACESIZE 32
#define LF_FULLFACESIZE 64
struct LOGFONTW {
    // The sign matters: a negative value asks for a character height, a positive one for a cell
    // height that includes internal leading, and zero for a default size.
    LONG lfHeight;
    LONG lfWidth;
    // In tenths of a degree, counter-clockwise from the x axis, so 900 is text running straight
    // up.
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    // The terminator counts, leaving at most 31 units for the name. The array starts at offset 28,
    // after five LONGs and eight BYTEs.
    WCHAR lfFaceName[LF_FACESIZE];
};
struct TEXTMETRICW {
    LONG tmHeight;
    // Ascent plus descent gives tmHeight. Internal leading lies inside the ascent, while external
    // leading is extra space between lines and must be added to tmHeight for line spacing.
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    WCHAR tmFirstChar;
    WCHAR tmLastChar;
    WCHAR tmDefaultChar;
    WCHAR tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
struct POLYTEXTW {
    int x;
    int y;
    UINT n;
    LPCWSTR lpstr;
    UINT uiFlags;
    RECT rcl;
    // One advance per unit of lpstr, or an x and y pair per unit when uiFlags has ETO_PDY, which
    // doubles the length needed.
    int* pdx;
};

// ---- Bitmaps ----
struct RGBQUAD {
    // Blue comes first, the reverse of COLORREF. Copying the 32 bits straight across swaps red and
    // blue, so convert through RGB().
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};
struct BITMAPINFOHEADER {
    // Holds the header's own size and tells a reader which header it has. The colour table begins
    // after biSize bytes, which is not necessarily 40.
    DWORD biSize;
    LONG biWidth;
    // Positive means the rows are stored bottom-up, negative means top-down. Take the absolute
    // value for the row count, in a type wide enough to negate the lowest LONG.
    LONG biHeight;
    WORD biPlanes;
    // Together with the width this gives the row size, padded to four bytes: ((width*bits + 31) /
    // 32) * 4. Three pixels at 24 bits are 72 bits and take 12 bytes.
    WORD biBitCount;
    DWORD biCompression;
    // May be zero for BI_RGB, in which case the size follows from row size times row count.
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    // Zero stands for the full table at 8 bits or fewer, so an 8-bit image with 0 here has 256
    // entries.
    DWORD biClrUsed;
    DWORD biClrImportant;
};
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // Open-ended. It holds RGBQUADs for DIB_RGB_COLORS or WORD palette indexes for DIB_PAL_COLORS;
    // with BI_BITFIELDS and a 40-byte header, three DWORD channel masks come first.
    RGBQUAD bmiColors[1];
};
struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    // The pointer's alignment puts it at offset 24 in a 64-bit build, after four bytes of padding,
    // so this struct suits memory and not a file.
    LPVOID bmBits;
};
struct DIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    // The red, green and blue masks, in that order, which say where each channel lies in a 16- or
    // 32-bit pixel.
    DWORD dsBitfields[3];
    HANDLE dshSection;
    DWORD dsOffset;
};
#pragma pack(push, 2)
// Two-byte packing puts bfSize straight after bfType at offset 2. Natural alignment would move it
// to 4 and make the header 16 bytes, not the 14 that files hold.
struct BITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)

// ---- Palettes ----
struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    // Open-ended: palNumEntries colours follow the four leading bytes, so 256 entries need 4 +
    // 256*4 = 1028 bytes.
    PALETTEENTRY palPalEntry[1];
};

// ---- Regions ----
struct RGNDATAHEADER {
    // The size of this header alone, 32 bytes, and not of the whole block.
    DWORD dwSize;
    DWORD iType;
    DWORD nCount;
    // The bytes taken by the rectangles: nCount times 16, as a RECT is four LONGs.
    DWORD nRgnSize;
    RECT rcBound;
};
struct RGNDATA {
    RGNDATAHEADER rdh;
    // The RECTs start here, at offset 32. A block of three is 32 + 3*16 = 80 bytes, so
    // sizeof(RGNDATA) is no guide to a buffer's size.
    char Buffer[1];
};

// ---- Gradients and blending ----
struct TRIVERTEX {
    LONG x;
    LONG y;
    // Channels are 16 bits with the 8-bit value in the high byte: 0x80 is passed as 0x8000. An
    // unshifted 0x80 comes out almost black.
    COLOR16 Red;
    COLOR16 Green;
    COLOR16 Blue;
    COLOR16 Alpha;
};
struct GRADIENT_RECT {
    // Indexes into the vertex array and not coordinates; each must be below nVertices.
    ULONG UpperLeft;
    ULONG LowerRight;
};
struct GRADIENT_TRIANGLE {
    ULONG Vertex1;
    ULONG Vertex2;
    ULONG Vertex3;
};
struct BLENDFUNCTION {
    BYTE BlendOp;
    BYTE BlendFlags;
    // Scales the whole source: 255 leaves it as it is and 0 makes it vanish. It combines with
    // per-pixel alpha when AlphaFormat asks for that.
    BYTE SourceConstantAlpha;
    // With AC_SRC_ALPHA the source colours must already be multiplied by their alpha: pure red at
    // alpha 128 is stored as red 128, not 255.
    BYTE AlphaFormat;
};

// ---- Enhanced metafiles ----
struct ENHMETAHEADER {
    DWORD iType;
    DWORD nSize;
    // In device units with all four edges included, unlike an ordinary RECT, so width is right -
    // left + 1.
    RECTL rclBounds;
    // In hundredths of a millimetre: a frame 2540 wide is one inch.
    RECTL rclFrame;
    DWORD dSignature;
    DWORD nVersion;
    DWORD nBytes;
    DWORD nRecords;
    // Counts slot 0, which is reserved for the metafile itself, so a file that creates no objects
    // has 1.
    WORD nHandles;
    WORD sReserved;
    DWORD nDescription;
    // Measured in bytes from the start of the header, while nDescription counts UTF-16 units.
    // Multiply the count by two before checking the end against nBytes.
    DWORD offDescription;
    DWORD nPalEntries;
    SIZEL szlDevice;
    SIZEL szlMillimeters;
    DWORD cbPixelFormat;
    DWORD offPixelFormat;
    DWORD bOpenGL;
    // Ends the 108-byte form, at offset 100. Shorter headers exist, so check nSize before reading
    // this field or the three before it.
    SIZEL szlMicrometers;
};
struct ENHMETARECORD {
    DWORD iType;
    // The record's full length in bytes, these first two fields included, and a multiple of four.
    // It leads to the next record, so a walk must refuse anything below 8 or past the end of the
    // data.
    DWORD nSize;
    // Parameters number (nSize - 8) / 4: a 16-byte EMR_MOVETOEX has two, x and y.
    DWORD dParm[1];
};
struct HANDLETABLE {
    // Open-ended, with as many slots as the header's nHandles. Records name objects by slot, so
    // check an index before use.
    HGDIOBJ objectHandle[1];
};
// Called once per record; returning 0 stops the enumeration. The objects argument is the length of
// the handle table.
typedef int (*ENHMFENUMPROC)(HDC hdc, HANDLETABLE* table, const ENHMETARECORD* record, int objects,
                             LPARAM data);

// Five LONGs, eight BYTEs and 32 two-byte units: 20 + 8 + 64 = 92. A change of type or padding
// stops the build here instead of misreading records at run time.
static_assert(sizeof(LOGFONTW) == 92, "LOGFONTW must match the metafile layout");
static_assert(sizeof(BITMAPINFOHEADER) == 40, "BITMAPINFOHEADER is 40 bytes");
static_assert(sizeof(ENHMETAHEADER) == 108, "ENHMETAHEADER is 108 bytes");
static_assert(sizeof(BITMAPFILEHEADER) == 14, "BITMAPFILEHEADER is 14 bytes");
static_assert(sizeof(TRIVERTEX) == 16, "TRIVERTEX is 16 bytes");

// ---- Constants ----
#define CLR_INVALID 0xFFFFFFFFu
#define GDI_ERROR 0xFFFFFFFFu
// All bits set at pointer width, because the cast goes through a signed type. It differs from
// null, so a caller that can receive it must test for both.
#define HGDI_ERROR ((HGDIOBJ)(intptr_t)-1)

// Object types
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_METADC 4
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_METAFILE 9
#define OBJ_MEMDC 10
#define OBJ_EXTPEN 11
#define OBJ_ENHMETADC 12
#define OBJ_ENHMETAFILE 13
#define OBJ_COLORSPACE 14

// Stock objects
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
// Index 9 is unassigned, so a loop over the stock objects must cope with a hole there.
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17
#define DC_BRUSH 18
#define DC_PEN 19
// The highest index itself, so a table indexed by these values needs STOCK_LAST + 1 = 20 slots.
#define STOCK_LAST 19

// Pen styles
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_USERSTYLE 7
#define PS_ALTERNATE 8
// A pen style packs four fields, each with its own mask. PS_GEOMETRIC | PS_JOIN_MITER |
// PS_ENDCAP_FLAT | PS_DASH is 0x00012201, and this mask takes out the final 1.
#define PS_STYLE_MASK 0x0000000F
// Zero, so round caps are what a style gets without asking. Compare style & PS_ENDCAP_MASK with
// it, as testing for the bit cannot work; round joins and cosmetic pens are the same.
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000

// Brush styles and hatches
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_INDEXED 4
#define BS_DIBPATTERN 5
#define BS_DIBPATTERNPT 6
#define BS_PATTERN8X8 7
#define BS_DIBPATTERN8X8 8
#define BS_MONOPATTERN 9
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

// Binary raster operations
#define R2_BLACK 1
// Each code minus one is a four-bit truth table indexed by pen*2 + destination. R2_COPYPEN gives
// 12, binary 1100, set where the pen is 1; R2_NOT gives 5, binary 0101, set where the destination
// is 0.
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

// Ternary raster operations
#define SRCCOPY 0x00CC0020u
// Bits 16 to 23 are the truth table for pattern, source and destination. Apply the operation to
// 0xF0, 0xCC and 0xAA to get it: source OR destination is 0xCC | 0xAA = 0xEE.
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define SRCERASE 0x00440328u
#define NOTSRCCOPY 0x00330008u
#define NOTSRCERASE 0x001100A6u
#define MERGECOPY 0x00C000CAu
#define MERGEPAINT 0x00BB0226u
// No source is needed when the table reads the same for source 0 and 1, that is when ((t >> 2) ^
// t) & 0x33 is zero. For 0xF0 it is; for the 0xCC of SRCCOPY it is not.
#define PATCOPY 0x00F00021u
#define PATPAINT 0x00FB0A09u
#define PATINVERT 0x005A0049u
#define DSTINVERT 0x00550009u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u
// This flag and CAPTUREBLT lie above the operation code, so mask them off before comparing a code
// with SRCCOPY and the like. In a MAKEROP4 value the same bits belong to the background operation.
#define NOMIRRORBITMAP 0x80000000u
#define CAPTUREBLT 0x40000000u
// Puts the background's table in the top byte: MAKEROP4(SRCCOPY, PATCOPY) is 0xF0CC0020. MaskBlt
// uses the foreground operation where the mask is 1 and the background one where it is 0.
#define MAKEROP4(fore, back) ((DWORD)((((back) << 8) & 0xFF000000u) | (fore)))

// Background, fill, stretch, arc and graphics modes
#define TRANSPARENT 1
#define OPAQUE 2
#define ALTERNATE 1
// Fills wherever the winding count is not zero, while ALTERNATE fills where the number of
// crossings is odd. A square drawn twice the same way is solid under WINDING and empty under
// ALTERNATE.
#define WINDING 2
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE
#define AD_COUNTERCLOCKWISE 1
#define AD_CLOCKWISE 2
#define GM_COMPATIBLE 1
#define GM_ADVANCED 2
#define MWT_IDENTITY 1
// The new matrix acts before the current one; with MWT_RIGHTMULTIPLY it acts after. With a current
// scale of 2 and a new shift of 10, x = 1 goes to 22 by left and to 12 by right.
#define MWT_LEFTMULTIPLY 2
#define MWT_RIGHTMULTIPLY 3
#define MWT_SET 4

// Mapping modes
#define MM_TEXT 1
// From here to MM_TWIPS the units are physical and y grows upwards, the reverse of MM_TEXT. In
// MM_TWIPS 1440 units make one inch.
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
// Keeps x and y units the same size by adjusting the viewport extent, whereas MM_ANISOTROPIC takes
// both extents as given.
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

// Layout
#define LAYOUT_RTL 0x00000001
#define LAYOUT_BITMAPORIENTATIONPRESERVED 0x00000008

// Regions and clipping
#define ERROR 0
// An empty region is a success and not a failure, so compare region results with ERROR and do not
// treat NULLREGION as one.
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
// The order of operands counts: the first less the second, as FrameRect takes its inside from its
// outside.
#define RGN_DIFF 4
#define RGN_COPY 5
#define RDH_RECTANGLES 1

// Path point types (PolyDraw, GetPath)
#define PT_CLOSEFIGURE 0x01
#define PT_LINETO 0x02
// Comes in runs of three points: two control points and an end point.
#define PT_BEZIERTO 0x04
// Equals PT_LINETO | PT_BEZIERTO, so testing single bits mistakes a move for a line. Clear
// PT_CLOSEFIGURE, which may be added to a line or curve point, and compare the rest for equality.
#define PT_MOVETO 0x06

// Bitmaps
#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define BI_BITFIELDS 3
#define BI_JPEG 4
#define BI_PNG 5
#define DIB_RGB_COLORS 0
// The table then holds two-byte indexes into the DC's palette, so 256 entries take 512 bytes
// instead of 1024, and the pixel data starts sooner in a packed DIB.
#define DIB_PAL_COLORS 1

// Gradients and blending
#define GRADIENT_FILL_RECT_H 0x00000000
#define GRADIENT_FILL_RECT_V 0x00000001
#define GRADIENT_FILL_TRIANGLE 0x00000002
#define GRADIENT_FILL_OP_FLAG 0x000000FF
#define AC_SRC_OVER 0x00
#define AC_SRC_ALPHA 0x01

// Palettes
#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04

// Device capabilities
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMFONTS 22
#define NUMCOLORS 24
#define RASTERCAPS 38
// Pixels per logical inch, used to turn points into a font height: 12 points at 96 give
// -(12*96/72) = -16.
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define DESKTOPVERTRES 117
#define DESKTOPHORZRES 118
#define DT_RASDISPLAY 1
// The RC_ values are bits within the result for RASTERCAPS, not indexes for GetDeviceCaps.
#define RC_BITBLT 0x0001
#define RC_BITMAP64 0x0008
#define RC_DI_BITMAP 0x0080
#define RC_DIBTODEV 0x0200
#define RC_STRETCHBLT 0x0800
#define RC_STRETCHDIB 0x2000

// Text alignment and output
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
// Includes the bit of TA_RIGHT, so mask with TA_CENTER and compare: align & TA_RIGHT is also
// nonzero for centred text. TA_BASELINE contains TA_BOTTOM in the same way.
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define TA_RTLREADING 256
// The parts share no bits, so the sum equals an OR: 24 + 6 + 1 + 256 = 0x11F.
#define TA_MASK (TA_BASELINE + TA_CENTER + TA_UPDATECP + TA_RTLREADING)
#define VTA_BASELINE TA_BASELINE
#define VTA_LEFT TA_BOTTOM
#define VTA_RIGHT TA_TOP
#define VTA_CENTER TA_CENTER
#define VTA_BOTTOM TA_RIGHT
#define VTA_TOP TA_LEFT
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004
#define ETO_GLYPH_INDEX 0x0010
#define ETO_RTLREADING 0x0080
#define ETO_NUMERICSLOCAL 0x0400
#define ETO_NUMERICSLATIN 0x0800
#define ETO_IGNORELANGUAGE 0x1000
// The dx array then holds x and y pairs, two entries per unit of text, so it must have 2*count
// elements.
#define ETO_PDY 0x2000
#define ASPECT_FILTERING 0x0001

// Font weights, charsets, precisions, qualities, pitches and families
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_ULTRALIGHT FW_EXTRALIGHT
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR FW_NORMAL
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_DEMIBOLD FW_SEMIBOLD
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_ULTRABOLD FW_EXTRABOLD
#define FW_HEAVY 900
#define FW_BLACK FW_HEAVY
#define ANSI_CHARSET 0
// Not zero: a LOGFONTW cleared to zeros asks for ANSI_CHARSET, so set this one explicitly when any
// character set will do.
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define SHIFTJIS_CHARSET 128
#define HANGUL_CHARSET 129
#define GB2312_CHARSET 134
#define CHINESEBIG5_CHARSET 136
#define OEM_CHARSET 255
#define JOHAB_CHARSET 130
#define HEBREW_CHARSET 177
#define ARABIC_CHARSET 178
#define GREEK_CHARSET 161
#define TURKISH_CHARSET 162
#define VIETNAMESE_CHARSET 163
#define THAI_CHARSET 222
#define EASTEUROPE_CHARSET 238
#define RUSSIAN_CHARSET 204
#define MAC_CHARSET 77
#define BALTIC_CHARSET 186
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define OUT_OUTLINE_PRECIS 8
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define CLIP_LH_ANGLES 0x10
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define CLEARTYPE_QUALITY 5
#define CLEARTYPE_NATURAL_QUALITY 6
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
// The family fills the high four bits and the pitch the low two, so both share a byte: FIXED_PITCH
// | FF_MODERN is 0x31.
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50
// Reads backwards: in tmPitchAndFamily this bit is set for a variable-pitch font and clear for a
// fixed one.
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

// Enhanced metafile record types
#define ENHMETA_SIGNATURE 0x464D4520u
#define ENHMETA_STAMP 0x0000464Du
#define EMR_HEADER 1
#define EMR_POLYBEZIER 2
#define EMR_POLYGON 3
#define EMR_POLYLINE 4
#define EMR_POLYBEZIERTO 5
#define EMR_POLYLINETO 6
#define EMR_POLYPOLYLINE 7
#define EMR_POLYPOLYGON 8
#define EMR_SETWINDOWEXTEX 9
#define EMR_SETWINDOWORGEX 10
#define EMR_SETVIEWPORTEXTEX 11
#define EMR_SETVIEWPORTORGEX 12
#define EMR_SETBRUSHORGEX 13
#define EMR_EOF 14
#define EMR_SETPIXELV 15
#define EMR_SETMAPPERFLAGS 16
#define EMR_SETMAPMODE 17
#define EMR_SETBKMODE 18
#define EMR_SETPOLYFILLMODE 19
#define EMR_SETROP2 20
#define EMR_SETSTRETCHBLTMODE 21
#define EMR_SETTEXTALIGN 22
#define EMR_SETCOLORADJUSTMENT 23
#define EMR_SETTEXTCOLOR 24
#define EMR_SETBKCOLOR 25
#define EMR_OFFSETCLIPRGN 26
#define EMR_MOVETOEX 27
#define EMR_SETMETARGN 28
#define EMR_EXCLUDECLIPRECT 29
#define EMR_INTERSECTCLIPRECT 30
#define EMR_SCALEVIEWPORTEXTEX 31
#define EMR_SCALEWINDOWEXTEX 32
#define EMR_SAVEDC 33
#define EMR_RESTOREDC 34
#define EMR_SETWORLDTRANSFORM 35
#define EMR_MODIFYWORLDTRANSFORM 36
#define EMR_SELECTOBJECT 37
#define EMR_CREATEPEN 38
#define EMR_CREATEBRUSHINDIRECT 39
#define EMR_DELETEOBJECT 40
#define EMR_ANGLEARC 41
#define EMR_ELLIPSE 42
#define EMR_RECTANGLE 43
#define EMR_ROUNDRECT 44
#define EMR_ARC 45
#define EMR_CHORD 46
#define EMR_PIE 47
#define EMR_SELECTPALETTE 48
#define EMR_CREATEPALETTE 49
#define EMR_SETPALETTEENTRIES 50
#define EMR_RESIZEPALETTE 51
#define EMR_REALIZEPALETTE 52
#define EMR_EXTFLOODFILL 53
#define EMR_LINETO 54
#define EMR_ARCTO 55
#define EMR_POLYDRAW 56
#define EMR_SETARCDIRECTION 57
#define EMR_SETMITERLIMIT 58
#define EMR_BEGINPATH 59
#define EMR_ENDPATH 60
#define EMR_CLOSEFIGURE 61
#define EMR_FILLPATH 62
#define EMR_STROKEANDFILLPATH 63
#define EMR_STROKEPATH 64
#define EMR_FLATTENPATH 65
#define EMR_WIDENPATH 66
#define EMR_SELECTCLIPPATH 67
#define EMR_ABORTPATH 68
// Number 69 is unassigned, as are 107 and 117 further down. A table indexed by record type needs
// an entry for these gaps too.
#define EMR_GDICOMMENT 70
#define EMR_FILLRGN 71
#define EMR_FRAMERGN 72
#define EMR_INVERTRGN 73
#define EMR_PAINTRGN 74
#define EMR_EXTSELECTCLIPRGN 75
#define EMR_BITBLT 76
#define EMR_STRETCHBLT 77
#define EMR_MASKBLT 78
#define EMR_PLGBLT 79
#define EMR_SETDIBITSTODEVICE 80
#define EMR_STRETCHDIBITS 81
#define EMR_EXTCREATEFONTINDIRECTW 82
#define EMR_EXTTEXTOUTA 83
#define EMR_EXTTEXTOUTW 84
// From here to EMR_POLYPOLYGON16 each type is its 32-bit twin plus 83 (2 + 83 = 85) and stores its
// points as POINTS. EMR_POLYDRAW16 breaks the pattern: its twin is 56.
#define EMR_POLYBEZIER16 85
#define EMR_POLYGON16 86
#define EMR_POLYLINE16 87
#define EMR_POLYBEZIERTO16 88
#define EMR_POLYLINETO16 89
#define EMR_POLYPOLYLINE16 90
#define EMR_POLYPOLYGON16 91
#define EMR_POLYDRAW16 92
#define EMR_CREATEMONOBRUSH 93
#define EMR_CREATEDIBPATTERNBRUSHPT 94
#define EMR_EXTCREATEPEN 95
#define EMR_POLYTEXTOUTA 96
#define EMR_POLYTEXTOUTW 97
#define EMR_SETICMMODE 98
#define EMR_CREATECOLORSPACE 99
#define EMR_SETCOLORSPACE 100
#define EMR_DELETECOLORSPACE 101
#define EMR_GLSRECORD 102
#define EMR_GLSBOUNDEDRECORD 103
#define EMR_PIXELFORMAT 104
#define EMR_DRAWESCAPE 105
#define EMR_EXTESCAPE 106
#define EMR_SMALLTEXTOUT 108
#define EMR_FORCEUFIMAPPING 109
#define EMR_NAMEDESCAPE 110
#define EMR_COLORCORRECTPALETTE 111
#define EMR_SETICMPROFILEA 112
#define EMR_SETICMPROFILEW 113
#define EMR_ALPHABLEND 114
#define EMR_SETLAYOUT 115
#define EMR_TRANSPARENTBLT 116
#define EMR_GRADIENTFILL 118
#define EMR_SETLINKEDUFIS 119
#define EMR_SETTEXTJUSTIFICATION 120
#define EMR_COLORMATCHTOTARGETW 121
#define EMR_CREATECOLORSPACEW 122
#define EMR_MIN 1
// Inclusive, so a table indexed by type needs EMR_MAX + 1 = 123 slots.
#define EMR_MAX 122

// ---- Colour helpers ----
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    // Each byte is widened to unsigned before it is shifted. RGB(0x12, 0x34, 0x56) gives
    // 0x00563412.
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
           (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFF);
}
constexpr COLORREF PALETTERGB(BYTE r, BYTE g, BYTE b) {
    // The tag in the top byte asks for the nearest colour in the DC's palette. GetRValue and its
    // siblings ignore that byte and still work on the result.
    return 0x02000000u | RGB(r, g, b);
}
constexpr COLORREF PALETTEINDEX(WORD i) {
    // The low 16 bits are a palette slot and not a colour: PALETTEINDEX(5) is 0x01000005, from
    // which GetRValue would return 5. Resolve it against a palette before taking channels.
    return 0x01000000u | i;
}

extern "C" {

// ==== platform/gdi: device contexts ====
GDI_API HDC CreateCompatibleDC(HDC hdc);
GDI_API BOOL DeleteDC(HDC hdc);
GDI_API int SaveDC(HDC hdc);
// A positive value names a level returned by SaveDC, a negative one counts back from the newest,
// so -1 undoes the last save. Levels saved after the restored one are dropped.
GDI_API BOOL RestoreDC(HDC hdc, int savedDc);
GDI_API int GetDeviceCaps(HDC hdc, int index);
GDI_API BOOL GdiFlush(void);
GDI_API DWORD SetLayout(HDC hdc, DWORD layout);
GDI_API DWORD GetLayout(HDC hdc);

// ==== platform/gdi: objects ====
GDI_API HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj);
// Select the object out of its DC first; the value SelectObject returned earlier is what to put
// back.
GDI_API BOOL DeleteObject(HGDIOBJ obj);
GDI_API HGDIOBJ GetStockObject(int index);
GDI_API int GetObjectW(HGDIOBJ obj, int size, LPVOID out);
GDI_API DWORD GetObjectType(HGDIOBJ obj);
GDI_API HGDIOBJ GetCurrentObject(HDC hdc, UINT type);
GDI_API COLORREF SetDCBrushColor(HDC hdc, COLORREF color);
GDI_API COLORREF GetDCBrushColor(HDC hdc);
GDI_API COLORREF SetDCPenColor(HDC hdc, COLORREF color);
GDI_API COLORREF GetDCPenColor(HDC hdc);

// ==== platform/gdi: bitmaps ====
// A bitmap or DIB section whose pixels would exceed 1 GB is refused.
GDI_API HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits,
                                 HANDLE section, DWORD offset);
GDI_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits);
GDI_API HBITMAP CreateBitmapIndirect(const BITMAP* bm);
GDI_API HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
GDI_API HBITMAP CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* header, DWORD init,
                               const void* bits, const BITMAPINFO* info, UINT usage);
GDI_API int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits,
                      BITMAPINFO* info, UINT usage);
GDI_API int SetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, const void* bits,
                      const BITMAPINFO* info, UINT usage);
GDI_API LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits);
GDI_API LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits);
GDI_API UINT GetDIBColorTable(HDC hdc, UINT start, UINT count, RGBQUAD* colors);
GDI_API UINT SetDIBColorTable(HDC hdc, UINT start, UINT count, const RGBQUAD* colors);
// Passed as init to CreateDIBitmap to have the new bitmap filled from bits.
#define CBM_INIT 0x04

// ==== platform/gdi: mapping and transforms ====
GDI_API int SetMapMode(HDC hdc, int mode);
GDI_API int GetMapMode(HDC hdc);
GDI_API BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* old);
GDI_API BOOL GetWindowOrgEx(HDC hdc, POINT* out);
// Device x is (x - window origin) * viewport extent / window extent + viewport origin. With
// origins 100 and 10 and extents 100 and 200, x = 150 goes to 50*200/100 + 10 = 110.
GDI_API BOOL SetWindowExtEx(HDC hdc, int x, int y, SIZE* old);
GDI_API BOOL GetWindowExtEx(HDC hdc, SIZE* out);
GDI_API BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* old);
GDI_API BOOL GetViewportOrgEx(HDC hdc, POINT* out);
GDI_API BOOL SetViewportExtEx(HDC hdc, int x, int y, SIZE* old);
GDI_API BOOL GetViewportExtEx(HDC hdc, SIZE* out);
GDI_API BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, POINT* old);
GDI_API BOOL OffsetViewportOrgEx(HDC hdc, int dx, int dy, POINT* old);
GDI_API BOOL ScaleWindowExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, SIZE* old);
GDI_API BOOL ScaleViewportExtEx(HDC hdc, int xNum, int xDenom, int yNum, int yDenom, SIZE* old);
GDI_API int SetGraphicsMode(HDC hdc, int mode);
GDI_API int GetGraphicsMode(HDC hdc);
GDI_API BOOL SetWorldTransform(HDC hdc, const XFORM* xf);
GDI_API BOOL ModifyWorldTransform(HDC hdc, const XFORM* xf, DWORD mode);
GDI_API BOOL GetWorldTransform(HDC hdc, XFORM* xf);
// The result applies a first and then b; the order matters as soon as one scales or rotates and
// the other shifts.
GDI_API BOOL CombineTransform(XFORM* out, const XFORM* a, const XFORM* b);
GDI_API BOOL LPtoDP(HDC hdc, POINT* pts, int count);
GDI_API BOOL DPtoLP(HDC hdc, POINT* pts, int count);

// ==== platform/gdi: attributes ====
GDI_API int SetROP2(HDC hdc, int rop2);
GDI_API int GetROP2(HDC hdc);
GDI_API int SetBkMode(HDC hdc, int mode);
GDI_API int GetBkMode(HDC hdc);
GDI_API COLORREF SetBkColor(HDC hdc, COLORREF color);
GDI_API COLORREF GetBkColor(HDC hdc);
GDI_API COLORREF SetTextColor(HDC hdc, COLORREF color);
GDI_API COLORREF GetTextColor(HDC hdc);
GDI_API UINT SetTextAlign(HDC hdc, UINT align);
GDI_API UINT GetTextAlign(HDC hdc);
GDI_API int SetTextCharacterExtra(HDC hdc, int extra);
GDI_API int GetTextCharacterExtra(HDC hdc);
GDI_API BOOL SetTextJustification(HDC hdc, int breakExtra, int breakCount);
GDI_API DWORD SetMapperFlags(HDC hdc, DWORD flags);
GDI_API int SetPolyFillMode(HDC hdc, int mode);
GDI_API int GetPolyFillMode(HDC hdc);
GDI_API int SetStretchBltMode(HDC hdc, int mode);
GDI_API int GetStretchBltMode(HDC hdc);
GDI_API int SetArcDirection(HDC hdc, int direction);
GDI_API int GetArcDirection(HDC hdc);
GDI_API BOOL SetBrushOrgEx(HDC hdc, int x, int y, POINT* old);
GDI_API BOOL GetBrushOrgEx(HDC hdc, POINT* out);
GDI_API BOOL SetMiterLimit(HDC hdc, FLOAT limit, FLOAT* old);
GDI_API BOOL GetMiterLimit(HDC hdc, FLOAT* out);

// ==== platform/gdi: pens, brushes, palettes ====
GDI_API HPEN CreatePen(int style, int width, COLORREF color);
GDI_API HPEN CreatePenIndirect(const LOGPEN* lp);
GDI_API HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount,
                          const DWORD* styles);
GDI_API HBRUSH CreateSolidBrush(COLORREF color);
GDI_API HBRUSH CreateHatchBrush(int hatch, COLORREF color);
GDI_API HBRUSH CreatePatternBrush(HBITMAP bitmap);
GDI_API HBRUSH CreateDIBPatternBrushPt(const void* packedDib, UINT usage);
GDI_API HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
GDI_API HPALETTE CreatePalette(const LOGPALETTE* lp);
GDI_API HPALETTE SelectPalette(HDC hdc, HPALETTE pal, BOOL forceBackground);
GDI_API UINT RealizePalette(HDC hdc);
GDI_API UINT GetPaletteEntries(HPALETTE pal, UINT start, UINT count, PALETTEENTRY* out);
GDI_API UINT SetPaletteEntries(HPALETTE pal, UINT start, UINT count, const PALETTEENTRY* in);
GDI_API BOOL ResizePalette(HPALETTE pal, UINT count);
GDI_API UINT GetNearestPaletteIndex(HPALETTE pal, COLORREF color);
GDI_API COLORREF GetNearestColor(HDC hdc, COLORREF color);

// ==== platform/gdi: drawing ====
GDI_API BOOL MoveToEx(HDC hdc, int x, int y, POINT* old);
// Draws from the current position, leaves out the end pixel and makes the end point the new
// position, so joined lines do not paint a shared pixel twice.
GDI_API BOOL LineTo(HDC hdc, int x, int y);
GDI_API BOOL GetCurrentPositionEx(HDC hdc, POINT* out);
GDI_API BOOL Polyline(HDC hdc, const POINT* pts, int count);
GDI_API BOOL PolylineTo(HDC hdc, const POINT* pts, DWORD count);
GDI_API BOOL PolyPolyline(HDC hdc, const POINT* pts, const DWORD* counts, DWORD polys);
GDI_API BOOL Polygon(HDC hdc, const POINT* pts, int count);
GDI_API BOOL PolyPolygon(HDC hdc, const POINT* pts, const INT* counts, int polys);
// Needs 1 + 3n points for n curves, while PolyBezierTo needs 3n because the current position is
// its first: two curves take 7 and 6.
GDI_API BOOL PolyBezier(HDC hdc, const POINT* pts, DWORD count);
GDI_API BOOL PolyBezierTo(HDC hdc, const POINT* pts, DWORD count);
GDI_API BOOL PolyDraw(HDC hdc, const POINT* pts, const BYTE* types, int count);
GDI_API BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
// The last two arguments are the full width and height of the corner ellipse, so the corner radii
// are half of them.
GDI_API BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
GDI_API BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
// The start and end points need not lie on the ellipse: each sets a ray from the centre, and the
// arc runs between the places where the rays cross the curve.
GDI_API BOOL Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart,
                 int xEnd, int yEnd);
GDI_API BOOL ArcTo(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart,
                   int xEnd, int yEnd);
GDI_API BOOL Chord(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart,
                   int xEnd, int yEnd);
GDI_API BOOL Pie(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart,
                 int xEnd, int yEnd);
GDI_API BOOL AngleArc(HDC hdc, int x, int y, DWORD radius, FLOAT startAngle, FLOAT sweepAngle);
GDI_API COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color);
GDI_API BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color);
GDI_API COLORREF GetPixel(HDC hdc, int x, int y);
// Returns 0 for a missing DC, rectangle or brush. It returns 1 when the DC's mapping is not valid,
// although nothing is painted.
GDI_API int FillRect(HDC hdc, const RECT* rc, HBRUSH brush);
GDI_API int FrameRect(HDC hdc, const RECT* rc, HBRUSH brush);
GDI_API BOOL InvertRect(HDC hdc, const RECT* rc);
// Fails when the start point is outside the visible region or does not itself match. Any type
// other than FLOODFILLSURFACE is handled as a border fill, where color is the colour to stop at.
GDI_API BOOL ExtFloodFill(HDC hdc, int x, int y, COLORREF color, UINT type);
GDI_API BOOL FloodFill(HDC hdc, int x, int y, COLORREF color);
#define FLOODFILLBORDER 0
#define FLOODFILLSURFACE 1

// ==== platform/gdi: blits, gradients, alpha ====
GDI_API BOOL PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
GDI_API BOOL BitBlt(HDC hdc, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, DWORD rop);
GDI_API BOOL StretchBlt(HDC hdc, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, int wSrc,
                        int hSrc, DWORD rop);
GDI_API BOOL MaskBlt(HDC hdc, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, HBITMAP mask,
                     int xMask, int yMask, DWORD rop4);
// dst3 gives the upper-left, upper-right and lower-left corners; the fourth follows as second +
// third - first.
GDI_API BOOL PlgBlt(HDC hdc, const POINT* dst3, HDC src, int xSrc, int ySrc, int wSrc, int hSrc,
                    HBITMAP mask, int xMask, int yMask);
GDI_API BOOL TransparentBlt(HDC hdc, int x, int y, int w, int h, HDC src, int xSrc, int ySrc,
                            int wSrc, int hSrc, UINT transparent);
GDI_API BOOL AlphaBlend(HDC hdc, int x, int y, int w, int h, HDC src, int xSrc, int ySrc, int wSrc,
                        int hSrc, BLENDFUNCTION blend);
// The mode decides how mesh is read: GRADIENT_RECTs for the two rectangle modes,
// GRADIENT_TRIANGLEs for the triangle mode. nMesh counts those elements, not bytes.
GDI_API BOOL GradientFill(HDC hdc, TRIVERTEX* vertices, ULONG nVertices, void* mesh, ULONG nMesh,
                          ULONG mode);
GDI_API int StretchDIBits(HDC hdc, int x, int y, int w, int h, int xSrc, int ySrc, int wSrc,
                          int hSrc, const void* bits, const BITMAPINFO* info, UINT usage,
                          DWORD rop);
GDI_API int SetDIBitsToDevice(HDC hdc, int x, int y, DWORD w, DWORD h, int xSrc, int ySrc,
                              UINT startScan, UINT lines, const void* bits, const BITMAPINFO* info,
                              UINT usage);

// ==== platform/gdi: regions ====
GDI_API HRGN CreateRectRgn(int left, int top, int right, int bottom);
GDI_API HRGN CreateRectRgnIndirect(const RECT* rc);
GDI_API HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int w, int h);
GDI_API HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
GDI_API HRGN CreateEllipticRgnIndirect(const RECT* rc);
GDI_API HRGN CreatePolygonRgn(const POINT* pts, int count, int fillMode);
GDI_API HRGN CreatePolyPolygonRgn(const POINT* pts, const INT* counts, int polys, int fillMode);
GDI_API HRGN ExtCreateRegion(const XFORM* xf, DWORD size, const RGNDATA* data);
GDI_API BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
// dst must be an existing region, whose contents are replaced. It may also be one of the sources.
GDI_API int CombineRgn(HRGN dst, HRGN a, HRGN b, int mode);
GDI_API int OffsetRgn(HRGN rgn, int dx, int dy);
GDI_API int GetRgnBox(HRGN rgn, RECT* out);
GDI_API BOOL PtInRegion(HRGN rgn, int x, int y);
GDI_API BOOL RectInRegion(HRGN rgn, const RECT* rc);
GDI_API BOOL EqualRgn(HRGN a, HRGN b);
GDI_API DWORD GetRegionData(HRGN rgn, DWORD size, RGNDATA* out);
GDI_API BOOL FillRgn(HDC hdc, HRGN rgn, HBRUSH brush);
GDI_API BOOL FrameRgn(HDC hdc, HRGN rgn, HBRUSH brush, int w, int h);
GDI_API BOOL InvertRgn(HDC hdc, HRGN rgn);
GDI_API BOOL PaintRgn(HDC hdc, HRGN rgn);

// ==== platform/gdi: clipping ====
GDI_API int SelectClipRgn(HDC hdc, HRGN rgn);
GDI_API int ExtSelectClipRgn(HDC hdc, HRGN rgn, int mode);
GDI_API int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
GDI_API int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
GDI_API int OffsetClipRgn(HDC hdc, int dx, int dy);
GDI_API int SetMetaRgn(HDC hdc);
GDI_API int GetMetaRgn(HDC hdc, HRGN out);
// Returns 1 if there is a clip region, 0 if there is none and -1 on error, unlike its neighbours,
// which return a region type.
GDI_API int GetClipRgn(HDC hdc, HRGN out);
GDI_API int GetClipBox(HDC hdc, RECT* out);
GDI_API BOOL SelectClipPath(HDC hdc, int mode);
GDI_API BOOL PtVisible(HDC hdc, int x, int y);
GDI_API BOOL RectVisible(HDC hdc, const RECT* rc);

// ==== platform/gdi: paths ====
GDI_API BOOL BeginPath(HDC hdc);
GDI_API BOOL EndPath(HDC hdc);
GDI_API BOOL AbortPath(HDC hdc);
GDI_API BOOL CloseFigure(HDC hdc);
GDI_API BOOL FillPath(HDC hdc);
GDI_API BOOL StrokePath(HDC hdc);
GDI_API BOOL StrokeAndFillPath(HDC hdc);
GDI_API BOOL WidenPath(HDC hdc);
GDI_API BOOL FlattenPath(HDC hdc);
GDI_API HRGN PathToRegion(HDC hdc);
// A count of 0 asks for the number of points, so callers can size both arrays before the second
// call.
GDI_API int GetPath(HDC hdc, POINT* pts, BYTE* types, int count);

// ==== platform/gdi: rectangle helpers ====
GDI_API BOOL SetRect(RECT* rc, int left, int top, int right, int bottom);
GDI_API BOOL SetRectEmpty(RECT* rc);
GDI_API BOOL CopyRect(RECT* dst, const RECT* src);
GDI_API BOOL IsRectEmpty(const RECT* rc);
GDI_API BOOL EqualRect(const RECT* a, const RECT* b);
GDI_API BOOL PtInRect(const RECT* rc, POINT pt);
GDI_API BOOL OffsetRect(RECT* rc, int dx, int dy);
GDI_API BOOL InflateRect(RECT* rc, int dx, int dy);
GDI_API BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b);
GDI_API BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b);

// ==== platform/gdi/text: fonts and text ====
GDI_API HFONT CreateFontIndirectW(const LOGFONTW* lf);
GDI_API HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight,
                          DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                          DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                          DWORD pitchAndFamily, LPCWSTR face);
GDI_API BOOL TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count);
GDI_API BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rc, LPCWSTR text,
                         UINT count, const INT* dx);
GDI_API BOOL PolyTextOutW(HDC hdc, const POLYTEXTW* texts, int count);
GDI_API BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, SIZE* out);
GDI_API BOOL GetTextMetricsW(HDC hdc, TEXTMETRICW* out);
GDI_API int GetTextFaceW(HDC hdc, int count, LPWSTR out);
GDI_API BOOL GetTextExtentExPointW(HDC hdc, LPCWSTR text, int count, int maxExtent, INT* fit,
                                   INT* dx, SIZE* out);
// Both ends of the range are included, so out must hold last - first + 1 values.
GDI_API BOOL GetCharWidth32W(HDC hdc, UINT first, UINT last, INT* out);

// ==== platform/gdi/emf: enhanced metafiles ====
GDI_API HENHMETAFILE SetEnhMetaFileBits(UINT size, const BYTE* data);
GDI_API UINT GetEnhMetaFileBits(HENHMETAFILE emf, UINT size, BYTE* out);
GDI_API UINT GetEnhMetaFileHeader(HENHMETAFILE emf, UINT size, ENHMETAHEADER* out);
GDI_API BOOL DeleteEnhMetaFile(HENHMETAFILE emf);
GDI_API BOOL PlayEnhMetaFile(HDC hdc, HENHMETAFILE emf, const RECT* rc);
GDI_API BOOL EnumEnhMetaFile(HDC hdc, HENHMETAFILE emf, ENHMFENUMPROC proc, LPVOID data,
                             const RECT* rc);
GDI_API BOOL PlayEnhMetaFileRecord(HDC hdc, HANDLETABLE* table, const ENHMETARECORD* record,
                                   UINT handles);

}  // extern "C"

// An inline function and not a macro, so the name stays usable as a member or in a namespace;
// inline also lets many sources include this header without duplicate definitions.
inline int GetObject(HGDIOBJ obj, int size, LPVOID out) {
    return GetObjectW(obj, size, out);
}
