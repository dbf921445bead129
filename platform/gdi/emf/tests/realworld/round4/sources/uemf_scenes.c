// Writes the metafiles of this folder through libuemf's record writers (and
// a few records the writers lack, made by hand below):
//   cc -O1 -o uemf_scenes uemf_scenes.c -luemf -lm && ./uemf_scenes OUTDIR
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <uemf.h>
#include <upmf.h>

typedef struct {
    EMFTRACK *et;
    EMFHANDLES *eht;
} W;

static void add(W *w, char *rec) {
    if (!rec) {
        fprintf(stderr, "record writer failed\n");
        exit(1);
    }
    // The PolyDraw writers leave the record unpadded; frame it as recorders do.
    uint32_t size = ((uint32_t *)rec)[1];
    if (size % 4) {
        uint32_t padded = (size + 3) & ~3u;
        rec = realloc(rec, padded);
        memset(rec + size, 0, padded - size);
        ((uint32_t *)rec)[1] = padded;
    }
    if (emf_append((U_ENHMETARECORD *)rec, w->et, 1)) {
        fprintf(stderr, "append failed\n");
        exit(1);
    }
}

static U_RECTL R(int l, int t, int r, int b) {
    U_RECTL x = {l, t, r, b};
    return x;
}
static U_POINTL P(int x, int y) {
    U_POINTL p = {x, y};
    return p;
}
static U_COLORREF C(int r, int g, int b) { return colorref3_set(r, g, b); }

// A 400 x 300 picture on a 1024 x 768 device of 320 x 240 mm (3.2 px/mm).
static void begin(W *w, const char *path, int width, int height) {
    if (emf_start(path, 1000000, 250000, &w->et) || emf_htable_create(128, 128, &w->eht)) exit(1);
    uint16_t *desc = U_Utf8ToUtf16le("uemf test\0scene\0", 17, NULL);
    U_RECTL bounds = R(0, 0, width, height);
    U_RECTL frame = R(0, 0, (int)lround(width * 31.25), (int)lround(height * 31.25));
    add(w, U_EMRHEADER_set(bounds, frame, NULL, 17, desc, sizel_set(1024, 768),
                           sizel_set(320, 240), 0));
    free(desc);
}

static void finish(W *w) {
    add(w, U_EMREOF_set(0, NULL, w->et));
    emf_finish(w->et, w->eht);
    emf_free(&w->et);
    emf_htable_free(&w->eht);
}

static uint32_t solid_brush(W *w, U_COLORREF c) {
    uint32_t ih;
    add(w, createbrushindirect_set(&ih, w->eht, logbrush_set(U_BS_SOLID, c, 0)));
    add(w, selectobject_set(ih, w->eht));
    return ih;
}

static uint32_t pen(W *w, uint32_t style, int width, U_COLORREF c) {
    uint32_t ih;
    U_POINT pw = {width, 0};
    add(w, createpen_set(&ih, w->eht, logpen_set(style, pw, c)));
    add(w, selectobject_set(ih, w->eht));
    return ih;
}

static uint32_t geo_pen(W *w, uint32_t style, int width, U_COLORREF c) {
    uint32_t ih;
    PU_EXTLOGPEN elp = extlogpen_set(U_PS_GEOMETRIC | style, width, U_BS_SOLID, c, 0, 0, NULL);
    add(w, extcreatepen_set(&ih, w->eht, NULL, 0, NULL, elp));
    free(elp);
    add(w, selectobject_set(ih, w->eht));
    return ih;
}

static void del(W *w, uint32_t ih) {
    uint32_t i = ih;
    add(w, deleteobject_set(&i, w->eht));
}

static void null_pen(W *w) { add(w, selectobject_set(U_NULL_PEN | 0x80000000u, w->eht)); }

static void rect(W *w, int l, int t, int r, int b) { add(w, U_EMRRECTANGLE_set(R(l, t, r, b))); }

// ---- bitmaps ------------------------------------------------------------

// Sixteen distinct colours; a picture's pixel (x,y) shows colour (x + 2y) % n.
static const uint8_t kPal[16][3] = {
    {255, 0, 0},   {0, 160, 0},   {0, 0, 255},     {255, 200, 0},   {0, 200, 200}, {200, 0, 200},
    {128, 64, 0},  {0, 0, 0},     {255, 255, 255}, {128, 128, 128}, {255, 128, 128}, {128, 255, 128},
    {128, 128, 255}, {64, 0, 128}, {0, 96, 64},    {200, 100, 50}};

static int pix_index(int x, int y, int n) { return (x + 2 * y) % n; }

// A DIB: header, table (colours or masks) and bits, of any depth.
typedef struct {
    PU_BITMAPINFO bmi;
    char *px;
    uint32_t cbPx;
} Dib;

static const uint32_t *masks_for_writer;

