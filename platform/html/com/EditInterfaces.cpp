/*
 * Describes the scriptable interfaces as tables that tie each member's name and dispatch id to a
 * C++ method, with its argument names and defaults. Each table is a function-local static, built
 * on the first call to Info and shared afterwards. Scripts call by name or id, so a method added
 * to one of these interfaces is out of their reach until it has an entry here.
 */
#include "platform/html/com/EditInterfaces.h"

using com::Method;
using com::Optional;
using com::Property;
using com::PropGet;

const com::InterfaceInfo& IHTMLTxtRange::Info() {
    using I = IHTMLTxtRange;
    // Getter and setter of `text` share id 2002, and the call's flags tell them apart. An Optional
    // argument carries the value used when the caller leaves it out: collapse() acts as
    // collapse(true), since -1 is VARIANT_TRUE, and move("word") counts 1. Ids must stay unique
    // within the table.
    static const com::InterfaceInfo info(
        "IHTMLTxtRange", iid, com::InterfaceKind::Dual, PropGet<&I::get_htmlText>("htmlText", 2001),
        Property<&I::get_text, &I::put_text>("text", 2002),
        Method<&I::parentElement>("parentElement", 2003, {"parent"}),
        Method<&I::duplicate>("duplicate", 2004, {"Duplicate"}),
        Method<&I::inRange>("inRange", 2005, {"Range", "InRange"}),
        Method<&I::isEqual>("isEqual", 2006, {"Range", "IsEqual"}),
        Method<&I::collapse>("collapse", 2007, {Optional("Start", -1)}),
        Method<&I::expand>("expand", 2008, {"Unit", "Success"}),
        Method<&I::move>("move", 2009, {"Unit", Optional("Count", 1), "ActualCount"}),
        Method<&I::moveStart>("moveStart", 2010, {"Unit", Optional("Count", 1), "ActualCount"}),
        Method<&I::moveEnd>("moveEnd", 2011, {"Unit", Optional("Count", 1), "ActualCount"}),
        Method<&I::select>("select", 2012), Method<&I::pasteHTML>("pasteHTML", 2013, {"html"}),
        Method<&I::moveToElementText>("moveToElementText", 2014, {"element"}),
        Method<&I::setEndPoint>("setEndPoint", 2015, {"how", "SourceRange"}),
        Method<&I::compareEndPoints>("compareEndPoints", 2016, {"how", "SourceRange", "ret"}),
        Method<&I::findText>(
            "findText", 2017,
            {"String", Optional("count", 1073741823), Optional("Flags", 0), "Success"}),
        Method<&I::moveToPoint>("moveToPoint", 2018, {"x", "y"}));
    return info;
}

const com::InterfaceInfo& IHTMLControlRange::Info() {
    using I = IHTMLControlRange;
    // `item` has DISPID_VALUE, which makes it the default member: a script may write range(0) for
    // range.item(0).
    static const com::InterfaceInfo info(
        "IHTMLControlRange", iid, com::InterfaceKind::Dual, Method<&I::select>("select", 2101),
        Method<&I::add>("add", 2102, {"item"}), Method<&I::remove>("remove", 2103, {"index"}),
        Method<&I::item>("item", DISPID_VALUE, {"index", "pdisp"}),
        PropGet<&I::get_length>("length", 2105));
    return info;
}

const com::InterfaceInfo& IHTMLSelectionObject::Info() {
    using I = IHTMLSelectionObject;
    static const com::InterfaceInfo info(
        "IHTMLSelectionObject", iid, com::InterfaceKind::Dual,
        Method<&I::createRange>("createRange", 2201, {"range"}), Method<&I::empty>("empty", 2202),
        Method<&I::clear>("clear", 2203), PropGet<&I::get_type>("type", 2204));
    return info;
}
