/*
 * Builds the dispatch tables that let scripts call the document object model by name. Each Info()
 * ties an interface's C++ members to a script name, a dispatch identifier and parameter names, and
 * hands back one shared table. Objects that derive from com::DispatchImpl of these interfaces,
 * such as ElementObject, do the real work; the tables only describe how to reach it. Each
 * interface numbers its members in its own block of a hundred, which keeps identifiers apart when
 * one element answers for several interfaces at once.
 */
#include "platform/html/com/Interfaces.h"

#include "platform/html/events/EventInterfaces.h"

#include "platform/html/com/EditInterfaces.h"

using com::Method;
using com::Optional;
using com::Property;
using com::PropGet;

// The table is a function-local static: it is built on the first call, once even if threads race,
// and lives until the program ends, so callers may keep the reference. The other Info() functions
// work the same way.
const com::InterfaceInfo& IHTMLElement::Info() {
    using I = IHTMLElement;
    // The names in braces follow the C++ parameters one for one, with the out pointer last.
    // Optional gives the value used when a script leaves the argument out: getAttribute("id") runs
    // with lFlags 0, while setAttribute and removeAttribute default to 1. Property takes the
    // getter first, then the setter; PropGet makes a member read-only, as with tagName. A new
    // member needs an identifier that no other interface of the element uses.
    static const com::InterfaceInfo info(
        "IHTMLElement", iid, com::InterfaceKind::Dual,
        Method<&I::setAttribute>("setAttribute", 1001,
                                 {"strAttributeName", "AttributeValue", Optional("lFlags", 1)}),
        Method<&I::getAttribute>("getAttribute", 1002,
                                 {"strAttributeName", Optional("lFlags", 0), "AttributeValue"}),
        Method<&I::removeAttribute>("removeAttribute", 1003,
                                    {"strAttributeName", Optional("lFlags", 1), "pfSuccess"}),
        Property<&I::get_className, &I::put_className>("className", 1004),
        Property<&I::get_id, &I::put_id>("id", 1005), PropGet<&I::get_tagName>("tagName", 1006),
        PropGet<&I::get_parentElement>("parentElement", 1007),
        PropGet<&I::get_style>("style", 1008), PropGet<&I::get_document>("document", 1009),
        Property<&I::get_innerHTML, &I::put_innerHTML>("innerHTML", 1010),
        Property<&I::get_innerText, &I::put_innerText>("innerText", 1011),
        Property<&I::get_outerHTML, &I::put_outerHTML>("outerHTML", 1012),
        Method<&I::insertAdjacentHTML>("insertAdjacentHTML", 1013, {"where", "html"}),
        PropGet<&I::get_all>("all", 1014), PropGet<&I::get_children>("children", 1015),
        Method<&I::contains>("contains", 1016, {"pChild", "pfResult"}));
    return info;
}

const com::InterfaceInfo& IHTMLElement2::Info() {
    using I = IHTMLElement2;
    // This block starts at 1101, clear of the 1001 to 1016 of IHTMLElement, because an element
    // object has both interfaces. focus and blur take no parameters and so have no name list.
    // pvarFactory is optional without a default value; throughout these tables that form is used
    // only for VARIANT parameters, which can themselves express a missing argument.
    static const com::InterfaceInfo info(
        "IHTMLElement2", iid, com::InterfaceKind::Dual, Method<&I::focus>("focus", 1101),
        Method<&I::blur>("blur", 1102),
        Method<&I::getElementsByTagName>("getElementsByTagName", 1103, {"v", "pelColl"}),
        Method<&I::addBehavior>("addBehavior", 1150,
                                {"bstrUrl", Optional("pvarFactory"), "pCookie"}),
        Method<&I::removeBehavior>("removeBehavior", 1151, {"cookie", "pfResult"}));
    return info;
}

const com::InterfaceInfo& IHTMLElementCollection::Info() {
    using I = IHTMLElementCollection;
    // item has DISPID_VALUE, which makes it the default member: a script's coll(0) reaches it
    // without naming it. Both its arguments may be left out.
    static const com::InterfaceInfo info(
        "IHTMLElementCollection", iid, com::InterfaceKind::Dual,
        PropGet<&I::get_length>("length", 1201),
        Method<&I::item>("item", DISPID_VALUE, {Optional("name"), Optional("index"), "pdisp"}),
        Method<&I::tags>("tags", 1203, {"tagName", "pdisp"}));
    return info;
}

