#pragma once
// The WebBrowser object's interfaces: IWebBrowser2 (the members the editor
// and its hosts call, plus what a script needs to follow a navigation) and
// its event interface DWebBrowserEvents2, whose identifiers are the
// platform's own. The download-control flags are what a client site
// answers for the ambient property DISPID_AMBIENT_DLCONTROL.
#include "platform/com/DispatchTable.h"
#include "platform/com/OleControl.h"

// The WebBrowser class, for hosts that create it by identifier.
inline constexpr CLSID CLSID_WebBrowser = com::MakeGuid("4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0300");

// DISPID_AMBIENT_DLCONTROL's flags.
constexpr LONG DLCTL_DLIMAGES = 0x10;
constexpr LONG DLCTL_VIDEOS = 0x20;
constexpr LONG DLCTL_BGSOUNDS = 0x40;
constexpr LONG DLCTL_NO_SCRIPTS = 0x80;
constexpr LONG DLCTL_NO_JAVA = 0x100;
constexpr LONG DLCTL_NO_RUNACTIVEXCTLS = 0x200;
constexpr LONG DLCTL_NO_DLACTIVEXCTLS = 0x400;
constexpr LONG DLCTL_DOWNLOADONLY = 0x800;
constexpr LONG DLCTL_NO_FRAMEDOWNLOAD = 0x1000;
constexpr LONG DLCTL_SILENT = 0x40000000;
// What a browser does when its site gives no answer.
constexpr LONG DLCTL_DEFAULT = DLCTL_DLIMAGES | DLCTL_VIDEOS | DLCTL_BGSOUNDS;

enum READYSTATE : LONG {
    READYSTATE_UNINITIALIZED = 0,
    READYSTATE_LOADING = 1,
    READYSTATE_LOADED = 2,
    READYSTATE_INTERACTIVE = 3,
    READYSTATE_COMPLETE = 4,
};

// CommandStateChange's first argument.
constexpr LONG CSC_UPDATECOMMANDS = -1;
constexpr LONG CSC_NAVIGATEFORWARD = 1;
constexpr LONG CSC_NAVIGATEBACK = 2;

// DWebBrowserEvents2 identifiers.
constexpr DISPID DISPID_STATUSTEXTCHANGE = 102;
constexpr DISPID DISPID_DOWNLOADCOMPLETE = 104;
constexpr DISPID DISPID_COMMANDSTATECHANGE = 105;
constexpr DISPID DISPID_DOWNLOADBEGIN = 106;
constexpr DISPID DISPID_TITLECHANGE = 113;
constexpr DISPID DISPID_BEFORENAVIGATE2 = 250;
constexpr DISPID DISPID_NAVIGATECOMPLETE2 = 252;
constexpr DISPID DISPID_DOCUMENTCOMPLETE = 259;
constexpr DISPID DISPID_NAVIGATEERROR = 271;

struct IWebBrowser2 : IDispatch {
    COM_INTERFACE(IWebBrowser2, IDispatch, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0301");
    static const com::InterfaceInfo& Info();
    // The older form: the same navigation with the address as a string.
    virtual HRESULT Navigate(BSTR URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
                             VARIANT* Headers) = 0;
    virtual HRESULT Refresh() = 0;
    virtual HRESULT Refresh2(VARIANT* Level) = 0;
    virtual HRESULT Stop() = 0;
    virtual HRESULT get_Document(IDispatch** ppDisp) = 0;
    virtual HRESULT get_LocationName(BSTR* LocationName) = 0;
    virtual HRESULT get_LocationURL(BSTR* LocationURL) = 0;
    virtual HRESULT get_Busy(VARIANT_BOOL* pBool) = 0;
    // URL: an address or a local path as a string. The other four are
    // taken and ignored (frames, post data and extra headers are not
    // supported).
    virtual HRESULT Navigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName,
                              VARIANT* PostData, VARIANT* Headers) = 0;
    virtual HRESULT get_ReadyState(READYSTATE* plReadyState) = 0;

    // For IDispatch callers, whose arguments arrive by value.
    HRESULT NavigateByValue(BSTR url, VARIANT flags, VARIANT target, VARIANT post,
                            VARIANT headers) {
        return Navigate(url, &flags, &target, &post, &headers);
    }
    HRESULT Navigate2ByValue(VARIANT url, VARIANT flags, VARIANT target, VARIANT post,
                             VARIANT headers) {
        return Navigate2(&url, &flags, &target, &post, &headers);
    }
    HRESULT Refresh2ByValue(VARIANT level) { return Refresh2(&level); }
    HRESULT ReadyStateAsLong(LONG* state) {
        return get_ReadyState(reinterpret_cast<READYSTATE*>(state));
    }
};

// Described only: sinks receive these.
struct DWebBrowserEvents2 : IDispatch {
    COM_INTERFACE(DWebBrowserEvents2, IDispatch, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0302");
    static const com::InterfaceInfo& Info();
};
