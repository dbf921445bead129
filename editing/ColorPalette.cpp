#include "editing/ColorPalette.h"

#include <algorithm>

#include "platform/ui/UiDriver.h"

namespace {

constexpr COLORREF Hex(unsigned rgb) {
    return RGB(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
               static_cast<int>(rgb & 0xFF));
}

// Rows 0 to 5, written as RGB.
constexpr COLORREF kFixed[ColorPalette::kFirstCustom] = {
    Hex(0xffffff), Hex(0xffc0c0), Hex(0xffe0c0), Hex(0xffffc0), Hex(0xc0ffc0), Hex(0xc0ffff),
    Hex(0xc0c0ff), Hex(0xffc0ff), Hex(0xe0e0e0), Hex(0xff8080), Hex(0xffc080), Hex(0xffff80),
    Hex(0x80ff80), Hex(0x80ffff), Hex(0x8080ff), Hex(0xff80ff), Hex(0xc0c0c0), Hex(0xff0000),
    Hex(0xff8000), Hex(0xffff00), Hex(0x00ff00), Hex(0x00ffff), Hex(0x0000ff), Hex(0xff00ff),
    Hex(0x808080), Hex(0xc00000), Hex(0xc04000), Hex(0xc0c000), Hex(0x00c000), Hex(0x00c0c0),
    Hex(0x0000c0), Hex(0xc000c0), Hex(0x404040), Hex(0x800000), Hex(0x804000), Hex(0x808000),
    Hex(0x008000), Hex(0x008080), Hex(0x000080), Hex(0x800080), Hex(0x000000), Hex(0x400000),
    Hex(0x804040), Hex(0x404000), Hex(0x004000), Hex(0x004040), Hex(0x000040), Hex(0x400040),
};

constexpr COLORREF kWhite = Hex(0xffffff);

}  // namespace

ColorPalette::ColorPalette() {
    custom_.fill(kWhite);
}

ColorPalette& ColorPalette::Process() {
    static ColorPalette palette;
    return palette;
}

COLORREF ColorPalette::Cell(int index) const {
    if (index < 0 || index >= kCells) return kWhite;
    return index < kFirstCustom ? kFixed[index] : custom_[index - kFirstCustom];
}

int ColorPalette::Find(COLORREF color) const {
    for (int i = 0; i < kCells; ++i)
        if (Cell(i) == color) return i;
    return -1;
}

int ColorPalette::PlaceCustom(COLORREF color) {
    auto white = std::find(custom_.begin(), custom_.end(), kWhite);
    if (white == custom_.end()) white = custom_.end() - 1;
    *white = color;
    return kFirstCustom + static_cast<int>(white - custom_.begin());
}

std::optional<COLORREF> ColorPalette::Choose(QWidget* owner, COLORREF initial, bool fullOpen) {
    ui::ColorRequest request;
    request.initial = initial;
    request.customColors = &custom_;
    request.fullOpen = fullOpen;
    return ui::ChooseColor(owner, request);
}
