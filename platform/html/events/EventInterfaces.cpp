/*
 * Describes three interfaces to the COM layer, each by a table that ties the member names to
 * dispatch identifiers. The two dual interfaces also bind each name to the C++ method that answers
 * it; the sink interface has none to bind, so its entries give argument and result types instead.
 * Each Info builds its table on the first call and returns that same object afterwards.
 */
#include "platform/html/events/EventInterfaces.h"

using com::DispMethod;
using com::Method;
using com::Property;
using com::PropGet;
using com::Typed;

// Each name is "on" plus what EventTypeOf gives for the same identifier: -600 is onclick here and
// "click" there. A new event needs an entry in both, or its type reads as empty.
const com::InterfaceInfo& HTMLDocumentEvents2::Info() {
    static const com::InterfaceInfo info(
        "HTMLDocumentEvents2", iid, com::InterfaceKind::DispatchOnly,
        DispMethod("onclick", DISPID_HTMLDOCUMENTEVENTS2_ONCLICK, {Typed("pEvtObj", VT_DISPATCH)},
                   VT_BOOL),
        DispMethod("ondblclick", DISPID_HTMLDOCUMENTEVENTS2_ONDBLCLICK,
                   {Typed("pEvtObj", VT_DISPATCH)}, VT_BOOL),
        DispMethod("onkeydown", DISPID_HTMLDOCUMENTEVENTS2_ONKEYDOWN,
                   {Typed("pEvtObj", VT_DISPATCH)}),
        DispMethod("onkeypress", DISPID_HTMLDOCUMENTEVENTS2_ONKEYPRESS,
                   {Typed("pEvtObj", VT_DISPATCH)}, VT_BOOL),
        DispMethod("onkeyup", DISPID_HTMLDOCUMENTEVENTS2_ONKEYUP, {Typed("pEvtObj", VT_DISPATCH)}),
        DispMethod("onmousedown", DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEDOWN,
                   {Typed("pEvtObj", VT_DISPATCH)}),
        DispMethod("onmousemove", DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEMOVE,
                   {Typed("pEvtObj", VT_DISPATCH)}),
        DispMethod("onmouseup", DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEUP,
                   {Typed("pEvtObj", VT_DISPATCH)}),
        DispMethod("oncontextmenu", DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU,
                   {Typed("pEvtObj", VT_DISPATCH)}, VT_BOOL),
        DispMethod("onselectionchange", DISPID_HTMLDOCUMENTEVENTS2_ONSELECTIONCHANGE,
                   {Typed("pEvtObj", VT_DISPATCH)}));
    return info;
}

// Property pairs a getter with a setter; PropGet members are read-only to scripts. x and clientX
// have their own identifiers, 3410 and 3412, though EventObject answers both from one field.
const com::InterfaceInfo& IHTMLEventObj::Info() {
    using I = IHTMLEventObj;
    static const com::InterfaceInfo info(
        "IHTMLEventObj", iid, com::InterfaceKind::Dual,
        PropGet<&I::get_srcElement>("srcElement", 3401), PropGet<&I::get_altKey>("altKey", 3402),
        PropGet<&I::get_ctrlKey>("ctrlKey", 3403), PropGet<&I::get_shiftKey>("shiftKey", 3404),
        Property<&I::get_returnValue, &I::put_returnValue>("returnValue", 3405),
        Property<&I::get_cancelBubble, &I::put_cancelBubble>("cancelBubble", 3406),
        Property<&I::get_keyCode, &I::put_keyCode>("keyCode", 3407),
        PropGet<&I::get_button>("button", 3408), PropGet<&I::get_type>("type", 3409),
        PropGet<&I::get_x>("x", 3410), PropGet<&I::get_y>("y", 3411),
        PropGet<&I::get_clientX>("clientX", 3412), PropGet<&I::get_clientY>("clientY", 3413));
    return info;
}

// window and self are two identifiers, 3304 and 3305, over one getter.
const com::InterfaceInfo& IHTMLWindow2::Info() {
    using I = IHTMLWindow2;
    static const com::InterfaceInfo info(
        "IHTMLWindow2", iid, com::InterfaceKind::Dual, PropGet<&I::get_document>("document", 3301),
        PropGet<&I::get_event>("event", 3302),
        Method<&I::alert>("alert", 3303, {com::Optional("message", "")}),
        PropGet<&I::get_window>("window", 3304), PropGet<&I::get_window>("self", 3305));
    return info;
}
