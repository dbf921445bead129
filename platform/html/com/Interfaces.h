#pragma once
// The engine's document object model as COM interfaces: the members the
// editor calls, with the names and argument forms it uses. Identifiers are
// our own fixed GUIDs; dispatch identifiers are unique across all of these
// interfaces, so one element object can answer a script for every interface
// it has (see ElementObject).
#include "platform/com/DispatchTable.h"
#include "platform/com/OleCommandTarget.h"
#include "platform/com/SafeArray.h"

struct IHTMLElementCollection;
struct IHTMLStyle;
// Editing's interfaces (EditInterfaces.h).
struct IHTMLSelectionObject;
struct IHTMLTxtRange;
// The window (events/EventInterfaces.h).
struct IHTMLWindow2;

struct IHTMLElement : IDispatch {
    COM_INTERFACE(IHTMLElement, IDispatch, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0101");
    static const com::InterfaceInfo& Info();
    virtual HRESULT setAttribute(BSTR name, VARIANT value, LONG flags) = 0;
    virtual HRESULT getAttribute(BSTR name, LONG flags, VARIANT* value) = 0;
    virtual HRESULT removeAttribute(BSTR name, LONG flags, VARIANT_BOOL* success) = 0;
    virtual HRESULT put_className(BSTR v) = 0;
    virtual HRESULT get_className(BSTR* v) = 0;
    virtual HRESULT put_id(BSTR v) = 0;
    virtual HRESULT get_id(BSTR* v) = 0;
    virtual HRESULT get_tagName(BSTR* v) = 0;
    virtual HRESULT get_parentElement(IHTMLElement** parent) = 0;
    virtual HRESULT get_style(IHTMLStyle** style) = 0;
    virtual HRESULT get_document(IDispatch** document) = 0;
    virtual HRESULT put_innerHTML(BSTR v) = 0;
    virtual HRESULT get_innerHTML(BSTR* v) = 0;
    virtual HRESULT put_innerText(BSTR v) = 0;
    virtual HRESULT get_innerText(BSTR* v) = 0;
    virtual HRESULT put_outerHTML(BSTR v) = 0;
    virtual HRESULT get_outerHTML(BSTR* v) = 0;
    virtual HRESULT insertAdjacentHTML(BSTR where, BSTR html) = 0;
    virtual HRESULT get_all(IDispatch** all) = 0;
    virtual HRESULT get_children(IDispatch** children) = 0;
    virtual HRESULT contains(IHTMLElement* child, VARIANT_BOOL* result) = 0;
};

struct IHTMLElement2 : IDispatch {
    COM_INTERFACE(IHTMLElement2, IDispatch, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0102");
    static const com::InterfaceInfo& Info();
    virtual HRESULT focus() = 0;
    virtual HRESULT blur() = 0;
    virtual HRESULT getElementsByTagName(BSTR tag, IHTMLElementCollection** result) = 0;
    // Attaches the behaviour an IElementBehaviorFactory (an object in the
    // variant) gives for this element; *cookie removes it again.
    virtual HRESULT addBehavior(BSTR url, VARIANT factory, LONG* cookie) = 0;
    virtual HRESULT removeBehavior(LONG cookie, VARIANT_BOOL* removed) = 0;
};

struct IHTMLElementCollection : IDispatch {
    COM_INTERFACE(IHTMLElementCollection, IDispatch, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0103");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_length(LONG* length) = 0;
    // name: a number (then the index) or a string (id or name; with `index`
    // the index-th of the matches). Nothing found: S_OK with a null result.
    virtual HRESULT item(VARIANT name, VARIANT index, IDispatch** result) = 0;
    virtual HRESULT tags(VARIANT tag, IDispatch** result) = 0;
};

struct IHTMLStyle : IDispatch {
    COM_INTERFACE(IHTMLStyle, IDispatch, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0104");
    static const com::InterfaceInfo& Info();
    virtual HRESULT put_position(BSTR v) = 0;
    virtual HRESULT get_position(BSTR* v) = 0;
    // A 32-bit integer; 0 when the style has none.
    virtual HRESULT put_zIndex(VARIANT v) = 0;
    virtual HRESULT get_zIndex(VARIANT* v) = 0;
    virtual HRESULT put_cssText(BSTR v) = 0;
    virtual HRESULT get_cssText(BSTR* v) = 0;
    // Any other property by name (CSS or object model spelling).
    virtual HRESULT setAttribute(BSTR name, VARIANT value, LONG flags) = 0;
    virtual HRESULT getAttribute(BSTR name, LONG flags, VARIANT* value) = 0;
    virtual HRESULT removeAttribute(BSTR name, LONG flags, VARIANT_BOOL* success) = 0;
};

struct IHTMLDocument2 : IDispatch {
    COM_INTERFACE(IHTMLDocument2, IDispatch, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0105");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_all(IHTMLElementCollection** all) = 0;
    virtual HRESULT get_body(IHTMLElement** body) = 0;
    virtual HRESULT get_documentElement(IHTMLElement** root) = 0;
    virtual HRESULT get_anchors(IHTMLElementCollection** anchors) = 0;
    virtual HRESULT get_title(BSTR* v) = 0;
    virtual HRESULT put_title(BSTR v) = 0;
    virtual HRESULT get_readyState(BSTR* v) = 0;
    virtual HRESULT get_designMode(BSTR* v) = 0;
    virtual HRESULT put_designMode(BSTR v) = 0;
    virtual HRESULT get_URL(BSTR* v) = 0;
    virtual HRESULT put_URL(BSTR v) = 0;
    // Replaces the document with the concatenated texts of the array's
    // elements (VARIANTs converted to strings).
    virtual HRESULT write(SAFEARRAY* texts) = 0;
    virtual HRESULT createElement(BSTR tag, IHTMLElement** element) = 0;
    // A LINK rel=stylesheet to `href` in the head at `index` (-1: after all
    // other sheets); gives the LINK element.
    virtual HRESULT createStyleSheet(BSTR href, LONG index, IDispatch** sheet) = 0;
    virtual HRESULT getElementsByTagName(BSTR tag, IHTMLElementCollection** result) = 0;
    virtual HRESULT getElementById(BSTR id, IHTMLElement** element) = 0;
    // The form scripts use: a text (or an array of texts) as a VARIANT.
    virtual HRESULT writeText(VARIANT text) = 0;
    virtual HRESULT get_selection(IHTMLSelectionObject** selection) = 0;
    // The engine's commands by name (any case): "Bold", "Undo", "FontName"...
    // *ret is true when the command did its work, false when it did not
    // apply; a name the engine lacks fails with OLECMDERR_E_NOTSUPPORTED.
    virtual HRESULT execCommand(BSTR command, VARIANT_BOOL showUI, VARIANT value,
                                VARIANT_BOOL* ret) = 0;
    virtual HRESULT queryCommandEnabled(BSTR command, VARIANT_BOOL* ret) = 0;
    virtual HRESULT queryCommandState(BSTR command, VARIANT_BOOL* ret) = 0;
    // False (and no failure) for a name the engine lacks.
    virtual HRESULT queryCommandSupported(BSTR command, VARIANT_BOOL* ret) = 0;
    virtual HRESULT queryCommandIndeterm(BSTR command, VARIANT_BOOL* ret) = 0;
    // The current value (a font name, a size, a colour); empty when mixed.
    virtual HRESULT queryCommandValue(BSTR command, VARIANT* ret) = 0;
    // The document's scripts: their functions and variables by name
    // (docscript/ScriptObject.h).
    virtual HRESULT get_Script(IDispatch** script) = 0;
    virtual HRESULT get_parentWindow(IHTMLWindow2** window) = 0;
    // The encoding the page was read in ("windows-1252", "UTF-8"...); a put
    // names the one the next save writes (any label browsers know).
    virtual HRESULT get_charset(BSTR* v) = 0;
    virtual HRESULT put_charset(BSTR v) = 0;
};

// Answered only by BODY elements.
struct IHTMLBodyElement : IDispatch {
    COM_INTERFACE(IHTMLBodyElement, IDispatch, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D010A");
    static const com::InterfaceInfo& Info();
    // The whole body.
    virtual HRESULT createTextRange(IHTMLTxtRange** range) = 0;
    // An empty control range.
    virtual HRESULT createControlRange(IDispatch** range) = 0;
};

struct IHTMLTable : IDispatch {
    COM_INTERFACE(IHTMLTable, IDispatch, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0106");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_rows(IHTMLElementCollection** rows) = 0;
    virtual HRESULT insertRow(LONG index, IDispatch** row) = 0;
    virtual HRESULT deleteRow(LONG index) = 0;
    virtual HRESULT put_border(VARIANT v) = 0;
    virtual HRESULT get_border(VARIANT* v) = 0;
    virtual HRESULT put_borderColor(VARIANT v) = 0;
    virtual HRESULT get_borderColor(VARIANT* v) = 0;
    virtual HRESULT put_borderColorLight(VARIANT v) = 0;
    virtual HRESULT get_borderColorLight(VARIANT* v) = 0;
    virtual HRESULT put_borderColorDark(VARIANT v) = 0;
    virtual HRESULT get_borderColorDark(VARIANT* v) = 0;
    virtual HRESULT put_cellPadding(VARIANT v) = 0;
    virtual HRESULT get_cellPadding(VARIANT* v) = 0;
    virtual HRESULT put_cellSpacing(VARIANT v) = 0;
    virtual HRESULT get_cellSpacing(VARIANT* v) = 0;
    virtual HRESULT put_bgColor(VARIANT v) = 0;
    virtual HRESULT get_bgColor(VARIANT* v) = 0;
    virtual HRESULT put_background(BSTR v) = 0;
    virtual HRESULT get_background(BSTR* v) = 0;
    virtual HRESULT put_align(BSTR v) = 0;
    virtual HRESULT get_align(BSTR* v) = 0;
    virtual HRESULT put_width(VARIANT v) = 0;
    virtual HRESULT get_width(VARIANT* v) = 0;
    virtual HRESULT put_height(VARIANT v) = 0;
    virtual HRESULT get_height(VARIANT* v) = 0;
};

struct IHTMLTable2 : IDispatch {
    COM_INTERFACE(IHTMLTable2, IDispatch, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0107");
    static const com::InterfaceInfo& Info();
    virtual HRESULT moveRow(LONG from, LONG to, IDispatch** row) = 0;
};

struct IHTMLTableRow : IDispatch {
    COM_INTERFACE(IHTMLTableRow, IDispatch, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0108");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_rowIndex(LONG* v) = 0;
    virtual HRESULT get_sectionRowIndex(LONG* v) = 0;
    virtual HRESULT get_cells(IHTMLElementCollection** cells) = 0;
    virtual HRESULT insertCell(LONG index, IDispatch** cell) = 0;
    virtual HRESULT deleteCell(LONG index) = 0;
};

struct IHTMLTableCell : IDispatch {
    COM_INTERFACE(IHTMLTableCell, IDispatch, "6C2E0B51-37A1-4C1E-9E0C-2F6B7A4D0109");
    static const com::InterfaceInfo& Info();
    virtual HRESULT put_rowSpan(LONG v) = 0;
    virtual HRESULT get_rowSpan(LONG* v) = 0;
    virtual HRESULT put_colSpan(LONG v) = 0;
    virtual HRESULT get_colSpan(LONG* v) = 0;
    virtual HRESULT get_cellIndex(LONG* v) = 0;
    virtual HRESULT put_align(BSTR v) = 0;
    virtual HRESULT get_align(BSTR* v) = 0;
    virtual HRESULT put_vAlign(BSTR v) = 0;
    virtual HRESULT get_vAlign(BSTR* v) = 0;
    virtual HRESULT put_noWrap(VARIANT_BOOL v) = 0;
    virtual HRESULT get_noWrap(VARIANT_BOOL* v) = 0;
    virtual HRESULT put_bgColor(VARIANT v) = 0;
    virtual HRESULT get_bgColor(VARIANT* v) = 0;
    virtual HRESULT put_borderColor(VARIANT v) = 0;
    virtual HRESULT get_borderColor(VARIANT* v) = 0;
    virtual HRESULT put_borderColorLight(VARIANT v) = 0;
    virtual HRESULT get_borderColorLight(VARIANT* v) = 0;
    virtual HRESULT put_borderColorDark(VARIANT v) = 0;
    virtual HRESULT get_borderColorDark(VARIANT* v) = 0;
    virtual HRESULT put_width(VARIANT v) = 0;
    virtual HRESULT get_width(VARIANT* v) = 0;
    virtual HRESULT put_height(VARIANT v) = 0;
    virtual HRESULT get_height(VARIANT* v) = 0;
    virtual HRESULT put_background(BSTR v) = 0;
    virtual HRESULT get_background(BSTR* v) = 0;
};
