/*
 * Describes the browser's two interfaces as tables of names, identifiers and arguments, for
 * callers that work through IDispatch. IWebBrowser2's table binds each name to a member function,
 * while the event table only lists what sinks are sent. Each table is built on the first call to
 * its Info and shared by later callers.
 */
#include "platform/html/browser/BrowserInterfaces.h"

// Members that take VARIANT pointers are bound through their ByValue forms, which pass on the
// addresses of their own arguments. ReadyState goes through ReadyStateAsLong for a similar reason:
// the table then deals in a plain LONG and not in the enum.
const com::InterfaceInfo& IWebBrowser2::Info() {
    using com::Optional;
    // Argument names stand in the order of the bound function's parameters; a change to a
    // signature needs the same change here.
    static const com::InterfaceInfo info(
        "IWebBrowser2", iid, com::InterfaceKind::Dual,
        com::Method<&IWebBrowser2::NavigateByValue>(
            "Navigate", 3001,
            {"URL", Optional("Flags"), Optional("TargetFrameName"), Optional("PostData"),
             Optional("Headers")}),
        com::Method<&IWebBrowser2::Refresh>("Refresh", 3002),
        com::Method<&IWebBrowser2::Refresh2ByValue>("Refresh2", 3003, {Optional("Level")}),
        com::Method<&IWebBrowser2::Stop>("Stop", 3004),
        com::PropGet<&IWebBrowser2::get_Document>("Document", 3005),
        com::PropGet<&IWebBrowser2::get_LocationName>("LocationName", 3006),
        com::PropGet<&IWebBrowser2::get_LocationURL>("LocationURL", 3007),
        com::PropGet<&IWebBrowser2::get_Busy>("Busy", 3008),
        com::Method<&IWebBrowser2::Navigate2ByValue>(
            "Navigate2", 3009,
            {"URL", Optional("Flags"), Optional("TargetFrameName"), Optional("PostData"),
             Optional("Headers")}),
        com::PropGet<&IWebBrowser2::ReadyStateAsLong>("ReadyState", 3010));
    return info;
}

// Dispatch only: the interface adds no virtual functions of its own, so argument types are spelled
// out here instead of coming from a bound member.
const com::InterfaceInfo& DWebBrowserEvents2::Info() {
    using com::Typed;
    // VT_BYREF marks an argument passed as a pointer. For Cancel that is what lets a sink write
    // its answer back to the sender.
    static const com::InterfaceInfo info(
        "DWebBrowserEvents2", iid, com::InterfaceKind::DispatchOnly,
        com::DispMethod("StatusTextChange", DISPID_STATUSTEXTCHANGE, {Typed("Text", VT_BSTR)}),
        com::DispMethod("DownloadComplete", DISPID_DOWNLOADCOMPLETE),
        com::DispMethod("CommandStateChange", DISPID_COMMANDSTATECHANGE,
                        {Typed("Command", VT_I4), Typed("Enable", VT_BOOL)}),
        com::DispMethod("DownloadBegin", DISPID_DOWNLOADBEGIN),
        com::DispMethod("TitleChange", DISPID_TITLECHANGE, {Typed("Text", VT_BSTR)}),
        com::DispMethod(
            "BeforeNavigate2", DISPID_BEFORENAVIGATE2,
            {Typed("pDisp", VT_DISPATCH), Typed("URL", VT_VARIANT | VT_BYREF),
             Typed("Flags", VT_VARIANT | VT_BYREF), Typed("TargetFrameName", VT_VARIANT | VT_BYREF),
             Typed("PostData", VT_VARIANT | VT_BYREF), Typed("Headers", VT_VARIANT | VT_BYREF),
             Typed("Cancel", VT_BOOL | VT_BYREF)}),
        com::DispMethod("NavigateComplete2", DISPID_NAVIGATECOMPLETE2,
                        {Typed("pDisp", VT_DISPATCH), Typed("URL", VT_VARIANT | VT_BYREF)}),
        com::DispMethod("DocumentComplete", DISPID_DOCUMENTCOMPLETE,
                        {Typed("pDisp", VT_DISPATCH), Typed("URL", VT_VARIANT | VT_BYREF)}),
        com::DispMethod(
            "NavigateError", DISPID_NAVIGATEERROR,
            {Typed("pDisp", VT_DISPATCH), Typed("URL", VT_VARIANT | VT_BYREF),
             Typed("TargetFrameName", VT_VARIANT | VT_BYREF),
             Typed("StatusCode", VT_VARIANT | VT_BYREF), Typed("Cancel", VT_BOOL | VT_BYREF)}));
    return info;
}