const com::InterfaceInfo& IHTMLStyle::Info() {
    using I = IHTMLStyle;
    // The attribute methods repeat the names and defaults of IHTMLElement under their own
    // identifiers, so setAttribute is 1304 here and 1001 there. They reach style properties that
    // have no entry of their own.
    static const com::InterfaceInfo info(
        "IHTMLStyle", iid, com::InterfaceKind::Dual,
        Property<&I::get_position, &I::put_position>("position", 1301),
        Property<&I::get_zIndex, &I::put_zIndex>("zIndex", 1302),
        Property<&I::get_cssText, &I::put_cssText>("cssText", 1303),
        Method<&I::setAttribute>("setAttribute", 1304,
                                 {"strAttributeName", "AttributeValue", Optional("lFlags", 1)}),
        Method<&I::getAttribute>("getAttribute", 1305,
                                 {"strAttributeName", Optional("lFlags", 0), "AttributeValue"}),
        Method<&I::removeAttribute>("removeAttribute", 1306,
                                    {"strAttributeName", Optional("lFlags", 1), "pfSuccess"}));
    return info;
}

const com::InterfaceInfo& IHTMLDocument2::Info() {
    using I = IHTMLDocument2;
    // Scripts see writeText under the name "write"; the SAFEARRAY form, IHTMLDocument2::write, has
    // no entry and is reached only through the C++ interface. Entries bind by member pointer, so
    // their order need not follow the declarations or the numbers: charset is 1440 but stands
    // after 1461. With only a command name, execCommand("Bold") gets showUI 0 and no value. An
    // lIndex left out becomes -1, which places the new sheet after all others.
    static const com::InterfaceInfo info(
        "IHTMLDocument2", iid, com::InterfaceKind::Dual, PropGet<&I::get_all>("all", 1401),
        PropGet<&I::get_body>("body", 1402),
        PropGet<&I::get_documentElement>("documentElement", 1403),
        PropGet<&I::get_anchors>("anchors", 1404),
        Property<&I::get_title, &I::put_title>("title", 1405),
        PropGet<&I::get_readyState>("readyState", 1406),
        Property<&I::get_designMode, &I::put_designMode>("designMode", 1407),
        Property<&I::get_URL, &I::put_URL>("URL", 1408),
        Method<&I::writeText>("write", 1409, {"psarray"}),
        Method<&I::createElement>("createElement", 1410, {"eTag", "newElem"}),
        Method<&I::createStyleSheet>(
            "createStyleSheet", 1411,
            {Optional("bstrHref", ""), Optional("lIndex", -1), "ppnewStyleSheet"}),
        Method<&I::getElementsByTagName>("getElementsByTagName", 1412, {"v", "pelColl"}),
        Method<&I::getElementById>("getElementById", 1413, {"v", "pel"}),
        PropGet<&I::get_selection>("selection", 1414),
        Method<&I::execCommand>("execCommand", 1415,
                                {"cmdID", Optional("showUI", 0), Optional("value"), "pfRet"}),
        Method<&I::queryCommandEnabled>("queryCommandEnabled", 1416, {"cmdID", "pfRet"}),
        Method<&I::queryCommandState>("queryCommandState", 1417, {"cmdID", "pfRet"}),
        Method<&I::queryCommandSupported>("queryCommandSupported", 1418, {"cmdID", "pfRet"}),
        Method<&I::queryCommandIndeterm>("queryCommandIndeterm", 1419, {"cmdID", "pfRet"}),
        Method<&I::queryCommandValue>("queryCommandValue", 1420, {"cmdID", "pcmdValue"}),
        PropGet<&I::get_Script>("Script", 1460),
        PropGet<&I::get_parentWindow>("parentWindow", 1461),
        com::Property<&I::get_charset, &I::put_charset>("charset", 1440));
    return info;
}

const com::InterfaceInfo& IHTMLBodyElement::Info() {
    using I = IHTMLBodyElement;
    // Each method has just its out pointer, so a script calls it with no arguments and receives
    // the range as the result.
    static const com::InterfaceInfo info(
        "IHTMLBodyElement", iid, com::InterfaceKind::Dual,
        Method<&I::createTextRange>("createTextRange", 1901, {"range"}),
        Method<&I::createControlRange>("createControlRange", 1902, {"range"}));
    return info;
}