// Builds a `width` x `height` DIB showing the pattern. `topDown` writes the
// rows top first with a negative height. `masks` (3 entries) selects
// BI_BITFIELDS for 16 and 32 bits.
static Dib make_dib(int width, int height, int bits, int topDown, const uint32_t *masks, int cell) {
    Dib d;
    int colours = bits <= 8 ? (1 << bits) : 0;
    int used = bits == 8 ? 16 : colours;  // 8-bit: a short table
    int table = used;
    size_t hdr = sizeof(U_BITMAPINFOHEADER) + 4 * table;
    d.bmi = calloc(1, hdr);
    masks_for_writer = masks;
    uint32_t stride = ((uint32_t)(width * bits + 31) / 32) * 4;
    d.cbPx = stride * height;
    d.px = calloc(1, d.cbPx);
    d.bmi->bmiHeader = bitmapinfoheader_set(width, topDown ? -height : height, 1, bits,
                                            U_BI_RGB, d.cbPx, 3780, 3780,
                                            bits == 8 ? used : 0, 0);
    uint32_t *tab = (uint32_t *)((char *)d.bmi + sizeof(U_BITMAPINFOHEADER));
    {
        for (int i = 0; i < used; ++i) {
            int k = colours == 2 ? (i ? 2 : 3) : i % 16;  // 1 bit: yellow and blue
            tab[i] = kPal[k][2] | kPal[k][1] << 8 | (uint32_t)kPal[k][0] << 16;
        }
    }
    for (int y = 0; y < height; ++y) {
        int row = topDown ? y : height - 1 - y;
        uint8_t *p = (uint8_t *)d.px + (size_t)row * stride;
        for (int x = 0; x < width; ++x) {
            int n = colours == 2 ? 2 : 16;
            int idx = pix_index(x / cell, y / cell, n);
            int k = colours == 2 ? (idx ? 2 : 3) : idx;
            int r = kPal[k][0], g = kPal[k][1], b = kPal[k][2];
            switch (bits) {
                case 1:
                    if (idx) p[x / 8] |= 0x80 >> (x % 8);
                    break;
                case 4:
                    p[x / 2] |= (x % 2) ? idx : idx << 4;
                    break;
                case 8:
                    p[x] = idx;
                    break;
                case 16: {
                    uint16_t v;
                    if (masks && masks[1] == 0x07E0)
                        v = (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3);
                    else
                        v = (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
                    p[2 * x] = v & 0xFF;
                    p[2 * x + 1] = v >> 8;
                    break;
                }
                case 24:
                    p[3 * x] = b, p[3 * x + 1] = g, p[3 * x + 2] = r;
                    break;
                case 32:
                    if (masks && masks[0] == 0xFF) {  // R in the low byte
                        p[4 * x] = r, p[4 * x + 1] = g, p[4 * x + 2] = b;
                    } else {
                        p[4 * x] = b, p[4 * x + 1] = g, p[4 * x + 2] = r;
                    }
                    p[4 * x + 3] = 0;
                    break;
            }
        }
    }
    return d;
}

static void free_dib(Dib *d) {
    free(d->bmi);
    free(d->px);
}

static const U_XFORM kIdentity = {1, 0, 0, 1, 0, 0};

// The writer sizes a header by its colour table only, leaving BI_BITFIELDS
// masks out; put them back after the 40-byte header of a StretchDIBits.
static char *with_masks(char *rec, const uint32_t *masks) {
    if (!masks) return rec;
    uint32_t size = *(uint32_t *)(rec + 4);
    char *out = calloc(1, size + 12);
    memcpy(out, rec, 120);
    memcpy(out + 120, masks, 12);
    memcpy(out + 132, rec + 120, size - 120);
    *(uint32_t *)(out + 4) = size + 12;
    *(uint32_t *)(out + 52) = 52;   // cbBmiSrc
    *(uint32_t *)(out + 56) = 132;  // offBitsSrc
    *(uint32_t *)(out + 80 + 16) = U_BI_BITFIELDS;
    free(rec);
    return out;
}

static void scene_bitmaps(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_bitmaps.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    static const uint32_t m555[3] = {0x7C00, 0x03E0, 0x001F};
    static const uint32_t m565[3] = {0xF800, 0x07E0, 0x001F};
    static const uint32_t m888[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    static const uint32_t mBgr[3] = {0x0000FF, 0x00FF00, 0xFF0000};
    struct {
        int bits, topDown;
        const uint32_t *masks;
    } kinds[] = {{1, 0, NULL},  {4, 0, NULL},  {8, 0, NULL}, {16, 0, NULL}, {16, 0, m555},
                 {16, 0, m565}, {24, 0, NULL}, {32, 0, NULL}, {32, 0, m888}, {32, 0, mBgr},
                 {1, 1, NULL},  {4, 1, NULL},  {8, 1, NULL}, {24, 1, NULL}, {32, 1, NULL}};
    // Row of StretchDIBits: each 7 x 5 picture drawn 5 times larger.
    for (int i = 0; i < 15; ++i) {
        Dib d = make_dib(7, 5, kinds[i].bits, kinds[i].topDown, kinds[i].masks, 1);
        int x = 5 + (i % 8) * 48, y = 5 + (i / 8) * 30;
        add(&w, with_masks(U_EMRSTRETCHDIBITS_set(R(x, y, x + 34, y + 24), P(x, y), P(35, 25),
                                                  P(0, 0), P(7, 5), U_DIB_RGB_COLORS, U_SRCCOPY,
                                                  d.bmi, d.cbPx, d.px),
                           kinds[i].masks));
        free_dib(&d);
    }
    // A source rectangle inside the picture: 4 x 3 from (2,1), both ways up.
    for (int td = 0; td < 2; ++td) {
        Dib d = make_dib(7, 5, 24, td, NULL, 1);
        int x = 5 + td * 48, y = 70;
        add(&w, U_EMRSTRETCHDIBITS_set(R(x, y, x + 39, y + 29), P(x, y), P(40, 30), P(2, 1), P(4, 3),
                                       U_DIB_RGB_COLORS, U_SRCCOPY, d.bmi, d.cbPx, d.px));
        free_dib(&d);
    }
    // BitBlt of part of a 29 x 19 picture of 3-pixel cells, from (4,3).
    {
        Dib d = make_dib(29, 19, 24, 0, NULL, 3);
        add(&w, U_EMRBITBLT_set(R(110, 70, 129, 81), P(110, 70), P(20, 12), P(4, 3), kIdentity,
                                C(255, 255, 255), U_DIB_RGB_COLORS, U_SRCCOPY, d.bmi, d.cbPx, d.px));
        // StretchBlt of the rectangle (3,2) 13 x 9 to 65 x 45, and mirrored.
        add(&w, U_EMRSTRETCHBLT_set(R(140, 70, 204, 114), P(140, 70), P(65, 45), P(3, 2), P(13, 9),
                                    kIdentity, C(255, 255, 255), U_DIB_RGB_COLORS, U_SRCCOPY,
                                    d.bmi, d.cbPx, d.px));
        add(&w, U_EMRSTRETCHBLT_set(R(210, 70, 274, 114), P(274, 70), P(-65, 45), P(3, 2), P(13, 9),
                                    kIdentity, C(255, 255, 255), U_DIB_RGB_COLORS, U_SRCCOPY,
                                    d.bmi, d.cbPx, d.px));
        free_dib(&d);
    }
    // SetDIBitsToDevice: the whole picture, then a part from (5,4) 12 x 9,
    // then the same picture in two bands of scan lines.
    {
        Dib d = make_dib(29, 19, 8, 0, NULL, 3);
        add(&w, U_EMRSETDIBITSTODEVICE_set(R(290, 70, 318, 88), P(290, 70), P(0, 0), P(29, 19),
                                           U_DIB_RGB_COLORS, 0, 19, d.bmi, d.cbPx, d.px));
        add(&w, U_EMRSETDIBITSTODEVICE_set(R(330, 70, 341, 78), P(330, 70), P(5, 4), P(12, 9),
                                           U_DIB_RGB_COLORS, 0, 19, d.bmi, d.cbPx, d.px));
        // Bottom band: scan lines 0..9 (the lowest ten rows of the picture).
        uint32_t stride = 32;
        add(&w, U_EMRSETDIBITSTODEVICE_set(R(290, 100, 318, 118), P(290, 100), P(0, 0), P(29, 19),
                                           U_DIB_RGB_COLORS, 0, 10, d.bmi, stride * 10, d.px));
        add(&w, U_EMRSETDIBITSTODEVICE_set(R(290, 100, 318, 118), P(290, 100), P(0, 0), P(29, 19),
                                           U_DIB_RGB_COLORS, 10, 9, d.bmi, stride * 9,
                                           d.px + stride * 10));
        free_dib(&d);
    }
    // DIB pattern brushes of each depth, 8 x 8, filling 40 x 40 squares.
    int pbits[] = {1, 4, 8, 24, 32};
    for (int i = 0; i < 5; ++i) {
        Dib d = make_dib(8, 8, pbits[i], 0, NULL, 2);
        uint32_t ih;
        add(&w, createdibpatternbrushpt_set(&ih, w.eht, U_DIB_RGB_COLORS, d.bmi, d.cbPx, d.px));
        add(&w, selectobject_set(ih, w.eht));
        null_pen(&w);
        int x = 10 + i * 50;
        rect(&w, x, 140, x + 41, 181);
        add(&w, selectobject_set(U_WHITE_BRUSH | 0x80000000u, w.eht));
        del(&w, ih);
        free_dib(&d);
    }
    // A pattern brush with its origin moved by 3,2.
    {
        Dib d = make_dib(8, 8, 24, 0, NULL, 2);
        uint32_t ih;
        add(&w, createdibpatternbrushpt_set(&ih, w.eht, U_DIB_RGB_COLORS, d.bmi, d.cbPx, d.px));
        add(&w, selectobject_set(ih, w.eht));
        add(&w, U_EMRSETBRUSHORGEX_set(P(3, 2)));
        rect(&w, 260, 140, 301, 181);
        add(&w, U_EMRSETBRUSHORGEX_set(P(0, 0)));
        add(&w, selectobject_set(U_WHITE_BRUSH | 0x80000000u, w.eht));
        del(&w, ih);
        free_dib(&d);
    }
    // A monochrome brush from CreateDIBPatternBrushPt with DIB_RGB_COLORS
    // keeps its table's colours; a CreateMonoBrush takes text and back colours.
    {
        Dib d = make_dib(8, 8, 1, 0, NULL, 2);
        add(&w, U_EMRSETTEXTCOLOR_set(C(255, 0, 0)));
        add(&w, U_EMRSETBKCOLOR_set(C(0, 255, 0)));
        uint32_t ih;
        add(&w, createmonobrush_set(&ih, w.eht, U_DIB_RGB_COLORS, d.bmi, d.cbPx, d.px));
        add(&w, selectobject_set(ih, w.eht));
        rect(&w, 310, 140, 351, 181);
        add(&w, selectobject_set(U_WHITE_BRUSH | 0x80000000u, w.eht));
        del(&w, ih);
        add(&w, U_EMRSETTEXTCOLOR_set(C(0, 0, 0)));
        add(&w, U_EMRSETBKCOLOR_set(C(255, 255, 255)));
        free_dib(&d);
    }
    // Raster operations with a source: SRCINVERT over a red box, NOTSRCCOPY.
    {
        solid_brush(&w, C(255, 0, 0));
        null_pen(&w);
        rect(&w, 10, 200, 71, 241);
        Dib d = make_dib(7, 5, 4, 0, NULL, 1);
        add(&w, U_EMRSTRETCHDIBITS_set(R(10, 200, 44, 224), P(10, 200), P(35, 25), P(0, 0), P(7, 5),
                                       U_DIB_RGB_COLORS, U_SRCINVERT, d.bmi, d.cbPx, d.px));
        add(&w, U_EMRSTRETCHDIBITS_set(R(80, 200, 114, 224), P(80, 200), P(35, 25), P(0, 0),
                                       P(7, 5), U_DIB_RGB_COLORS, U_NOTSRCCOPY, d.bmi, d.cbPx,
                                       d.px));
        free_dib(&d);
    }
    finish(&w);
}


// ---- regions and clipping ---------------------------------------------

static PU_RGNDATA region(int n, const U_RECTL *rects) {
    U_RECTL bound = rects[0];
    for (int i = 1; i < n; ++i) {
        if (rects[i].left < bound.left) bound.left = rects[i].left;
        if (rects[i].top < bound.top) bound.top = rects[i].top;
        if (rects[i].right > bound.right) bound.right = rects[i].right;
        if (rects[i].bottom > bound.bottom) bound.bottom = rects[i].bottom;
    }
    return rgndata_set(rgndataheader_set(n, bound), (PU_RECTL)rects);
}

static void clip_rgn(W *w, int mode, int n, const U_RECTL *rects) {
    PU_RGNDATA rd = region(n, rects);
    add(w, U_EMREXTSELECTCLIPRGN_set(mode, rd));
    free(rd);
}

static void scene_clip(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_clip_regions.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    null_pen(&w);
    uint32_t blue = solid_brush(&w, C(0, 0, 200));
    // Each mode in its own tile: clip A = left 40 x 40, B = a square over its
    // lower right; then the tile is filled.
    for (int m = 1; m <= 5; ++m) {
        int x = 10 + (m - 1) * 75, y = 10;
        U_RECTL a = R(x, y, x + 40, y + 40), b = R(x + 20, y + 20, x + 60, y + 60);
        add(&w, U_EMRSAVEDC_set());
        clip_rgn(&w, U_RGN_COPY, 1, &a);
        clip_rgn(&w, m, 1, &b);
        rect(&w, x - 5, y - 5, x + 66, y + 66);
        add(&w, U_EMRRESTOREDC_set(-1));
    }
    // A region of two rectangles, then a reset by a copy without a region.
    {
        U_RECTL two[2] = {R(10, 90, 40, 110), R(60, 100, 90, 130)};
        clip_rgn(&w, U_RGN_COPY, 2, two);
        uint32_t green = solid_brush(&w, C(0, 160, 0));
        rect(&w, 0, 85, 100, 140);
        char *reset = calloc(1, 16);
        ((uint32_t *)reset)[0] = U_EMR_EXTSELECTCLIPRGN;
        ((uint32_t *)reset)[1] = 16;
        ((uint32_t *)reset)[2] = 0;
        ((uint32_t *)reset)[3] = U_RGN_COPY;
        add(&w, reset);
        solid_brush(&w, C(255, 200, 0));
        rect(&w, 95, 85, 115, 140);  // drawn whole: no clip
        add(&w, selectobject_set(blue, w.eht));
        del(&w, green);
    }
    // SelectClipPath with each mode against a clip rectangle A.
    for (int m = 1; m <= 5; ++m) {
        int x = 130 + (m - 1) * 52, y = 85;
        add(&w, U_EMRSAVEDC_set());
        U_RECTL a = R(x, y, x + 30, y + 45);
        clip_rgn(&w, U_RGN_COPY, 1, &a);
        add(&w, U_EMRBEGINPATH_set());
        add(&w, U_EMRELLIPSE_set(R(x + 10, y + 10, x + 46, y + 46)));
        add(&w, U_EMRENDPATH_set());
        add(&w, U_EMRSELECTCLIPPATH_set(m));
        rect(&w, x - 3, y - 3, x + 50, y + 50);
        add(&w, U_EMRRESTOREDC_set(-1));
    }
    // Region painting: FillRgn, FrameRgn 3 x 2, PaintRgn with the selected
    // hatched brush, InvertRgn over a red box.
    {
        U_RECTL shape[3] = {R(10, 160, 70, 180), R(10, 180, 40, 200), R(50, 180, 70, 200)};
        PU_RGNDATA rd = region(3, shape);
        uint32_t red;
        add(&w, createbrushindirect_set(&red, w.eht, logbrush_set(U_BS_SOLID, C(220, 0, 0), 0)));
        add(&w, U_EMRFILLRGN_set(R(10, 160, 69, 199), red, rd));
        free(rd);
        U_RECTL frame[2] = {R(90, 160, 150, 200), R(110, 200, 130, 215)};
        rd = region(2, frame);
        add(&w, U_EMRFRAMERGN_set(R(90, 160, 149, 214), red, sizel_set(3, 2), rd));
        free(rd);
        uint32_t hatch;
        add(&w, createbrushindirect_set(&hatch, w.eht,
                                        logbrush_set(U_BS_HATCHED, C(0, 120, 0), U_HS_DIAGCROSS)));
        add(&w, selectobject_set(hatch, w.eht));
        U_RECTL paint[1] = {R(170, 160, 230, 200)};
        rd = region(1, paint);
        add(&w, U_EMRPAINTRGN_set(rd));
        free(rd);
        add(&w, selectobject_set(red, w.eht));
        rect(&w, 250, 160, 311, 201);
        U_RECTL inv[2] = {R(240, 170, 280, 190), R(290, 150, 300, 210)};
        rd = region(2, inv);
        add(&w, U_EMRINVERTRGN_set(rd));
        free(rd);
        // FillRgn under a mapping of twice the size: the region is logical.
        add(&w, U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
        add(&w, U_EMRSETWINDOWEXTEX_set(sizel_set(100, 100)));
        add(&w, U_EMRSETVIEWPORTEXTEX_set(sizel_set(200, 200)));
        U_RECTL small[2] = {R(170, 115, 180, 125), R(185, 115, 190, 140)};
        rd = region(2, small);
        add(&w, U_EMRFILLRGN_set(R(340, 230, 379, 279), red, rd));
        free(rd);
        add(&w, U_EMRSETMAPMODE_set(U_MM_TEXT));
        add(&w, selectobject_set(blue, w.eht));
        del(&w, red);
        del(&w, hatch);
    }
    // A clip rectangle set in logical units under an offset window,
    // excluded then offset: IntersectClipRect, ExcludeClipRect, OffsetClipRgn.
    {
        add(&w, U_EMRSAVEDC_set());
        add(&w, U_EMRSETWINDOWORGEX_set(P(-20, -230)));
        add(&w, U_EMRINTERSECTCLIPRECT_set(R(0, 0, 60, 50)));
        add(&w, U_EMREXCLUDECLIPRECT_set(R(20, 10, 40, 30)));
        add(&w, U_EMROFFSETCLIPRGN_set(P(5, 0)));
        rect(&w, -10, -10, 100, 70);
        add(&w, U_EMRRESTOREDC_set(-1));
    }
    finish(&w);
}

// ---- gradients ----------------------------------------------------------

static U_TRIVERTEX tv(int x, int y, int r, int g, int b) {
    U_TRIVERTEX v = {x, y, r << 8, g << 8, b << 8, 0};
    return v;
}

static void scene_gradients(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_gradients.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    U_TRIVERTEX v[4] = {tv(10, 10, 255, 0, 0), tv(190, 60, 0, 0, 255), tv(210, 10, 0, 160, 0),
                        tv(390, 60, 255, 255, 0)};
    uint32_t rects[4] = {0, 1, 2, 3};
    add(&w, U_EMRGRADIENTFILL_set(R(10, 10, 390, 60), 4, 2, U_GRADIENT_FILL_RECT_H, v, rects));
    U_TRIVERTEX v2[2] = {tv(10, 80, 0, 0, 0), tv(110, 180, 255, 255, 255)};
    uint32_t r2[2] = {0, 1};
    add(&w, U_EMRGRADIENTFILL_set(R(10, 80, 110, 180), 2, 1, U_GRADIENT_FILL_RECT_V, v2, r2));
    // Vertices given lower right first.
    U_TRIVERTEX v3[2] = {tv(230, 180, 255, 0, 255), tv(130, 80, 0, 255, 255)};
    add(&w, U_EMRGRADIENTFILL_set(R(130, 80, 230, 180), 2, 1, U_GRADIENT_FILL_RECT_H, v3, r2));
    // Two triangles making a square, and one on its own.
    U_TRIVERTEX t[4] = {tv(250, 80, 255, 0, 0), tv(390, 80, 0, 255, 0), tv(390, 180, 0, 0, 255),
                        tv(250, 180, 255, 255, 255)};
    uint32_t tris[6] = {0, 1, 2, 0, 2, 3};
    add(&w, U_EMRGRADIENTFILL_set(R(250, 80, 390, 180), 4, 2, U_GRADIENT_FILL_TRIANGLE, t, tris));
    // A gradient under a world scale and offset.
    add(&w, U_EMRSETWORLDTRANSFORM_set(xform_set(0.5f, 0, 0, 0.5f, 10, 195)));
    U_TRIVERTEX v4[2] = {tv(0, 0, 0, 0, 255), tv(300, 180, 255, 128, 0)};
    add(&w, U_EMRGRADIENTFILL_set(R(10, 195, 160, 285), 2, 1, U_GRADIENT_FILL_RECT_H, v4, r2));
    finish(&w);
}

// ---- curves and joins --------------------------------------------------

static void scene_curves(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_curves.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    uint32_t p1 = pen(&w, U_PS_SOLID, 1, C(0, 0, 200));
    // AngleArc from a current position: a line to the arc's start, the arc
    // counter-clockwise 135 degrees from 0.
    add(&w, U_EMRMOVETOEX_set(P(10, 60)));
    add(&w, U_EMRANGLEARC_set(P(80, 60), 40, 0.0f, 135.0f));
    add(&w, U_EMRLINETO_set(P(60, 110)));  // from where the arc ended
    // A negative sweep.
    add(&w, U_EMRMOVETOEX_set(P(150, 20)));
    add(&w, U_EMRANGLEARC_set(P(180, 60), 30, 90.0f, -180.0f));
    add(&w, U_EMRLINETO_set(P(240, 110)));
    // ArcTo: a line from the current position to the start, then the arc,
    // clockwise when asked.
    uint32_t p2 = pen(&w, U_PS_SOLID, 1, C(200, 0, 0));
    add(&w, U_EMRMOVETOEX_set(P(260, 20)));
    add(&w, U_EMRARCTO_set(R(270, 30, 350, 110), P(350, 70), P(270, 70)));
    add(&w, U_EMRLINETO_set(P(390, 110)));
    add(&w, U_EMRSETARCDIRECTION_set(U_AD_CLOCKWISE));
    add(&w, U_EMRMOVETOEX_set(P(260, 130)));
    add(&w, U_EMRARCTO_set(R(270, 120, 350, 200), P(350, 160), P(270, 160)));
    add(&w, U_EMRLINETO_set(P(390, 200)));
    add(&w, U_EMRSETARCDIRECTION_set(2 - 1));
    // PolyDraw: move, lines, a closed figure, a Bezier, a second move.
    uint32_t p3 = pen(&w, U_PS_SOLID, 1, C(0, 140, 0));
    U_POINTL pts[] = {{10, 130}, {60, 130}, {60, 170}, {100, 140}, {140, 200}, {180, 130},
                      {200, 170}, {20, 200}, {60, 220}};
    uint8_t types[] = {U_PT_MOVETO, U_PT_LINETO, U_PT_LINETO | U_PT_CLOSEFIGURE, U_PT_MOVETO,
                       U_PT_BEZIERTO, U_PT_BEZIERTO, U_PT_BEZIERTO, U_PT_MOVETO, U_PT_LINETO};
    add(&w, U_EMRPOLYDRAW_set(R(10, 130, 200, 220), 9, pts, types));
    add(&w, U_EMRLINETO_set(P(100, 220)));  // continues from the last point
    // PolyDraw inside a path, filled.
    add(&w, selectobject_set(U_NULL_PEN | 0x80000000u, w.eht));
    solid_brush(&w, C(255, 200, 0));
    add(&w, U_EMRBEGINPATH_set());
    U_POINTL fp[] = {{220, 210}, {260, 210}, {260, 250}, {240, 230}, {220, 270}, {200, 240}};
    uint8_t ft[] = {U_PT_MOVETO, U_PT_LINETO, U_PT_LINETO, U_PT_BEZIERTO, U_PT_BEZIERTO,
                    U_PT_BEZIERTO | U_PT_CLOSEFIGURE};
    add(&w, U_EMRPOLYDRAW_set(R(200, 210, 260, 270), 6, fp, ft));
    add(&w, U_EMRENDPATH_set());
    add(&w, U_EMRFILLPATH_set(R(200, 210, 260, 270)));
    // Miter joins on a sharp angle: limit 10 keeps the spike, limit 1 bevels.
    uint32_t g = geo_pen(&w, U_PS_JOIN_MITER | U_PS_ENDCAP_FLAT, 10, C(100, 0, 150));
    U_POINTL sharp1[] = {{280, 290}, {300, 230}, {320, 290}};
    add(&w, U_EMRSETMITERLIMIT_set(10));
    add(&w, U_EMRPOLYLINE_set(R(280, 220, 320, 290), 3, sharp1));
    U_POINTL sharp2[] = {{340, 290}, {360, 230}, {380, 290}};
    add(&w, U_EMRSETMITERLIMIT_set(1));
    add(&w, U_EMRPOLYLINE_set(R(340, 220, 380, 290), 3, sharp2));
    add(&w, selectobject_set(U_BLACK_PEN | 0x80000000u, w.eht));
    del(&w, p1);
    del(&w, p2);
    del(&w, p3);
    del(&w, g);
    finish(&w);
}

// ---- mappings and transforms ------------------------------------------

static void box(W *w, int l, int t, int r, int b, U_COLORREF c) {
    uint32_t ih = solid_brush(w, c);
    rect(w, l, t, r, b);
    add(w, selectobject_set(U_WHITE_BRUSH | 0x80000000u, w->eht));
    del(w, ih);
}

static void scene_mapping(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_mapping.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    null_pen(&w);
    // Each fixed mode with the viewport origin at the tile's corner: a box
    // 10 mm (or 0.4 inch) from it, y up for all but MM_TEXT.
    struct {
        int mode, l, t, r, b;
    } modes[] = {{U_MM_TEXT, 5, 5, 37, 37},
                 {U_MM_LOMETRIC, 10, -10, 110, -110},
                 {U_MM_HIMETRIC, 100, -100, 1100, -1100},
                 {U_MM_LOENGLISH, 4, -4, 44, -44},
                 {U_MM_HIENGLISH, 40, -40, 440, -440},
                 {U_MM_TWIPS, 57, -57, 624, -624}};
    for (int i = 0; i < 6; ++i) {
        add(&w, U_EMRSETMAPMODE_set(modes[i].mode));
        add(&w, U_EMRSETVIEWPORTORGEX_set(P(10 + i * 60, 10)));
        box(&w, modes[i].l, modes[i].t, modes[i].r, modes[i].b, C(0, 0, 40 * i + 40));
    }
    // Isotropic: a 100 x 200 window on a 200 x 200 viewport keeps units square.
    add(&w, U_EMRSETMAPMODE_set(U_MM_ISOTROPIC));
    add(&w, U_EMRSETWINDOWEXTEX_set(sizel_set(100, 200)));
    add(&w, U_EMRSETVIEWPORTEXTEX_set(sizel_set(200, 200)));
    add(&w, U_EMRSETVIEWPORTORGEX_set(P(10, 70)));
    box(&w, 0, 0, 40, 40, C(0, 150, 0));
    // Anisotropic, then the viewport scaled by 3/2 and the window by 1/2 in x.
    add(&w, U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    add(&w, U_EMRSETWINDOWEXTEX_set(sizel_set(100, 100)));
    add(&w, U_EMRSETVIEWPORTEXTEX_set(sizel_set(100, 100)));
    add(&w, U_EMRSETVIEWPORTORGEX_set(P(100, 70)));
    add(&w, U_EMRSCALEVIEWPORTEXTEX_set(3, 2, 1, 1));
    box(&w, 0, 0, 20, 20, C(150, 0, 0));
    add(&w, U_EMRSETVIEWPORTORGEX_set(P(160, 70)));
    add(&w, U_EMRSCALEWINDOWEXTEX_set(1, 2, 2, 1));
    box(&w, 0, 0, 20, 20, C(200, 100, 0));
    add(&w, U_EMRSETMAPMODE_set(U_MM_TEXT));
    add(&w, U_EMRSETVIEWPORTORGEX_set(P(0, 0)));
    // World transforms: a translation, then a scale multiplied on each side.
    U_XFORM tr = xform_set(1, 0, 0, 1, 100, 140), sc = xform_set(2, 0, 0, 2, 0, 0);
    add(&w, U_EMRSETWORLDTRANSFORM_set(tr));
    add(&w, U_EMRMODIFYWORLDTRANSFORM_set(sc, U_MWT_LEFTMULTIPLY));  // scale first
    box(&w, 5, 5, 15, 15, C(0, 100, 200));                              // 110..130
    add(&w, U_EMRSETWORLDTRANSFORM_set(tr));
    add(&w, U_EMRMODIFYWORLDTRANSFORM_set(sc, U_MWT_RIGHTMULTIPLY));  // translation first
    box(&w, 5, 5, 15, 15, C(200, 0, 200));                               // 210..230, 290..
    add(&w, U_EMRMODIFYWORLDTRANSFORM_set(sc, U_MWT_IDENTITY));
    box(&w, 5, 200, 15, 210, C(100, 100, 100));
    add(&w, U_EMRMODIFYWORLDTRANSFORM_set(xform_set(1, 0, 0, 1, 30, 0), 4));  // MWT_SET
    box(&w, 5, 200, 15, 210, C(0, 200, 100));
    add(&w, U_EMRMODIFYWORLDTRANSFORM_set(sc, U_MWT_IDENTITY));
    // SaveDC twice with different origins; RestoreDC -2 goes back to the first.
    add(&w, U_EMRSETVIEWPORTORGEX_set(P(300, 200)));
    add(&w, U_EMRSAVEDC_set());
    add(&w, U_EMRSETVIEWPORTORGEX_set(P(320, 220)));
    add(&w, U_EMRSAVEDC_set());
    add(&w, U_EMRSETVIEWPORTORGEX_set(P(340, 240)));
    add(&w, U_EMRSAVEDC_set());
    add(&w, U_EMRSETVIEWPORTORGEX_set(P(360, 260)));
    add(&w, U_EMRRESTOREDC_set(-2));  // back to 320,220
    box(&w, 0, 0, 10, 10, C(255, 0, 0));
    add(&w, U_EMRRESTOREDC_set(-1));  // back to 300,200
    box(&w, 0, 0, 10, 10, C(0, 0, 255));
    finish(&w);
}

// ---- EMF+ dual picture --------------------------------------------------

static void plus_comment(W *w, U_PSEUDO_OBJ *po) {
    if (!po) {
        fprintf(stderr, "EMF+ writer failed\n");
        exit(1);
    }
    char *buf = malloc(po->Used + 4);
    memcpy(buf, "EMF+", 4);
    memcpy(buf + 4, po->Data, po->Used);
    add(w, U_EMRCOMMENT_set(po->Used + 4, buf));
    free(buf);
    U_PO_free(&po);
}

static void scene_emfplus(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_emfplus_dual.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    U_PSEUDO_OBJ *ver = U_PMF_GRAPHICSVERSION_set(2);
    plus_comment(&w, U_PMR_HEADER_set(1, 0, ver, 96, 96));
    U_PO_free(&ver);
    // The EMF+ part fills red; its EMF twin fills green.
    U_PSEUDO_OBJ *argb = U_PMF_ARGB_set(255, 255, 0, 0);
    U_PSEUDO_OBJ *bid = U_PMF_4NUM_set(0);
    U_PMF_RECTF rf = {20, 20, 160, 100};
    U_PSEUDO_OBJ *rects = U_PMF_RECTFN_set(1, &rf);
    // A solid colour brush is the colour with the "colour" flag in the record.
    plus_comment(&w, U_PMR_FILLRECTS_set(argb, rects));
    U_PO_free(&bid);
    U_PO_free(&rects);
    U_PMF_RECTF ef = {220, 20, 160, 100};
    U_PSEUDO_OBJ *er = U_PMF_RECTF_set(&ef);
    plus_comment(&w, U_PMR_FILLELLIPSE_set(argb, er));
    U_PO_free(&er);
    U_PO_free(&argb);
    plus_comment(&w, U_PMR_GETDC_set());
    null_pen(&w);
    solid_brush(&w, C(0, 160, 0));
    rect(&w, 20, 20, 181, 121);
    add(&w, U_EMRELLIPSE_set(R(220, 20, 381, 121)));
    // A public comment (a group) around a shape, and a text comment.
    static const char begin_group[] = {'G', 'D', 'I', 'C', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    add(&w, U_EMRCOMMENT_set(sizeof begin_group, begin_group));
    solid_brush(&w, C(0, 0, 200));
    rect(&w, 20, 160, 381, 281);
    static const char end_group[] = {'G', 'D', 'I', 'C', 3, 0, 0, 0};
    add(&w, U_EMRCOMMENT_set(sizeof end_group, end_group));
    add(&w, textcomment_set("a comment of no meaning"));
    plus_comment(&w, U_PMR_ENDOFFILE_set());
    finish(&w);
}

// ---- text --------------------------------------------------------------

static U_LOGFONT font(int height, int weight, int italic, int esc, const char *face) {
    uint16_t *f = U_Utf8ToUtf16le(face, 0, NULL);
    U_LOGFONT lf = logfont_set(height, 0, esc, esc, weight, italic, 0, 0, U_ANSI_CHARSET,
                               U_OUT_TT_PRECIS, U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY,
                               U_VARIABLE_PITCH | U_FF_SWISS, f);
    free(f);
    return lf;
}

// EXTCREATEFONTINDIRECTW in the form the platform writes: ENUMLOGFONTEXDV,
// a design vector of no axes after the full name, style and script.
static char *font_record_dv(uint32_t ih, const U_LOGFONT *lf) {
    const uint32_t size = 12 + 92 + 128 + 64 + 64 + 8;
    char *rec = calloc(1, size);
    ((uint32_t *)rec)[0] = U_EMR_EXTCREATEFONTINDIRECTW;
    ((uint32_t *)rec)[1] = size;
    ((uint32_t *)rec)[2] = ih;
    memcpy(rec + 12, lf, 92);
    memcpy(rec + 12 + 92, lf->lfFaceName, 64);  // full name
    uint16_t *regular = U_Utf8ToUtf16le("Regular", 0, NULL);
    memcpy(rec + 12 + 92 + 128, regular, 14);
    free(regular);
    *(uint32_t *)(rec + 12 + 348) = 0x08007664;  // design vector signature
    return rec;
}

static uint32_t select_font(W *w, int form, U_LOGFONT lf) {
    uint32_t ih;
    if (form == 0) {
        add(w, extcreatefontindirectw_set(&ih, w->eht, (char *)&lf, NULL));
    } else if (form == 1) {
        uint16_t *full = U_Utf8ToUtf16le("Full Name", 0, NULL);
        uint16_t *style = U_Utf8ToUtf16le("Bold", 0, NULL);
        U_LOGFONT_PANOSE lp = logfont_panose_set(lf, full, style, 0, panose_set(2, 11, 6, 4, 2, 2, 2, 2, 2, 4));
        add(w, extcreatefontindirectw_set(&ih, w->eht, NULL, (char *)&lp));
        free(full);
        free(style);
    } else {
        emf_htable_insert(&ih, w->eht);
        add(w, font_record_dv(ih, &lf));
    }
    add(w, selectobject_set(ih, w->eht));
    return ih;
}

static void text_w(W *w, int x, int y, const char *utf8, uint32_t options, U_RECTL rc,
                   const int *dx) {
    size_t n = 0;
    uint16_t *s = U_Utf8ToUtf16le(utf8, 0, &n);
    uint32_t *adv = malloc(n * 4);
    for (size_t i = 0; i < n; ++i) adv[i] = dx ? dx[i] : 10;
    char *et = emrtext_set(P(x, y), n, 2, s, options, rc, adv);
    char *rec = U_EMREXTTEXTOUTW_set(R(0, 0, -1, -1), U_GM_COMPATIBLE, 1, 1, (PU_EMRTEXT)et);
    if (!dx) *(uint32_t *)(rec + 72) = 0;  // no advances: the font's own
    add(w, rec);
    free(et);
    free(s);
    free(adv);
}

// EMR_POLYTEXTOUTW, which the writer lacks: two strings, each with advances.
static char *polytext(const U_POINTL *at, const char *const *utf8, int strings) {
    uint16_t *str[4];
    size_t n[4];
    uint32_t size = 40 + 40 * strings;
    for (int i = 0; i < strings; ++i) {
        str[i] = U_Utf8ToUtf16le(utf8[i], 0, &n[i]);
        size += (n[i] * 2 + 3) / 4 * 4 + n[i] * 4;
    }
    char *rec = calloc(1, size);
    uint32_t *u = (uint32_t *)rec;
    u[0] = U_EMR_POLYTEXTOUTW;
    u[1] = size;
    u[2] = 0, u[3] = 0, u[4] = -1, u[5] = -1;
    u[6] = U_GM_COMPATIBLE;
    float one = 1;
    memcpy(&u[7], &one, 4);
    memcpy(&u[8], &one, 4);
    u[9] = strings;
    uint32_t off = 40 + 40 * strings;
    for (int i = 0; i < strings; ++i) {
        uint32_t *t = (uint32_t *)(rec + 40 + 40 * i);
        t[0] = at[i].x, t[1] = at[i].y, t[2] = n[i];
        t[3] = off;
        memcpy(rec + off, str[i], n[i] * 2);
        off += (n[i] * 2 + 3) / 4 * 4;
        t[4] = 0;
        t[9] = off;
        for (size_t k = 0; k < n[i]; ++k) ((uint32_t *)(rec + off))[k] = 14;
        off += n[i] * 4;
        free(str[i]);
    }
    return rec;
}

static void scene_text(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_text.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    add(&w, U_EMRSETBKMODE_set(U_TRANSPARENT));
    add(&w, U_EMRSETTEXTCOLOR_set(C(0, 0, 160)));
    U_RECTL none = R(0, 0, -1, -1);
    // One font in the three record forms: the same text three times.
    U_LOGFONT lf = font(-20, U_FW_NORMAL, 0, 0, "Arial");
    for (int form = 0; form < 3; ++form) {
        uint32_t f = select_font(&w, form, lf);
        text_w(&w, 10, 10 + form * 26, "Hamburgefonts 123", 0, none, NULL);
        add(&w, selectobject_set(U_SYSTEM_FONT | 0x80000000u, w.eht));
        del(&w, f);
    }
    // SmallTextOut, 8-bit characters without a rectangle, then 16-bit ones
    // with an opaque rectangle; the same text by ExtTextOutW beside them.
    uint32_t f2 = select_font(&w, 2, font(-18, U_FW_BOLD, 0, 0, "Times New Roman"));
    add(&w, U_EMRSMALLTEXTOUT_set(P(10, 100), 9, U_ETO_SMALL_CHARS | U_ETO_NO_RECT, U_GM_COMPATIBLE,
                                  1, 1, none, "Small out"));
    text_w(&w, 210, 100, "Small out", 0, none, NULL);
    {
        uint16_t *s = U_Utf8ToUtf16le("Wide out", 0, NULL);
        add(&w, U_EMRSETBKCOLOR_set(C(255, 255, 150)));
        add(&w, U_EMRSMALLTEXTOUT_set(P(10, 130), 8, U_ETO_OPAQUE, U_GM_COMPATIBLE, 1, 1,
                                      R(5, 128, 150, 152), (char *)s));
        free(s);
        text_w(&w, 210, 130, "Wide out", U_ETO_OPAQUE, R(205, 128, 350, 152), NULL);
    }
    // PolyTextOutW: two strings with 14-unit steps; ExtTextOutW beside them.
    {
        U_POINTL at[2] = {{10, 170}, {30, 200}};
        const char *strs[2] = {"Poly one", "Poly two"};
        add(&w, polytext(at, strs, 2));
        int dx[8] = {14, 14, 14, 14, 14, 14, 14, 14};
        text_w(&w, 210, 170, "Poly one", 0, none, dx);
        text_w(&w, 230, 200, "Poly two", 0, none, dx);
    }
    add(&w, selectobject_set(U_SYSTEM_FONT | 0x80000000u, w.eht));
    del(&w, f2);
    // An italic font of the long form, turned 30 degrees, centred on its baseline.
    uint32_t f3 = select_font(&w, 1, font(-16, U_FW_NORMAL, 1, 300, "Courier New"));
    add(&w, U_EMRSETTEXTALIGN_set(U_TA_CENTER | U_TA_BASELINE));
    text_w(&w, 300, 270, "turned", 0, none, NULL);
    add(&w, U_EMRSETTEXTALIGN_set(0));
    add(&w, selectobject_set(U_SYSTEM_FONT | 0x80000000u, w.eht));
    del(&w, f3);
    finish(&w);
}

// ---- more blits and pens -----------------------------------------------

// A 32-bit picture whose alpha rises left to right, premultiplied.
static Dib alpha_dib(int width, int height) {
    Dib d = make_dib(width, height, 32, 0, NULL, 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t *p = (uint8_t *)d.px + ((size_t)y * width + x) * 4;
            int a = x * 255 / (width - 1);
            p[0] = 200 * a / 255, p[1] = 0, p[2] = 0, p[3] = a;  // blue, premultiplied
        }
    return d;
}

static void scene_blits(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_blits.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    null_pen(&w);
    uint32_t grey = solid_brush(&w, C(200, 200, 200));
    rect(&w, 0, 0, 401, 121);
    // TransparentBlt leaving out one colour (black, index 7) of a 4-bit picture.
    {
        Dib d = make_dib(14, 10, 4, 0, NULL, 2);
        add(&w, U_EMRTRANSPARENTBLT_set(R(10, 10, 65, 49), P(10, 10), P(56, 40), P(0, 0), P(14, 10),
                                        kIdentity, C(255, 255, 255), U_DIB_RGB_COLORS, 0x000000u,
                                        d.bmi, d.cbPx, d.px));
        free_dib(&d);
    }
    // AlphaBlend with per-pixel alpha, and with a constant alpha of one half.
    {
        Dib d = alpha_dib(16, 8);
        U_BLEND bl = {0, 0, 255, U_AC_SRC_ALPHA};
        add(&w, U_EMRALPHABLEND_set(R(80, 10, 143, 41), P(80, 10), P(64, 32), P(0, 0), P(16, 8),
                                    kIdentity, C(255, 255, 255), U_DIB_RGB_COLORS, bl, d.bmi,
                                    d.cbPx, d.px));
        free_dib(&d);
        Dib e = make_dib(8, 4, 24, 0, NULL, 1);
        U_BLEND half = {0, 0, 128, 0};
        add(&w, U_EMRALPHABLEND_set(R(160, 10, 207, 33), P(160, 10), P(48, 24), P(0, 0), P(8, 4),
                                    kIdentity, C(255, 255, 255), U_DIB_RGB_COLORS, half, e.bmi,
                                    e.cbPx, e.px));
        free_dib(&e);
    }
    // MaskBlt: the picture where the mask is 1, the grey kept where it is 0.
    {
        Dib d = make_dib(16, 16, 24, 0, NULL, 4);
        Dib m = make_dib(16, 16, 1, 0, NULL, 8);
        uint32_t rop4 = 0xAACC0020u;  // SRCCOPY foreground, keep destination background
        add(&w, U_EMRMASKBLT_set(R(220, 10, 251, 41), P(220, 10), P(16, 16), P(0, 0), kIdentity,
                                 C(255, 255, 255), U_DIB_RGB_COLORS, P(0, 0), U_DIB_RGB_COLORS,
                                 rop4, d.bmi, d.cbPx, d.px, m.bmi, m.cbPx, m.px));
        free_dib(&d);
        free_dib(&m);
    }
    // PlgBlt onto a parallelogram.
    {
        Dib d = make_dib(16, 12, 24, 0, NULL, 4);
        U_POINTL dst[3] = {{280, 20}, {340, 10}, {290, 70}};
        add(&w, U_EMRPLGBLT_set(R(280, 10, 350, 80), dst, P(0, 0), P(16, 12), kIdentity,
                                C(255, 255, 255), U_DIB_RGB_COLORS, P(0, 0), U_DIB_RGB_COLORS,
                                d.bmi, d.cbPx, d.px, NULL, 0, NULL));
        free_dib(&d);
    }
    // Pattern-only blits: PATCOPY with a hatched brush, DSTINVERT, BLACKNESS.
    {
        uint32_t hb;
        add(&w, createbrushindirect_set(&hb, w.eht, logbrush_set(U_BS_HATCHED, C(200, 0, 0), 3)));
        add(&w, selectobject_set(hb, w.eht));
        add(&w, U_EMRBITBLT_set(R(10, 70, 49, 109), P(10, 70), P(40, 40), P(0, 0), kIdentity,
                                C(255, 255, 255), U_DIB_RGB_COLORS, U_PATCOPY, NULL, 0, NULL));
        add(&w, U_EMRBITBLT_set(R(60, 70, 99, 109), P(60, 70), P(40, 40), P(0, 0), kIdentity,
                                C(255, 255, 255), U_DIB_RGB_COLORS, U_DSTINVERT, NULL, 0, NULL));
        add(&w, U_EMRBITBLT_set(R(110, 70, 129, 89), P(110, 70), P(20, 20), P(0, 0), kIdentity,
                                C(255, 255, 255), U_DIB_RGB_COLORS, U_BLACKNESS, NULL, 0, NULL));
        add(&w, selectobject_set(grey, w.eht));
        del(&w, hb);
    }
    // A StretchDIBits under a world transform turning 30 degrees, and a
    // halftoned StretchBlt made three times smaller.
    {
        Dib d = make_dib(12, 8, 24, 0, NULL, 2);
        add(&w, U_EMRSAVEDC_set());
        float c = cosf(30 * 3.14159265f / 180), s = sinf(30 * 3.14159265f / 180);
        add(&w, U_EMRSETWORLDTRANSFORM_set(xform_set(c, s, -s, c, 180, 130)));
        add(&w, U_EMRSTRETCHDIBITS_set(R(140, 130, 220, 210), P(0, 0), P(60, 40), P(0, 0), P(12, 8),
                                       U_DIB_RGB_COLORS, U_SRCCOPY, d.bmi, d.cbPx, d.px));
        add(&w, U_EMRRESTOREDC_set(-1));
        free_dib(&d);
        Dib big = make_dib(60, 30, 24, 0, NULL, 3);
        add(&w, U_EMRSETSTRETCHBLTMODE_set(U_STRETCH_HALFTONE));
        add(&w, U_EMRSTRETCHBLT_set(R(250, 130, 269, 139), P(250, 130), P(20, 10), P(0, 0),
                                    P(60, 30), kIdentity, C(255, 255, 255), U_DIB_RGB_COLORS,
                                    U_SRCCOPY, big.bmi, big.cbPx, big.px));
        add(&w, U_EMRSETSTRETCHBLTMODE_set(3));  // COLORONCOLOR
        add(&w, U_EMRSTRETCHBLT_set(R(280, 130, 299, 139), P(280, 130), P(20, 10), P(0, 0),
                                    P(60, 30), kIdentity, C(255, 255, 255), U_DIB_RGB_COLORS,
                                    U_SRCCOPY, big.bmi, big.cbPx, big.px));
        free_dib(&big);
    }
    // Pens: a geometric user style of 8 on, 4 off; a cosmetic alternate pen;
    // a geometric pen whose brush is a DIB pattern; a hatched pen.
    {
        uint32_t style[2] = {8, 4};
        uint32_t ih;
        PU_EXTLOGPEN elp = extlogpen_set(U_PS_GEOMETRIC | U_PS_USERSTYLE | U_PS_ENDCAP_FLAT, 3,
                                         U_BS_SOLID, C(0, 0, 200), 0, 2, style);
        add(&w, extcreatepen_set(&ih, w.eht, NULL, 0, NULL, elp));
        free(elp);
        add(&w, selectobject_set(ih, w.eht));
        add(&w, U_EMRMOVETOEX_set(P(10, 230)));
        add(&w, U_EMRLINETO_set(P(190, 230)));
        add(&w, selectobject_set(U_BLACK_PEN | 0x80000000u, w.eht));
        del(&w, ih);
        elp = extlogpen_set(U_PS_COSMETIC | U_PS_ALTERNATE, 1, U_BS_SOLID, C(200, 0, 0), 0, 0,
                            NULL);
        add(&w, extcreatepen_set(&ih, w.eht, NULL, 0, NULL, elp));
        free(elp);
        add(&w, selectobject_set(ih, w.eht));
        add(&w, U_EMRMOVETOEX_set(P(10, 240)));
        add(&w, U_EMRLINETO_set(P(190, 240)));
        add(&w, selectobject_set(U_BLACK_PEN | 0x80000000u, w.eht));
        del(&w, ih);
        Dib d = make_dib(8, 8, 24, 0, NULL, 2);
        elp = extlogpen_set(U_PS_GEOMETRIC | U_PS_ENDCAP_FLAT, 12, U_BS_DIBPATTERNPT, C(0, 0, 0),
                            U_DIB_RGB_COLORS, 0, NULL);
        add(&w, extcreatepen_set(&ih, w.eht, d.bmi, d.cbPx, d.px, elp));
        free(elp);
        free_dib(&d);
        add(&w, selectobject_set(ih, w.eht));
        add(&w, U_EMRMOVETOEX_set(P(10, 260)));
        add(&w, U_EMRLINETO_set(P(190, 260)));
        add(&w, selectobject_set(U_BLACK_PEN | 0x80000000u, w.eht));
        del(&w, ih);
        elp = extlogpen_set(U_PS_GEOMETRIC | U_PS_ENDCAP_FLAT, 12, U_BS_HATCHED, C(0, 120, 0),
                            U_HS_DIAGCROSS, 0, NULL);
        add(&w, extcreatepen_set(&ih, w.eht, NULL, 0, NULL, elp));
        free(elp);
        add(&w, selectobject_set(ih, w.eht));
        add(&w, U_EMRMOVETOEX_set(P(10, 280)));
        add(&w, U_EMRLINETO_set(P(190, 280)));
        add(&w, selectobject_set(U_BLACK_PEN | 0x80000000u, w.eht));
        del(&w, ih);
    }
    // WidenPath of a wide round-joined polyline, filled red.
    {
        uint32_t g = geo_pen(&w, U_PS_JOIN_ROUND | U_PS_ENDCAP_ROUND, 9, C(0, 0, 0));
        add(&w, U_EMRBEGINPATH_set());
        U_POINTL pl[] = {{220, 230}, {260, 280}, {300, 230}, {340, 280}};
        add(&w, U_EMRPOLYLINE_set(R(220, 230, 340, 280), 4, pl));
        add(&w, U_EMRENDPATH_set());
        add(&w, U_EMRWIDENPATH_set());
        solid_brush(&w, C(220, 0, 0));
        add(&w, U_EMRFILLPATH_set(R(215, 225, 345, 285)));
        add(&w, selectobject_set(U_BLACK_PEN | 0x80000000u, w.eht));
        del(&w, g);
    }
    finish(&w);
}

// ---- clipping under transforms ----------------------------------------

static void scene_clip2(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_clip_transform.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    null_pen(&w);
    // IntersectClipRect under a world turn of 45 degrees: a diamond.
    add(&w, U_EMRSAVEDC_set());
    float c = cosf(3.14159265f / 4), s = sinf(3.14159265f / 4);
    add(&w, U_EMRSETWORLDTRANSFORM_set(xform_set(c, s, -s, c, 70, 20)));
    add(&w, U_EMRINTERSECTCLIPRECT_set(R(0, 0, 60, 60)));
    add(&w, U_EMRMODIFYWORLDTRANSFORM_set(kIdentity, U_MWT_IDENTITY));
    solid_brush(&w, C(0, 0, 200));
    rect(&w, 0, 0, 150, 120);
    add(&w, U_EMRRESTOREDC_set(-1));
    // A clip path under a world scale of 2: a triangle from 10-unit points.
    add(&w, U_EMRSAVEDC_set());
    add(&w, U_EMRSETWORLDTRANSFORM_set(xform_set(2, 0, 0, 2, 160, 10)));
    add(&w, U_EMRBEGINPATH_set());
    U_POINTL tri[] = {{0, 0}, {50, 0}, {25, 45}};
    add(&w, U_EMRPOLYGON_set(R(0, 0, 50, 45), 3, tri));
    add(&w, U_EMRENDPATH_set());
    add(&w, U_EMRSELECTCLIPPATH_set(U_RGN_COPY));
    add(&w, U_EMRMODIFYWORLDTRANSFORM_set(kIdentity, U_MWT_IDENTITY));
    solid_brush(&w, C(0, 150, 0));
    rect(&w, 150, 0, 280, 120);
    add(&w, U_EMRRESTOREDC_set(-1));
    // The meta region: a clip set then made the meta region; a later copy
    // of a wider region is still held inside it.
    add(&w, U_EMRSAVEDC_set());
    U_RECTL meta = R(300, 10, 350, 60);
    clip_rgn(&w, U_RGN_COPY, 1, &meta);
    add(&w, U_EMRSETMETARGN_set());
    U_RECTL wide = R(290, 30, 390, 110);
    clip_rgn(&w, U_RGN_COPY, 1, &wide);
    solid_brush(&w, C(200, 0, 0));
    rect(&w, 280, 0, 400, 120);
    add(&w, U_EMRRESTOREDC_set(-1));
    // A clip rectangle saved and restored: what is drawn after the restore
    // is not clipped.
    add(&w, U_EMRSAVEDC_set());
    add(&w, U_EMRINTERSECTCLIPRECT_set(R(10, 150, 40, 180)));
    solid_brush(&w, C(200, 0, 200));
    rect(&w, 0, 140, 60, 200);
    add(&w, U_EMRRESTOREDC_set(-1));
    solid_brush(&w, C(255, 200, 0));
    rect(&w, 70, 150, 100, 180);
    // Clip in a y-up mapping: MM_LOMETRIC rectangle.
    add(&w, U_EMRSAVEDC_set());
    add(&w, U_EMRSETMAPMODE_set(U_MM_LOMETRIC));
    add(&w, U_EMRSETVIEWPORTORGEX_set(P(150, 150)));
    add(&w, U_EMRINTERSECTCLIPRECT_set(R(0, 0, 300, -300)));  // 96 x 96 px down-right
    solid_brush(&w, C(0, 150, 150));
    rect(&w, -100, 100, 1000, -1000);
    add(&w, U_EMRRESTOREDC_set(-1));
    finish(&w);
}

// ---- odds and ends -----------------------------------------------------

static void scene_misc(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_misc.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    // A palette and a 4-bit picture whose table is palette indices.
    {
        // Entries as the platform stores them: red, green, blue, flags.
        static const uint8_t entries[16] = {255, 0, 0, 0, 0, 160, 0, 0, 0, 0, 255, 0, 255, 200, 0, 0};
        // The writer's palette record holds one entry whatever the count,
        // so the record is made here: handle, version, count, entries.
        uint32_t ihp;
        emf_htable_insert(&ihp, w.eht);
        char *pal = calloc(1, 16 + 16);
        ((uint32_t *)pal)[0] = U_EMR_CREATEPALETTE;
        ((uint32_t *)pal)[1] = 32;
        ((uint32_t *)pal)[2] = ihp;
        ((uint16_t *)pal)[6] = 0x300;
        ((uint16_t *)pal)[7] = 4;
        memcpy(pal + 16, entries, 16);
        add(&w, pal);
        add(&w, U_EMRSELECTPALETTE_set(ihp));
        add(&w, U_EMRREALIZEPALETTE_set());
        Dib d = make_dib(7, 5, 4, 0, NULL, 1);
        // The table as 16-bit palette indices 0..3, repeated.
        uint16_t *idx = (uint16_t *)((char *)d.bmi + sizeof(U_BITMAPINFOHEADER));
        for (int i = 0; i < 16; ++i) idx[i] = i % 4;
        add(&w, U_EMRSTRETCHDIBITS_set(R(10, 10, 44, 34), P(10, 10), P(35, 25), P(0, 0), P(7, 5),
                                       U_DIB_PAL_COLORS, U_SRCCOPY, d.bmi, d.cbPx, d.px));
        free_dib(&d);
    }
    // A mirrored StretchDIBits (negative width) and one flipped (negative height).
    {
        Dib d = make_dib(7, 5, 24, 0, NULL, 1);
        add(&w, U_EMRSTRETCHDIBITS_set(R(60, 10, 94, 34), P(94, 10), P(-35, 25), P(0, 0), P(7, 5),
                                       U_DIB_RGB_COLORS, U_SRCCOPY, d.bmi, d.cbPx, d.px));
        add(&w, U_EMRSTRETCHDIBITS_set(R(110, 10, 144, 34), P(110, 34), P(35, -25), P(0, 0), P(7, 5),
                                       U_DIB_RGB_COLORS, U_SRCCOPY, d.bmi, d.cbPx, d.px));
        free_dib(&d);
    }
    // A 4-bit run-length picture, 8 x 4: runs and an absolute stretch.
    {
        static const uint8_t rle[] = {
            4, 0x01, 4, 0x23,          // bottom row: 0 1 0 1, 2 3 2 3
            0, 0,                      // end of line
            8, 0x44,                   // row 1: eight 4s
            0, 0,                      //
            0, 8, 0x01, 0x23, 0x45, 0x67,  // row 2: absolute 0..7
            0, 0,                      //
            2, 0x55, 0, 2, 2, 0,       // row 3: 5 5, then a delta of 2 right, then 2 zeros
            2, 0x00,                   //
            0, 1};                     // end of bitmap
        uint32_t cb = sizeof rle;
        PU_BITMAPINFO bmi = calloc(1, sizeof(U_BITMAPINFOHEADER) + 64);
        bmi->bmiHeader = bitmapinfoheader_set(8, 4, 1, 4, U_BI_RLE4, cb, 0, 0, 16, 0);
        uint32_t *tab = (uint32_t *)((char *)bmi + sizeof(U_BITMAPINFOHEADER));
        for (int i = 0; i < 16; ++i) tab[i] = kPal[i][2] | kPal[i][1] << 8 | (uint32_t)kPal[i][0] << 16;
        char *px = calloc(1, (cb + 3) & ~3u);
        memcpy(px, rle, cb);
        add(&w, U_EMRSTRETCHDIBITS_set(R(160, 10, 199, 29), P(160, 10), P(40, 20), P(0, 0), P(8, 4),
                                       U_DIB_RGB_COLORS, U_SRCCOPY, bmi, (cb + 3) & ~3u, px));
        free(bmi);
        free(px);
    }
    // Text under a turning world transform in the advanced mode.
    {
        add(&w, U_EMRSAVEDC_set());
        add(&w, U_EMRSETBKMODE_set(U_TRANSPARENT));
        float c = cosf(3.14159265f / 6), s = sinf(3.14159265f / 6);
        add(&w, U_EMRSETWORLDTRANSFORM_set(xform_set(c, s, -s, c, 220, 20)));
        U_LOGFONT lf = font(-18, U_FW_NORMAL, 0, 0, "Arial");
        uint32_t f;
        add(&w, extcreatefontindirectw_set(&f, w.eht, (char *)&lf, NULL));
        add(&w, selectobject_set(f, w.eht));
        size_t n;
        uint16_t *str = U_Utf8ToUtf16le("Advanced", 0, &n);
        uint32_t dx[8] = {12, 10, 10, 10, 10, 10, 10, 10};
        char *et = emrtext_set(P(0, 0), n, 2, str, 0, R(0, 0, -1, -1), dx);
        add(&w, U_EMREXTTEXTOUTW_set(R(0, 0, -1, -1), U_GM_ADVANCED, 1, 1, (PU_EMRTEXT)et));
        free(et);
        free(str);
        add(&w, U_EMRRESTOREDC_set(-1));
        del(&w, f);
    }
    // Opaque background in the gaps of a dashed pen and a hatched brush.
    {
        add(&w, U_EMRSETBKMODE_set(U_OPAQUE));
        add(&w, U_EMRSETBKCOLOR_set(C(255, 255, 0)));
        uint32_t p = pen(&w, U_PS_DASH, 1, C(0, 0, 200));
        add(&w, U_EMRMOVETOEX_set(P(10, 60)));
        add(&w, U_EMRLINETO_set(P(200, 60)));
        uint32_t hb;
        add(&w, createbrushindirect_set(&hb, w.eht, logbrush_set(U_BS_HATCHED, C(200, 0, 0), 1)));
        add(&w, selectobject_set(hb, w.eht));
        rect(&w, 10, 70, 60, 110);
        add(&w, U_EMRSETBKMODE_set(U_TRANSPARENT));
        rect(&w, 70, 70, 120, 110);
        add(&w, selectobject_set(U_BLACK_PEN | 0x80000000u, w.eht));
        add(&w, selectobject_set(U_WHITE_BRUSH | 0x80000000u, w.eht));
        del(&w, p);
        del(&w, hb);
    }
    // Chord and pie drawn clockwise, a round rectangle.
    {
        uint32_t b = solid_brush(&w, C(0, 180, 0));
        add(&w, U_EMRSETARCDIRECTION_set(U_AD_CLOCKWISE));
        add(&w, U_EMRCHORD_set(R(140, 70, 200, 130), P(200, 100), P(140, 100)));
        add(&w, U_EMRPIE_set(R(210, 70, 270, 130), P(270, 100), P(240, 70)));
        add(&w, U_EMRSETARCDIRECTION_set(1));
        add(&w, U_EMRROUNDRECT_set(R(280, 70, 380, 130), sizel_set(30, 20)));
        add(&w, selectobject_set(U_WHITE_BRUSH | 0x80000000u, w.eht));
        del(&w, b);
    }
    // Flood fill inside a frame, and raster operations on a pen.
    {
        uint32_t p = pen(&w, U_PS_SOLID, 1, C(0, 0, 0));
        rect(&w, 10, 140, 70, 190);
        U_POINTL tri[] = {{20, 180}, {40, 150}, {60, 180}};
        add(&w, U_EMRPOLYGON_set(R(20, 150, 60, 180), 3, tri));
        uint32_t b = solid_brush(&w, C(0, 200, 200));
        add(&w, U_EMREXTFLOODFILL_set(P(15, 145), C(0, 0, 0), U_FLOODFILLBORDER));
        add(&w, selectobject_set(U_WHITE_BRUSH | 0x80000000u, w.eht));
        uint32_t red = solid_brush(&w, C(255, 0, 0));
        null_pen(&w);
        rect(&w, 80, 140, 141, 191);
        uint32_t wide = pen(&w, U_PS_SOLID, 6, C(0, 255, 0));
        add(&w, U_EMRSETROP2_set(U_R2_XORPEN));
        add(&w, U_EMRMOVETOEX_set(P(70, 165)));
        add(&w, U_EMRLINETO_set(P(150, 165)));
        add(&w, U_EMRSETROP2_set(U_R2_NOT));
        add(&w, U_EMRMOVETOEX_set(P(110, 135)));
        add(&w, U_EMRLINETO_set(P(110, 195)));
        add(&w, U_EMRSETROP2_set(13));
        add(&w, selectobject_set(U_BLACK_PEN | 0x80000000u, w.eht));
        add(&w, selectobject_set(U_WHITE_BRUSH | 0x80000000u, w.eht));
        del(&w, p);
        del(&w, b);
        del(&w, red);
        del(&w, wide);
    }
    // Poly records of 16-bit points.
    {
        uint32_t p = pen(&w, U_PS_SOLID, 2, C(150, 0, 150));
        U_POINT16 pl[] = {{160, 140}, {200, 190}, {240, 140}, {280, 190}, {160, 200}, {280, 200}};
        uint32_t counts[2] = {4, 2};
        add(&w, U_EMRPOLYPOLYLINE16_set(R(160, 140, 280, 200), 2, counts, 6, pl));
        U_POINT16 bz[] = {{290, 140}, {390, 140}, {290, 200}, {390, 200}};
        add(&w, U_EMRPOLYBEZIER16_set(R(290, 140, 390, 200), 4, bz));
        uint32_t b = solid_brush(&w, C(255, 160, 0));
        U_POINT16 pg[] = {{10, 210}, {60, 210}, {60, 260}, {10, 260}, {25, 225}, {45, 225}, {45, 245}, {25, 245}};
        uint32_t pc[2] = {4, 4};
        add(&w, U_EMRPOLYPOLYGON16_set(R(10, 210, 60, 260), 2, pc, 8, pg));
        add(&w, selectobject_set(U_BLACK_PEN | 0x80000000u, w.eht));
        add(&w, selectobject_set(U_WHITE_BRUSH | 0x80000000u, w.eht));
        del(&w, p);
        del(&w, b);
    }
    // Pixels set one by one.
    for (int i = 0; i < 20; ++i) add(&w, U_EMRSETPIXELV_set(P(80 + 2 * i, 220 + i), C(255, 0, 0)));
    // Right-to-left layout mirrors what follows about the picture's width.
    add(&w, U_EMRSETLAYOUT_set(U_LAYOUT_RTL));
    {
        uint32_t b = solid_brush(&w, C(0, 0, 255));
        null_pen(&w);
        rect(&w, 10, 270, 51, 291);  // mirrored to the right edge
        add(&w, U_EMRSETLAYOUT_set(0));
        rect(&w, 60, 270, 101, 291);
        add(&w, selectobject_set(U_WHITE_BRUSH | 0x80000000u, w.eht));
        del(&w, b);
    }
    finish(&w);
}

// ---- bitmap header forms -----------------------------------------------

// A StretchDIBits record made here from a header of any size, a table and bits.
static char *stretch_raw(int x, int y, int w, int h, int sw, int sh, const void *hdr,
                         uint32_t cbHdr, const void *table, uint32_t cbTable, const void *bits,
                         uint32_t cbBits, uint32_t usage) {
    uint32_t cbBmi = cbHdr + cbTable;
    uint32_t size = 80 + cbBmi + ((cbBits + 3) & ~3u);
    char *rec = calloc(1, size);
    int32_t *v = (int32_t *)rec;
    v[0] = U_EMR_STRETCHDIBITS, v[1] = size;
    v[2] = x, v[3] = y, v[4] = x + w - 1, v[5] = y + h - 1;
    v[6] = x, v[7] = y, v[8] = 0, v[9] = 0, v[10] = sw, v[11] = sh;
    v[12] = 80, v[13] = cbBmi, v[14] = 80 + cbBmi, v[15] = cbBits;
    v[16] = usage, v[17] = U_SRCCOPY, v[18] = w, v[19] = h;
    memcpy(rec + 80, hdr, cbHdr);
    if (cbTable) memcpy(rec + 80 + cbHdr, table, cbTable);
    memcpy(rec + 80 + cbBmi, bits, cbBits);
    return rec;
}

static void scene_headers(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_dib_headers.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    // The 24-bit picture through a BITMAPV4HEADER and a BITMAPV5HEADER.
    Dib d = make_dib(7, 5, 24, 0, NULL, 1);
    for (int v = 0; v < 2; ++v) {
        uint32_t size = v ? 124 : 108;
        uint8_t hdr[124] = {0};
        memcpy(hdr, &d.bmi->bmiHeader, 40);
        memcpy(hdr, &size, 4);
        uint32_t srgb = 0x73524742;  // 'sRGB'
        memcpy(hdr + 56, &srgb, 4);
        add(&w, stretch_raw(10 + v * 50, 10, 35, 25, 7, 5, hdr, size, NULL, 0, d.px, d.cbPx,
                            U_DIB_RGB_COLORS));
    }
    // 32 bits with BI_BITFIELDS masks inside a V5 header, the alpha mask set.
    {
        Dib e = make_dib(7, 5, 32, 0, NULL, 1);
        for (uint32_t i = 0; i < e.cbPx / 4; ++i) ((uint8_t *)e.px)[4 * i + 3] = 255;
        uint8_t hdr[124] = {0};
        memcpy(hdr, &e.bmi->bmiHeader, 40);
        uint32_t size = 124, comp = U_BI_BITFIELDS;
        memcpy(hdr, &size, 4);
        memcpy(hdr + 16, &comp, 4);
        uint32_t masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
        memcpy(hdr + 40, masks, 16);
        add(&w, stretch_raw(110, 10, 35, 25, 7, 5, hdr, 124, NULL, 0, e.px, e.cbPx,
                            U_DIB_RGB_COLORS));
        // The same with a 40-byte header and the three masks after it.
        uint8_t h40[40];
        memcpy(h40, hdr, 40);
        size = 40;
        memcpy(h40, &size, 4);
        add(&w, stretch_raw(160, 10, 35, 25, 7, 5, h40, 40, masks, 12, e.px, e.cbPx,
                            U_DIB_RGB_COLORS));
        free_dib(&e);
    }
    // A 16-bit 565 picture whose masks sit in a V4 header.
    {
        static const uint32_t m565[3] = {0xF800, 0x07E0, 0x001F};
        Dib e = make_dib(7, 5, 16, 0, m565, 1);
        uint8_t hdr[108] = {0};
        memcpy(hdr, &e.bmi->bmiHeader, 40);
        uint32_t size = 108, comp = U_BI_BITFIELDS;
        memcpy(hdr, &size, 4);
        memcpy(hdr + 16, &comp, 4);
        memcpy(hdr + 40, m565, 12);
        add(&w, stretch_raw(210, 10, 35, 25, 7, 5, hdr, 108, NULL, 0, e.px, e.cbPx,
                            U_DIB_RGB_COLORS));
        free_dib(&e);
    }
    // An OS/2 core header: 12 bytes, a table of 3-byte entries.
    {
        Dib e = make_dib(7, 5, 4, 0, NULL, 1);
        uint8_t core[12];
        uint32_t size = 12;
        uint16_t wd = 7, ht = 5, planes = 1, bits = 4;
        memcpy(core, &size, 4);
        memcpy(core + 4, &wd, 2);
        memcpy(core + 6, &ht, 2);
        memcpy(core + 8, &planes, 2);
        memcpy(core + 10, &bits, 2);
        uint8_t table[48];
        for (int i = 0; i < 16; ++i) {
            table[3 * i] = kPal[i][2], table[3 * i + 1] = kPal[i][1], table[3 * i + 2] = kPal[i][0];
        }
        add(&w, stretch_raw(260, 10, 35, 25, 7, 5, core, 12, table, 48, e.px, e.cbPx,
                            U_DIB_RGB_COLORS));
        free_dib(&e);
    }
    // 8 bits with biClrUsed 0: a full table of 256 entries.
    {
        Dib e = make_dib(7, 5, 8, 0, NULL, 1);
        uint8_t hdr[40];
        memcpy(hdr, &e.bmi->bmiHeader, 40);
        uint32_t zero = 0;
        memcpy(hdr + 32, &zero, 4);
        uint32_t table[256];
        for (int i = 0; i < 256; ++i)
            table[i] = kPal[i % 16][2] | kPal[i % 16][1] << 8 | (uint32_t)kPal[i % 16][0] << 16;
        add(&w, stretch_raw(310, 10, 35, 25, 7, 5, hdr, 40, table, 1024, e.px, e.cbPx,
                            U_DIB_RGB_COLORS));
        free_dib(&e);
    }
    free_dib(&d);
    finish(&w);
}

// ---- more text ---------------------------------------------------------

static void text_a(W *w, int x, int y, const char *bytes, uint32_t options, U_RECTL rc) {
    size_t n = strlen(bytes);
    uint32_t *adv = malloc(n * 4);
    for (size_t i = 0; i < n; ++i) adv[i] = 10;
    char *et = emrtext_set(P(x, y), n, 1, (void *)bytes, options, rc, adv);
    char *rec = U_EMREXTTEXTOUTA_set(R(0, 0, -1, -1), U_GM_COMPATIBLE, 1, 1, (PU_EMRTEXT)et);
    *(uint32_t *)(rec + 72) = 0;
    add(w, rec);
    free(et);
    free(adv);
}

static void scene_text2(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_text_align.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    add(&w, U_EMRSETBKMODE_set(U_TRANSPARENT));
    uint32_t f = select_font(&w, 2, font(-16, U_FW_NORMAL, 0, 0, "Arial"));
    U_RECTL none = R(0, 0, -1, -1);
    // Guides: a cross at each reference point.
    uint32_t gp = pen(&w, U_PS_SOLID, 1, C(255, 0, 0));
    int refs[4][2] = {{200, 20}, {200, 50}, {200, 80}, {200, 110}};
    for (int i = 0; i < 4; ++i) {
        add(&w, U_EMRMOVETOEX_set(P(refs[i][0] - 4, refs[i][1])));
        add(&w, U_EMRLINETO_set(P(refs[i][0] + 5, refs[i][1])));
        add(&w, U_EMRMOVETOEX_set(P(refs[i][0], refs[i][1] - 4)));
        add(&w, U_EMRLINETO_set(P(refs[i][0], refs[i][1] + 5)));
    }
    uint32_t aligns[4] = {U_TA_RIGHT | U_TA_TOP, U_TA_CENTER | U_TA_BASELINE, U_TA_RIGHT | U_TA_BOTTOM,
                          U_TA_LEFT | U_TA_BOTTOM};
    for (int i = 0; i < 4; ++i) {
        add(&w, U_EMRSETTEXTALIGN_set(aligns[i]));
        text_w(&w, refs[i][0], refs[i][1], "Align", 0, none, NULL);
    }
    // Runs that move the current position, after a MoveTo.
    add(&w, U_EMRSETTEXTALIGN_set(U_TA_UPDATECP | U_TA_BASELINE));
    add(&w, U_EMRMOVETOEX_set(P(10, 150)));
    text_w(&w, 0, 0, "one ", 0, none, NULL);
    text_w(&w, 0, 0, "two ", 0, none, NULL);
    text_w(&w, 0, 0, "three", 0, none, NULL);
    add(&w, U_EMRLINETO_set(P(250, 160)));  // from where the text ended
    add(&w, U_EMRSETTEXTALIGN_set(0));
    // Clipped to a rectangle that cuts the run in half, opaque.
    add(&w, U_EMRSETBKCOLOR_set(C(200, 255, 200)));
    text_w(&w, 10, 170, "Clipped run of text", U_ETO_CLIPPED | U_ETO_OPAQUE, R(5, 172, 80, 182), NULL);
    // Vertical steps with ETO_PDY: a staircase.
    {
        size_t n;
        uint16_t *s = U_Utf8ToUtf16le("Stairs", 0, &n);
        uint32_t pdy[12];
        for (int i = 0; i < 6; ++i) pdy[2 * i] = 12, pdy[2 * i + 1] = (uint32_t)-4;
        char *et = emrtext_set(P(260, 200), n, 2, s, U_ETO_PDY, none, pdy);
        char *rec = U_EMREXTTEXTOUTW_set(none, U_GM_COMPATIBLE, 1, 1, (PU_EMRTEXT)et);
        add(&w, rec);
        free(et);
        free(s);
    }
    add(&w, selectobject_set(U_SYSTEM_FONT | 0x80000000u, w.eht));
    del(&w, f);
    // Underline and strike-out; a condensed width.
    {
        U_LOGFONT lf = font(-16, U_FW_NORMAL, 0, 0, "Times New Roman");
        lf.lfUnderline = 1;
        lf.lfStrikeOut = 1;
        f = select_font(&w, 0, lf);
        text_w(&w, 10, 195, "Under struck", 0, none, NULL);
        add(&w, selectobject_set(U_SYSTEM_FONT | 0x80000000u, w.eht));
        del(&w, f);
        lf = font(-16, U_FW_NORMAL, 0, 0, "Arial");
        lf.lfWidth = 4;
        f = select_font(&w, 0, lf);
        text_w(&w, 150, 195, "Condensed", 0, none, NULL);
        add(&w, selectobject_set(U_SYSTEM_FONT | 0x80000000u, w.eht));
        del(&w, f);
    }
    // Narrow text in Greek and Cyrillic code pages and a symbol font.
    {
        U_LOGFONT lf = font(-16, U_FW_NORMAL, 0, 0, "Arial");
        lf.lfCharSet = U_GREEK_CHARSET;
        f = select_font(&w, 0, lf);
        text_a(&w, 10, 220, "\xc1\xe2\xe3\xe4", 0, none);  // Alpha beta gamma delta
        add(&w, selectobject_set(U_SYSTEM_FONT | 0x80000000u, w.eht));
        del(&w, f);
        lf.lfCharSet = U_RUSSIAN_CHARSET;
        f = select_font(&w, 0, lf);
        text_a(&w, 100, 220, "\xc4\xe0", 0, none);  // De a
        add(&w, selectobject_set(U_SYSTEM_FONT | 0x80000000u, w.eht));
        del(&w, f);
        lf = font(-16, U_FW_NORMAL, 0, 0, "Symbol");
        lf.lfCharSet = U_SYMBOL_CHARSET;
        f = select_font(&w, 0, lf);
        text_a(&w, 180, 220, "abgd", 0, none);  // alpha beta gamma delta
        add(&w, selectobject_set(U_SYSTEM_FONT | 0x80000000u, w.eht));
        del(&w, f);
    }
    // Text in a y-up mapping, recorded in the compatible mode: upright.
    {
        add(&w, U_EMRSAVEDC_set());
        add(&w, U_EMRSETMAPMODE_set(U_MM_LOMETRIC));
        add(&w, U_EMRSETVIEWPORTORGEX_set(P(10, 290)));
        U_LOGFONT lf = font(-50, U_FW_BOLD, 0, 0, "Arial");  // 5 mm
        f = select_font(&w, 0, lf);
        add(&w, U_EMRSETTEXTALIGN_set(U_TA_BASELINE));
        text_w(&w, 0, 50, "Metric up", 0, none, NULL);
        add(&w, U_EMRRESTOREDC_set(-1));
        del(&w, f);
    }
    // Opaque text under a turning world transform in the advanced mode.
    {
        add(&w, U_EMRSAVEDC_set());
        add(&w, U_EMRSETBKMODE_set(U_OPAQUE));
        add(&w, U_EMRSETBKCOLOR_set(C(255, 220, 150)));
        float c = cosf(-3.14159265f / 9), s = sinf(-3.14159265f / 9);
        add(&w, U_EMRSETWORLDTRANSFORM_set(xform_set(c, s, -s, c, 280, 260)));
        f = select_font(&w, 0, font(-16, U_FW_NORMAL, 0, 0, "Arial"));
        size_t n;
        uint16_t *str = U_Utf8ToUtf16le("Boxed", 0, &n);
        uint32_t dx[5] = {11, 9, 9, 9, 9};
        char *et = emrtext_set(P(0, 0), n, 2, str, U_ETO_OPAQUE, R(-4, -2, 60, 20), dx);
        add(&w, U_EMREXTTEXTOUTW_set(none, U_GM_ADVANCED, 1, 1, (PU_EMRTEXT)et));
        free(et);
        free(str);
        add(&w, U_EMRRESTOREDC_set(-1));
        del(&w, f);
    }
    del(&w, gp);
    finish(&w);
}

// ---- curves under transforms -------------------------------------------

static void scene_arcs2(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_arcs_transform.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    uint32_t p = pen(&w, U_PS_SOLID, 1, C(0, 0, 200));
    uint32_t b = solid_brush(&w, C(255, 220, 0));
    // An ellipse, a pie and an arc turned 30 degrees.
    add(&w, U_EMRSAVEDC_set());
    float c = cosf(3.14159265f / 6), s = sinf(3.14159265f / 6);
    add(&w, U_EMRSETWORLDTRANSFORM_set(xform_set(c, s, -s, c, 70, 20)));
    add(&w, U_EMRELLIPSE_set(R(0, 0, 100, 50)));
    add(&w, U_EMRPIE_set(R(0, 60, 80, 120), P(80, 90), P(40, 60)));
    add(&w, U_EMRARC_set(R(90, 60, 150, 120), P(150, 90), P(90, 90)));
    add(&w, U_EMRRESTOREDC_set(-1));
    // A round rectangle and an AngleArc under an uneven scale.
    add(&w, U_EMRSAVEDC_set());
    add(&w, U_EMRSETWORLDTRANSFORM_set(xform_set(2, 0, 0, 1, 180, 10)));
    add(&w, U_EMRROUNDRECT_set(R(0, 0, 60, 60), sizel_set(20, 20)));
    add(&w, U_EMRMOVETOEX_set(P(70, 30)));
    add(&w, U_EMRANGLEARC_set(P(85, 30), 15, 0, 270));
    add(&w, U_EMRRESTOREDC_set(-1));
    // A chord and an arc in a path, filled and stroked.
    add(&w, U_EMRBEGINPATH_set());
    add(&w, U_EMRCHORD_set(R(20, 160, 120, 240), P(120, 200), P(20, 180)));
    add(&w, U_EMRMOVETOEX_set(P(140, 200)));
    add(&w, U_EMRARCTO_set(R(140, 160, 220, 240), P(140, 200), P(220, 200)));
    add(&w, U_EMRLINETO_set(P(220, 250)));
    add(&w, U_EMRCLOSEFIGURE_set());
    add(&w, U_EMRENDPATH_set());
    add(&w, U_EMRSTROKEANDFILLPATH_set(R(20, 160, 220, 250)));
    // Ellipse under a y-up mapping, then a pie (recorded counter-clockwise).
    add(&w, U_EMRSAVEDC_set());
    add(&w, U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    add(&w, U_EMRSETWINDOWEXTEX_set(sizel_set(100, 100)));
    add(&w, U_EMRSETVIEWPORTEXTEX_set(sizel_set(100, -100)));
    add(&w, U_EMRSETVIEWPORTORGEX_set(P(250, 290)));
    add(&w, U_EMRPIE_set(R(0, 0, 80, 80), P(80, 40), P(40, 80)));
    add(&w, U_EMRRESTOREDC_set(-1));
    add(&w, selectobject_set(U_BLACK_PEN | 0x80000000u, w.eht));
    add(&w, selectobject_set(U_WHITE_BRUSH | 0x80000000u, w.eht));
    del(&w, p);
    del(&w, b);
    finish(&w);
}

// ---- top-down sources --------------------------------------------------

static void scene_topdown(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_topdown.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    Dib d = make_dib(29, 19, 24, 1, NULL, 3);
    add(&w, U_EMRBITBLT_set(R(10, 10, 29, 21), P(10, 10), P(20, 12), P(4, 3), kIdentity,
                            C(255, 255, 255), U_DIB_RGB_COLORS, U_SRCCOPY, d.bmi, d.cbPx, d.px));
    add(&w, U_EMRSTRETCHBLT_set(R(40, 10, 104, 54), P(40, 10), P(65, 45), P(3, 2), P(13, 9),
                                kIdentity, C(255, 255, 255), U_DIB_RGB_COLORS, U_SRCCOPY, d.bmi,
                                d.cbPx, d.px));
    add(&w, U_EMRSETDIBITSTODEVICE_set(R(120, 10, 148, 28), P(120, 10), P(0, 0), P(29, 19),
                                       U_DIB_RGB_COLORS, 0, 19, d.bmi, d.cbPx, d.px));
    add(&w, U_EMRSETDIBITSTODEVICE_set(R(160, 10, 171, 18), P(160, 10), P(5, 4), P(12, 9),
                                       U_DIB_RGB_COLORS, 0, 19, d.bmi, d.cbPx, d.px));
    free_dib(&d);
    Dib e = make_dib(29, 19, 8, 1, NULL, 3);
    add(&w, U_EMRBITBLT_set(R(10, 60, 29, 71), P(10, 60), P(20, 12), P(4, 3), kIdentity,
                            C(255, 255, 255), U_DIB_RGB_COLORS, U_SRCCOPY, e.bmi, e.cbPx, e.px));
    free_dib(&e);
    finish(&w);
}

static void scene_mono(const char *dir) {
    char path[512];
    snprintf(path, sizeof path, "%s/uemf_mono.emf", dir);
    W w;
    begin(&w, path, 400, 300);
    add(&w, U_EMRSETTEXTCOLOR_set(C(255, 0, 0)));
    add(&w, U_EMRSETBKCOLOR_set(C(0, 255, 0)));
    // A 1-bit picture (table yellow, blue) by BitBlt, StretchBlt, StretchDIBits.
    Dib d = make_dib(16, 8, 1, 0, NULL, 2);
    add(&w, U_EMRBITBLT_set(R(10, 10, 25, 17), P(10, 10), P(16, 8), P(0, 0), kIdentity,
                            C(255, 255, 255), U_DIB_RGB_COLORS, U_SRCCOPY, d.bmi, d.cbPx, d.px));
    add(&w, U_EMRSTRETCHBLT_set(R(40, 10, 71, 25), P(40, 10), P(32, 16), P(0, 0), P(16, 8),
                                kIdentity, C(255, 255, 255), U_DIB_RGB_COLORS, U_SRCCOPY, d.bmi,
                                d.cbPx, d.px));
    add(&w, U_EMRSTRETCHDIBITS_set(R(80, 10, 111, 25), P(80, 10), P(32, 16), P(0, 0), P(16, 8),
                                   U_DIB_RGB_COLORS, U_SRCCOPY, d.bmi, d.cbPx, d.px));
    free_dib(&d);
    // A 5 x 3 pattern brush and a 16 x 16 one.
    Dib p5 = make_dib(5, 3, 24, 0, NULL, 1);
    uint32_t ih;
    add(&w, createdibpatternbrushpt_set(&ih, w.eht, U_DIB_RGB_COLORS, p5.bmi, p5.cbPx, p5.px));
    add(&w, selectobject_set(ih, w.eht));
    null_pen(&w);
    rect(&w, 10, 40, 51, 71);
    add(&w, selectobject_set(U_WHITE_BRUSH | 0x80000000u, w.eht));
    del(&w, ih);
    free_dib(&p5);
    Dib p16 = make_dib(16, 16, 24, 0, NULL, 4);
    add(&w, createdibpatternbrushpt_set(&ih, w.eht, U_DIB_RGB_COLORS, p16.bmi, p16.cbPx, p16.px));
    add(&w, selectobject_set(ih, w.eht));
    rect(&w, 60, 40, 101, 81);
    add(&w, selectobject_set(U_WHITE_BRUSH | 0x80000000u, w.eht));
    del(&w, ih);
    free_dib(&p16);
    finish(&w);
}

int main(int argc, char **argv) {
    const char *dir = argc > 1 ? argv[1] : ".";
    scene_bitmaps(dir);
    scene_clip(dir);
    scene_gradients(dir);
    scene_curves(dir);
    scene_mapping(dir);
    scene_emfplus(dir);
    scene_text(dir);
    scene_blits(dir);
    scene_clip2(dir);
    scene_misc(dir);
    scene_headers(dir);
    scene_text2(dir);
    scene_arcs2(dir);
    scene_topdown(dir);
    scene_mono(dir);
    return 0;
}
