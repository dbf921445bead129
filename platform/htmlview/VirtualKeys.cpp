/*
 * Turns a Qt key into a virtual-key code by trying two ranges and then searching a small constant
 * table; the first match wins and no state is kept.
 */
#include "platform/htmlview/VirtualKeys.h"

#include <Qt>

namespace htmlview {

int VirtualKeyOf(int key) {
    // Qt numbers these keys by their ASCII codes, as the platform does, so Key_A passes through as
    // 0x41.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    // Both numberings run without gaps here: F5 gives 0x70 + 4 = 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 0x70 + (key - Qt::Key_F1);
    struct Pair {
        int qt, vk;
    };
    // Punctuation needs entries because its Qt values mean other keys here: Key_Period is 0x2E,
    // the code for Delete. Tab and Backtab share a code, as do Return and Enter, so the mapping
    // cannot be reversed.
    static constexpr Pair kTable[] = {
        {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},      {Qt::Key_Backtab, 0x09},
        {Qt::Key_Return, 0x0D},    {Qt::Key_Enter, 0x0D},    {Qt::Key_Shift, 0x10},
        {Qt::Key_Control, 0x11},   {Qt::Key_Alt, 0x12},      {Qt::Key_Pause, 0x13},
        {Qt::Key_CapsLock, 0x14},  {Qt::Key_Escape, 0x1B},   {Qt::Key_Space, 0x20},
        {Qt::Key_PageUp, 0x21},    {Qt::Key_PageDown, 0x22}, {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24},      {Qt::Key_Left, 0x25},     {Qt::Key_Up, 0x26},
        {Qt::Key_Right, 0x27},     {Qt::Key_Down, 0x28},     {Qt::Key_Insert, 0x2D},
        {Qt::Key_Delete, 0x2E},    {Qt::Key_Menu, 0x5D},     {Qt::Key_Semicolon, 0xBA},
        {Qt::Key_Equal, 0xBB},     {Qt::Key_Comma, 0xBC},    {Qt::Key_Minus, 0xBD},
        {Qt::Key_Period, 0xBE},    {Qt::Key_Slash, 0xBF},
    };
    for (const Pair& p : kTable)
        if (p.qt == key) return p.vk;
    return 0;
}

}  // namespace htmlview