const com::InterfaceInfo& IHTMLTable::Info() {
    using I = IHTMLTable;
    // A row index left out of insertRow or deleteRow arrives as -1. The presentation properties
    // from border to height can all be both read and written, while rows is read-only.
    static const com::InterfaceInfo info(
        "IHTMLTable", iid, com::InterfaceKind::Dual, PropGet<&I::get_rows>("rows", 1501),
        Method<&I::insertRow>("insertRow", 1502, {Optional("index", -1), "row"}),
        Method<&I::deleteRow>("deleteRow", 1503, {Optional("index", -1)}),
        Property<&I::get_border, &I::put_border>("border", 1504),
        Property<&I::get_borderColor, &I::put_borderColor>("borderColor", 1505),
        Property<&I::get_borderColorLight, &I::put_borderColorLight>("borderColorLight", 1506),
        Property<&I::get_borderColorDark, &I::put_borderColorDark>("borderColorDark", 1507),
        Property<&I::get_cellPadding, &I::put_cellPadding>("cellPadding", 1508),
        Property<&I::get_cellSpacing, &I::put_cellSpacing>("cellSpacing", 1509),
        Property<&I::get_bgColor, &I::put_bgColor>("bgColor", 1510),
        Property<&I::get_background, &I::put_background>("background", 1511),
        Property<&I::get_align, &I::put_align>("align", 1512),
        Property<&I::get_width, &I::put_width>("width", 1513),
        Property<&I::get_height, &I::put_height>("height", 1514));
    return info;
}

const com::InterfaceInfo& IHTMLTable2::Info() {
    // Both positions default to -1 separately, so moveRow(2) arrives as from 2, to -1.
    static const com::InterfaceInfo info(
        "IHTMLTable2", iid, com::InterfaceKind::Dual,
        Method<&IHTMLTable2::moveRow>("moveRow", 1601,
                                      {Optional("indexFrom", -1), Optional("indexTo", -1), "row"}));
    return info;
}

const com::InterfaceInfo& IHTMLTableRow::Info() {
    using I = IHTMLTableRow;
    // The two index properties and cells have getters only; a row's cells change through
    // insertCell and deleteCell, whose index defaults to -1.
    static const com::InterfaceInfo info(
        "IHTMLTableRow", iid, com::InterfaceKind::Dual, PropGet<&I::get_rowIndex>("rowIndex", 1701),
        PropGet<&I::get_sectionRowIndex>("sectionRowIndex", 1702),
        PropGet<&I::get_cells>("cells", 1703),
        Method<&I::insertCell>("insertCell", 1704, {Optional("index", -1), "row"}),
        Method<&I::deleteCell>("deleteCell", 1705, {Optional("index", -1)}));
    return info;
}

const com::InterfaceInfo& IHTMLTableCell::Info() {
    using I = IHTMLTableCell;
    // Many names repeat those of IHTMLTable with other identifiers: align is 1804 here and 1512
    // there. The names don't clash on one object, since no element is both a table and a cell.
    // cellIndex is the one property here that can't be set.
    static const com::InterfaceInfo info(
        "IHTMLTableCell", iid, com::InterfaceKind::Dual,
        Property<&I::get_rowSpan, &I::put_rowSpan>("rowSpan", 1801),
        Property<&I::get_colSpan, &I::put_colSpan>("colSpan", 1802),
        PropGet<&I::get_cellIndex>("cellIndex", 1803),
        Property<&I::get_align, &I::put_align>("align", 1804),
        Property<&I::get_vAlign, &I::put_vAlign>("vAlign", 1805),
        Property<&I::get_noWrap, &I::put_noWrap>("noWrap", 1806),
        Property<&I::get_bgColor, &I::put_bgColor>("bgColor", 1807),
        Property<&I::get_borderColor, &I::put_borderColor>("borderColor", 1808),
        Property<&I::get_borderColorLight, &I::put_borderColorLight>("borderColorLight", 1809),
        Property<&I::get_borderColorDark, &I::put_borderColorDark>("borderColorDark", 1810),
        Property<&I::get_width, &I::put_width>("width", 1811),
        Property<&I::get_height, &I::put_height>("height", 1812),
        Property<&I::get_background, &I::put_background>("background", 1813));
    return info;
}
