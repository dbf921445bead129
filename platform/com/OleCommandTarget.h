#pragma once
// IOleCommandTarget: commands addressed by a group and a number, each
// asked for its status (QueryStatus) and run (Exec) with an optional
// argument and an optional result. A null group is the standard group,
// whose numbers are the OLECMDID_ values below; other groups are named by
// GUID (CGID_MSHTML, the HTML engine's own commands).
#include "platform/com/Unknown.h"

struct VARIANT;

struct OLECMD {
    ULONG cmdID;
    DWORD cmdf;  // OLECMDF_ flags, filled in by QueryStatus
};

// The name or status text of a command, asked for with QueryStatus.
struct OLECMDTEXT {
    DWORD cmdtextf;  // OLECMDTEXTF_
    ULONG cwActual;  // characters the whole text has (with its terminator)
    ULONG cwBuf;     // room in rgwz
    WCHAR rgwz[1];
};

enum OLECMDF : DWORD {
    OLECMDF_SUPPORTED = 0x1,
    OLECMDF_ENABLED = 0x2,
    OLECMDF_LATCHED = 0x4,
    OLECMDF_NINCHED = 0x8,  // indeterminate: the selection is mixed
    OLECMDF_INVISIBLE = 0x10,
    OLECMDF_DEFHIDEONCTXTMENU = 0x20,
};

enum OLECMDTEXTF : DWORD { OLECMDTEXTF_NONE = 0, OLECMDTEXTF_NAME = 1, OLECMDTEXTF_STATUS = 2 };

enum OLECMDEXECOPT : DWORD {
    OLECMDEXECOPT_DODEFAULT = 0,
    OLECMDEXECOPT_PROMPTUSER = 1,
    OLECMDEXECOPT_DONTPROMPTUSER = 2,
    OLECMDEXECOPT_SHOWHELP = 3,
};

// The standard group's commands.
enum OLECMDID : ULONG {
    OLECMDID_OPEN = 1,
    OLECMDID_NEW = 2,
    OLECMDID_SAVE = 3,
    OLECMDID_SAVEAS = 4,
    OLECMDID_SAVECOPYAS = 5,
    OLECMDID_PRINT = 6,
    OLECMDID_PRINTPREVIEW = 7,
    OLECMDID_PAGESETUP = 8,
    OLECMDID_SPELL = 9,
    OLECMDID_PROPERTIES = 10,
    OLECMDID_CUT = 11,
    OLECMDID_COPY = 12,
    OLECMDID_PASTE = 13,
    OLECMDID_PASTESPECIAL = 14,
    OLECMDID_UNDO = 15,
    OLECMDID_REDO = 16,
    OLECMDID_SELECTALL = 17,
    OLECMDID_CLEARSELECTION = 18,
    OLECMDID_ZOOM = 19,
    OLECMDID_GETZOOMRANGE = 20,
    OLECMDID_UPDATECOMMANDS = 21,
    OLECMDID_REFRESH = 22,
    OLECMDID_STOP = 23,
    OLECMDID_HIDETOOLBARS = 24,
    OLECMDID_SETPROGRESSMAX = 25,
    OLECMDID_SETPROGRESSPOS = 26,
    OLECMDID_SETPROGRESSTEXT = 27,
    OLECMDID_SETTITLE = 28,
    OLECMDID_SETDOWNLOADSTATE = 29,
    OLECMDID_STOPDOWNLOAD = 30,
    OLECMDID_ONTOOLBARACTIVATED = 31,
    OLECMDID_FIND = 32,
    OLECMDID_DELETE = 33,
};

constexpr HRESULT OLECMDERR_E_FIRST = static_cast<HRESULT>(0x80040100u);
constexpr HRESULT OLECMDERR_E_NOTSUPPORTED = OLECMDERR_E_FIRST;
constexpr HRESULT OLECMDERR_E_DISABLED = OLECMDERR_E_FIRST + 1;
constexpr HRESULT OLECMDERR_E_NOHELP = OLECMDERR_E_FIRST + 2;
constexpr HRESULT OLECMDERR_E_CANCELED = OLECMDERR_E_FIRST + 3;
constexpr HRESULT OLECMDERR_E_UNKNOWNGROUP = OLECMDERR_E_FIRST + 4;

// The HTML engine's own command group.
inline constexpr GUID CGID_MSHTML = ::com::MakeGuid("3050F4A2-7A51-4E6B-8C3D-1F2E9B0C5D01");

struct IOleCommandTarget : IUnknown {
    COM_INTERFACE(IOleCommandTarget, IUnknown, "3050F4A2-7A51-4E6B-8C3D-1F2E9B0C5D02");
    // Fills in cmdf of each of the `count` commands; `text` (may be null)
    // receives the first one's name or status text.
    virtual HRESULT QueryStatus(const GUID* group, ULONG count, OLECMD commands[],
                                OLECMDTEXT* text) = 0;
    // `in` and `out` may be null; `option` is an OLECMDEXECOPT_ value.
    virtual HRESULT Exec(const GUID* group, DWORD command, DWORD option, VARIANT* in,
                         VARIANT* out) = 0;
};
