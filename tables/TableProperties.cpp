/*
 * Carries table and cell attributes from the engine into the property pages and back.
 * OnTableProperties finds the cell at the caret, fills both pages' fields through ReadTable and
 * ReadCell, shows the sheet, and after OK passes the same fields to WriteProperties. Numbers are
 * read as text and cut to their leading digits, so the unit of a width is found separately in the
 * element's markup.
 */
#include "tables/TableProperties.h"

#include <cstdio>

#include "frame/CNSDIMenuFrameWnd.h"
#include "host/UndoUnit.h"
#include "platform/com/Bstr.h"
#include "platform/ui/MessageBox.h"
#include "tables/CPropertySheet.h"
#include "tables/TableDialogs.h"

namespace tables {
namespace {

// ChangeType converts in place, so a copy is converted and the caller's value stays as it was. A
// failed read or conversion gives an empty text, which LeadingDigits then reads as 0.
std::string TextOf(HRESULT hr, const Variant& value) {
    if (FAILED(hr)) return {};
    Variant text(value);
    return SUCCEEDED(text.ChangeType(VT_BSTR)) ? text.Utf8() : std::string();
}

// The getter is passed as a member pointer, so one function serves the properties that come as a
// VARIANT, whether they hold a number or a text. ReadText does the same for those that come as a
// BSTR.
template <class I>
std::string Read(I* element, HRESULT (I::*get)(VARIANT*)) {
    Variant value;
    HRESULT hr = (element->*get)(value.put());
    return TextOf(hr, value);
}

template <class I>
std::string ReadText(I* element, HRESULT (I::*get)(BSTR*)) {
    Bstr value;
    return SUCCEEDED((element->*get)(value.put())) ? value.Utf8() : std::string();
}

std::string OuterHtml(IUnknown* element) {
    ComPtr<IHTMLElement> e;
    Bstr html;
    if (FAILED(element->QueryInterface(IID_PPV_ARGS(e.put()))) ||
        FAILED(e->get_outerHTML(html.put())))
        return {};
    return html.Utf8();
}

// An attribute with a text: written, or taken off when the text is empty.
void WriteText(IUnknown* element, const char* name, const std::string& text) {
    ComPtr<IHTMLElement> e;
    if (FAILED(element->QueryInterface(IID_PPV_ARGS(e.put())))) return;
    if (text.empty()) {
        // The call requires this result, but it is not looked at: an attribute that was not there
        // is as good as removed.
        VARIANT_BOOL removed;
        e->removeAttribute(Bstr(name).get(), 0, &removed);
    } else {
        e->setAttribute(Bstr(name).get(), Variant(text), 0);
    }
}

// "%s%s" of the width and its unit mark; nothing for a width the element
// never had (0 without a unit), which written as "0 " would squeeze it.
void WriteWidth(IUnknown* element, int width, const std::string& unit) {
    // Both conditions must hold: a 0 with the unit "percent" is still written, as "0%".
    if (width == 0 && unit.empty()) return;
    char text[24];
    std::snprintf(text, sizeof text, "%s%s", std::to_string(width).c_str(),
                  unit == "percent" ? "%" : " ");
    WriteText(element, "width", text);
}

}  // namespace

// In <TABLE width="50%"><TBODY> the attribute is at 7, the "%" at 16 and the end mark at 19, so
// the answer is "percent"; with "50" no "%" comes before the end mark and it is "pixels". When the
// end mark is not found, the search runs through the whole markup.
std::string WidthUnitOf(const std::string& html, std::string_view end) {
    size_t at = html.find("WIDTH=");
    if (at == std::string::npos) at = html.find("width=");
    const size_t content = html.find(end);
    if (at == std::string::npos || (content != std::string::npos && at > content)) return {};
    const size_t percent = html.find('%', at);
    if (percent == std::string::npos || (content != std::string::npos && percent > content))
        return "pixels";
    return "percent";
}

void ReadTable(IHTMLTable* table, CTablePropsDlg::Fields* f) {
    f->border = LeadingDigits(Read(table, &IHTMLTable::get_border));
    f->height = LeadingDigits(Read(table, &IHTMLTable::get_height));
    // A width of "50%" is split here: the digits give 50, and the next line gets "percent" from
    // the markup.
    f->width = LeadingDigits(Read(table, &IHTMLTable::get_width));
    f->widthUnit = WidthUnitOf(OuterHtml(table), "<TBODY>");
    f->padding = LeadingDigits(Read(table, &IHTMLTable::get_cellPadding));
    f->spacing = LeadingDigits(Read(table, &IHTMLTable::get_cellSpacing));
    f->bgColor = Read(table, &IHTMLTable::get_bgColor);
    f->image = ReadText(table, &IHTMLTable::get_background);
    f->align = ReadText(table, &IHTMLTable::get_align);
    f->borderColor = Read(table, &IHTMLTable::get_borderColor);
    f->light = Read(table, &IHTMLTable::get_borderColorLight);
    f->dark = Read(table, &IHTMLTable::get_borderColorDark);
}

void ReadCell(IHTMLTableCell* cell, CCellPropsDlg::Fields* f) {
    LONG span = 1;
    // When the call fails, the field keeps the value the page gave it.
    if (SUCCEEDED(cell->get_colSpan(&span))) f->colSpan = span;
    if (SUCCEEDED(cell->get_rowSpan(&span))) f->rowSpan = span;
    f->height = LeadingDigits(Read(cell, &IHTMLTableCell::get_height));
    f->width = LeadingDigits(Read(cell, &IHTMLTableCell::get_width));
    f->widthUnit = WidthUnitOf(OuterHtml(cell), "</TD>");
    // The page's field is the opposite of the attribute. Starting from VARIANT_FALSE makes a cell
    // whose value cannot be read count as wrapping.
    VARIANT_BOOL noWrap = VARIANT_FALSE;
    cell->get_noWrap(&noWrap);
    f->wrap = noWrap == VARIANT_FALSE;
    f->bgColor = Read(cell, &IHTMLTableCell::get_bgColor);
    f->align = ReadText(cell, &IHTMLTableCell::get_align);
    f->vAlign = ReadText(cell, &IHTMLTableCell::get_vAlign);
    f->borderColor = Read(cell, &IHTMLTableCell::get_borderColor);
    f->light = Read(cell, &IHTMLTableCell::get_borderColorLight);
    f->dark = Read(cell, &IHTMLTableCell::get_borderColorDark);
}

void WriteProperties(IHTMLTable* table, const CTablePropsDlg::Fields& t, IHTMLTableCell* cell,
                     const CCellPropsDlg::Fields& c) {
    table->put_border(Variant(int32_t{t.border}));
    table->put_height(Variant(int32_t{t.height}));
    table->put_cellPadding(Variant(int32_t{t.padding}));
    table->put_cellSpacing(Variant(int32_t{t.spacing}));
    table->put_bgColor(TextValue(t.bgColor));
    // Background image and alignment go through WriteText, so a field the user emptied takes its
    // attribute off instead of leaving an empty one.
    WriteText(table, "background", t.image);
    WriteText(table, "align", t.align);
    table->put_borderColor(TextValue(t.borderColor));
    table->put_borderColorLight(TextValue(t.light));
    table->put_borderColorDark(TextValue(t.dark));

    cell->put_colSpan(c.colSpan);
    cell->put_rowSpan(c.rowSpan);
    cell->put_height(Variant(int32_t{c.height}));
    // Turned round again, to match ReadCell.
    cell->put_noWrap(c.wrap ? VARIANT_FALSE : VARIANT_TRUE);
    cell->put_borderColor(TextValue(c.borderColor));
    cell->put_borderColorLight(TextValue(c.light));
    cell->put_borderColorDark(TextValue(c.dark));
    if (!c.bgColor.empty()) cell->put_bgColor(Variant(c.bgColor));
    WriteText(cell, "align", c.align);
    WriteText(cell, "vAlign", c.vAlign);
    WriteWidth(cell, c.width, c.widthUnit);

    WriteWidth(table, t.width, t.widthUnit);
}

void OnTableProperties() {
    CellContext context;
    if (FAILED(GetCellContext(&context))) return;
    // Open while the sheet is shown, closed after it whatever the answer.
    host::UndoUnit unit;
    // The sheet holds the addresses of both pages, so they are declared before it and outlive it.
    // Their fields are filled before DoModal shows them, and hold the user's values after it.
    CTablePropsDlg tablePage;
    CCellPropsDlg cellPage;
    ReadTable(context.table.get(), &tablePage.fields);
    ReadCell(context.cell.get(), &cellPage.fields);
    CPropertySheet sheet("Properties", {&tablePage, &cellPage}, CNSDIMenuFrameWnd::Current());
    if (sheet.DoModal() != IDOK) return;
    // The context found before the sheet opened is used again, so the values go back to the same
    // table and cell they were read from.
    WriteProperties(context.table.get(), tablePage.fields, context.cell.get(), cellPage.fields);
}

}  // namespace tables
