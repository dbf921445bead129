#pragma once
// The engine's command numbers in its own group (CGID_MSHTML), which the
// editor sends; the standard group's numbers are OLECMDID_ in
// platform/com/OleCommandTarget.h. Every value here stays as it is: callers
// store them.
#include <cstdint>

namespace html {

enum EngineCommandId : uint32_t {
    IDM_COPY = 15,
    IDM_CUT = 16,
    IDM_DELETE = 17,
    IDM_FONTNAME = 18,
    IDM_FONTSIZE = 19,
    IDM_PASTE = 26,
    IDM_REDO = 29,
    IDM_SELECTALL = 31,
    IDM_BACKCOLOR = 51,
    IDM_BOLD = 52,
    IDM_FORECOLOR = 55,
    IDM_ITALIC = 56,
    IDM_JUSTIFYCENTER = 57,
    IDM_JUSTIFYLEFT = 59,
    IDM_JUSTIFYRIGHT = 60,
    IDM_UNDERLINE = 63,
    IDM_SAVE = 70,
    IDM_SAVEAS = 71,
    IDM_FONT = 90,
    IDM_INSINPUTBUTTON = 2115,
    IDM_INSINPUTRESET = 2116,
    IDM_INSINPUTSUBMIT = 2117,
    IDM_HYPERLINK = 2124,
    IDM_HORIZONTALLINE = 2150,
    IDM_TEXTBOX = 2161,
    IDM_TEXTAREA = 2162,
    IDM_CHECKBOX = 2163,
    IDM_RADIOBUTTON = 2164,
    IDM_DROPDOWNBOX = 2165,
    IDM_LISTBOX = 2166,
    IDM_IMAGE = 2168,
    IDM_ORDERLIST = 2184,
    IDM_UNORDERLIST = 2185,
    IDM_INDENT = 2186,
    IDM_OUTDENT = 2187,
    IDM_GETBLOCKFMTS = 2233,
    IDM_BLOCKFMT = 2234,
    IDM_INSINPUTHIDDEN = 2312,
    IDM_INSINPUTPASSWORD = 2313,
    IDM_SHOWZEROBORDERATDESIGNTIME = 2328,
    IDM_EMPTYGLYPHTABLE = 2336,
    IDM_ADDTOGLYPHTABLE = 2337,
    IDM_2D_POSITION = 2394,
    IDM_ABSOLUTE_POSITION = 2397,
    // Reached by name only (execCommand "Subscript", "Superscript"); numbered
    // in a block no caller uses, so the command target finds them like the
    // rest.
    IDM_SUBSCRIPT = 30001,
    IDM_SUPERSCRIPT = 30002,
};

// The standard group's numbers the engine answers (platform/com's
// OLECMDID_ values, repeated so the core needs no COM header).
enum StandardCommandId : uint32_t {
    STDCMD_PRINT = 6,
    STDCMD_UNDO = 15,
    STDCMD_FIND = 32,
};

}  // namespace html
