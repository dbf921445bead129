/*
 * Declares the contracts between the editor and the engine's COM objects. Markup pointers mark
 * places in the document tree and display pointers mark places in the laid-out view; the services
 * interfaces create them, and ranges, the selection and the caret convert to and from them or act
 * on them. COM_INTERFACE gives each struct its id, read elsewhere as Name::iid. The order of the
 * virtual methods is the order of the vtable, so moving or inserting one breaks callers that are
 * not rebuilt.
 */
#pragma once
// The editing interfaces of the engine: markup pointers and services, text
// and control ranges, the selection, display pointers and services, the
// caret. The members the editor calls, with its argument forms. The markup
// and display interfaces are plain (not scriptable), as on the original
// platform; ranges and the selection are dual.
#include "platform/com/DispatchTable.h"
#include "platform/html/com/Interfaces.h"

// The four places around an element in document order. In a<b>x</b>c they fall before <b>, between
// <b> and x, between x and </b>, and after </b>. The LONG base fixes the size of the value where
// it crosses the interface.
enum ELEMENT_ADJACENCY : LONG {
    ELEM_ADJ_BeforeBegin = 0,
    ELEM_ADJ_AfterBegin = 1,
    ELEM_ADJ_BeforeEnd = 2,
    ELEM_ADJ_AfterEnd = 3,
};
// Says which side a pointer stays with when content is inserted exactly where it stands: with left
// gravity it remains before the new content, with right gravity it ends up after it.
enum POINTER_GRAVITY : LONG { POINTER_GRAVITY_Left = 0, POINTER_GRAVITY_Right = 1 };
enum CARET_DIRECTION : LONG {
    CARET_DIRECTION_INDETERMINATE = 0,
    CARET_DIRECTION_SAME = 1,
    CARET_DIRECTION_BACKWARD = 2,
    CARET_DIRECTION_FORWARD = 3,
};
using ELEMENT_TAG_ID = LONG;

// IMarkupServices below takes text ranges before that interface is defined.
struct IHTMLTxtRange;

struct IMarkupPointer : IUnknown {
    COM_INTERFACE(IMarkupPointer, IUnknown, "9D4F7C20-5B1E-4E8A-A3C2-6E1D0F4B0201");
    virtual HRESULT IsPositioned(BOOL* positioned) = 0;
    virtual HRESULT Unposition() = 0;
    virtual HRESULT MoveAdjacentToElement(IHTMLElement* element, ELEMENT_ADJACENCY where) = 0;
    virtual HRESULT MoveToPointer(IMarkupPointer* other) = 0;
    virtual HRESULT CurrentScope(IHTMLElement** scope) = 0;
    virtual HRESULT SetGravity(POINTER_GRAVITY gravity) = 0;
    virtual HRESULT Gravity(POINTER_GRAVITY* gravity) = 0;
    // The three comparisons answer through `result`; the HRESULT only says whether the comparison
    // could be made, so a caller has to check both.
    virtual HRESULT IsEqualTo(IMarkupPointer* other, BOOL* result) = 0;
    virtual HRESULT IsLeftOf(IMarkupPointer* other, BOOL* result) = 0;
    virtual HRESULT IsRightOf(IMarkupPointer* other, BOOL* result) = 0;
};

struct IMarkupServices : IUnknown {
    COM_INTERFACE(IMarkupServices, IUnknown, "9D4F7C20-5B1E-4E8A-A3C2-6E1D0F4B0202");
    virtual HRESULT CreateMarkupPointer(IMarkupPointer** pointer) = 0;
    virtual HRESULT CreateElement(ELEMENT_TAG_ID tagId, OLECHAR* attributes,
                                  IHTMLElement** element) = 0;
    // `end` may be null: the element goes in empty at `start`.
    virtual HRESULT InsertElement(IHTMLElement* element, IMarkupPointer* start,
                                  IMarkupPointer* end) = 0;
    virtual HRESULT RemoveElement(IHTMLElement* element) = 0;
    // These two calls copy positions in opposite directions, and each lists its source first: here
    // the range is read and the pointers move, in MoveRangeToPointers the pointers are read and
    // the range moves.
    virtual HRESULT MovePointersToRange(IHTMLTxtRange* range, IMarkupPointer* start,
                                        IMarkupPointer* end) = 0;
    virtual HRESULT MoveRangeToPointers(IMarkupPointer* start, IMarkupPointer* end,
                                        IHTMLTxtRange* range) = 0;
    // Changes made between this call and EndUndoUnit form one undo step, so the two calls must be
    // paired, also on a caller's error paths.
    virtual HRESULT BeginUndoUnit(OLECHAR* title) = 0;
    virtual HRESULT EndUndoUnit() = 0;
};

// As a dual interface it can be called through the vtable or by name through IDispatch, and Info
// supplies the table for the latter. Its truth values are therefore VARIANT_BOOL, where true is
// -1, unlike the BOOL of the plain interfaces, where TRUE is 1.
struct IHTMLTxtRange : IDispatch {
    COM_INTERFACE(IHTMLTxtRange, IDispatch, "9D4F7C20-5B1E-4E8A-A3C2-6E1D0F4B0203");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_htmlText(BSTR* v) = 0;
    // The setter stands before the getter in the vtable; the table in Info names both methods
    // explicitly and does not depend on this order.
    virtual HRESULT put_text(BSTR v) = 0;
    virtual HRESULT get_text(BSTR* v) = 0;
    virtual HRESULT parentElement(IHTMLElement** parent) = 0;
    virtual HRESULT duplicate(IHTMLTxtRange** copy) = 0;
    virtual HRESULT inRange(IHTMLTxtRange* range, VARIANT_BOOL* result) = 0;
    virtual HRESULT isEqual(IHTMLTxtRange* range, VARIANT_BOOL* result) = 0;
    virtual HRESULT collapse(VARIANT_BOOL start) = 0;
    virtual HRESULT expand(BSTR unit, VARIANT_BOOL* success) = 0;
    // `count` is signed, and a negative one moves backwards. `actual` reports the units really
    // moved, which can be fewer than asked for near an end of the document.
    virtual HRESULT move(BSTR unit, LONG count, LONG* actual) = 0;
    virtual HRESULT moveStart(BSTR unit, LONG count, LONG* actual) = 0;
    virtual HRESULT moveEnd(BSTR unit, LONG count, LONG* actual) = 0;
    virtual HRESULT select() = 0;
    virtual HRESULT pasteHTML(BSTR html) = 0;
    virtual HRESULT moveToElementText(IHTMLElement* element) = 0;
    virtual HRESULT setEndPoint(BSTR how, IHTMLTxtRange* source) = 0;
    virtual HRESULT compareEndPoints(BSTR how, IHTMLTxtRange* source, LONG* result) = 0;
    virtual HRESULT findText(BSTR text, LONG count, LONG flags, VARIANT_BOOL* success) = 0;
    virtual HRESULT moveToPoint(LONG x, LONG y) = 0;
};

struct IHTMLControlRange : IDispatch {
    COM_INTERFACE(IHTMLControlRange, IDispatch, "9D4F7C20-5B1E-4E8A-A3C2-6E1D0F4B0204");
    static const com::InterfaceInfo& Info();
    virtual HRESULT select() = 0;
    virtual HRESULT add(IHTMLElement* element) = 0;
    virtual HRESULT remove(LONG index) = 0;
    virtual HRESULT item(LONG index, IHTMLElement** element) = 0;
    virtual HRESULT get_length(LONG* length) = 0;
};

// createRange returns IDispatch because the two range kinds have no closer base in common; the
// caller uses QueryInterface to learn which one it holds.
struct IHTMLSelectionObject : IDispatch {
    COM_INTERFACE(IHTMLSelectionObject, IDispatch, "9D4F7C20-5B1E-4E8A-A3C2-6E1D0F4B0205");
    static const com::InterfaceInfo& Info();
    // An IHTMLTxtRange, or an IHTMLControlRange for a control selection.
    virtual HRESULT createRange(IDispatch** range) = 0;
    virtual HRESULT empty() = 0;
    virtual HRESULT clear() = 0;
    virtual HRESULT get_type(BSTR* type) = 0;
};

// The interfaces below refer to these two before their definitions.
struct IDisplayPointer;
struct IHTMLCaret;

struct IDisplayServices : IUnknown {
    COM_INTERFACE(IDisplayServices, IUnknown, "9D4F7C20-5B1E-4E8A-A3C2-6E1D0F4B0206");
    virtual HRESULT CreateDisplayPointer(IDisplayPointer** pointer) = 0;
    virtual HRESULT GetCaret(IHTMLCaret** caret) = 0;
};

struct IDisplayPointer : IUnknown {
    COM_INTERFACE(IDisplayPointer, IUnknown, "9D4F7C20-5B1E-4E8A-A3C2-6E1D0F4B0207");
    // (x, y) in the view's client coordinates, through the layout service.
    virtual HRESULT MoveToPoint(LONG x, LONG y) = 0;
    // Moves this display pointer to the markup pointer, while PositionMarkupPointer goes the other
    // way and moves the markup pointer to this one.
    virtual HRESULT MoveToMarkupPointer(IMarkupPointer* pointer, IDisplayPointer* lineContext) = 0;
    virtual HRESULT PositionMarkupPointer(IMarkupPointer* pointer) = 0;
    virtual HRESULT GetFlowElement(IHTMLElement** element) = 0;
    virtual HRESULT IsPositioned(BOOL* positioned) = 0;
    virtual HRESULT Unposition() = 0;
};

struct IHTMLCaret : IUnknown {
    COM_INTERFACE(IHTMLCaret, IUnknown, "9D4F7C20-5B1E-4E8A-A3C2-6E1D0F4B0208");
    virtual HRESULT MoveCaretToPointer(IDisplayPointer* pointer, BOOL scrollIntoView,
                                       CARET_DIRECTION direction) = 0;
    // This call and MoveMarkupPointerToCaret move the pointer passed in and leave the caret where
    // it is; MoveCaretToPointer is the one that moves the caret.
    virtual HRESULT MoveDisplayPointerToCaret(IDisplayPointer* pointer) = 0;
    virtual HRESULT MoveMarkupPointerToCaret(IMarkupPointer* pointer) = 0;
    virtual HRESULT Show(BOOL scrollIntoView) = 0;
    virtual HRESULT Hide() = 0;
    virtual HRESULT IsVisible(BOOL* visible) = 0;
};
