/*
 * Reads and edits table rows and cells straight from the element tree, with no cached grid. Each
 * row operation gathers a fresh list through CollectRows, checks the index against it and then
 * changes the tree, so the list holds plain pointers and is stale after the edit. Cell operations
 * do the same with the TD and TH children of one row. Row indexes follow the collected order,
 * which can differ from tree order.
 */
#include "platform/html/dom/Table.h"

#include <climits>

#include "platform/html/dom/Document.h"

namespace html {
namespace {

bool IsSection(const Element* e) {
    return e->Is(TAGID_THEAD) || e->Is(TAGID_TBODY) || e->Is(TAGID_TFOOT);
}

bool IsCell(const Element* e) {
    return e->Is(TAGID_TD) || e->Is(TAGID_TH);
}

}  // namespace

// Three passes put the sections in order: with TFOOT, TBODY and THEAD in the tree in that order,
// the THEAD rows still come first and the TFOOT rows last. Only children of the table and of its
// sections are looked at, so rows of a nested table are not counted.
void Table::CollectRows(const Element* table, std::vector<Element*>& out) {
    auto rowsOf = [&](const Node* section) {
        for (Node* n = section->firstChild(); n; n = n->nextSibling())
            if (Element* e = AsElement(n); e && e->Is(TAGID_TR)) out.push_back(e);
    };
    for (Node* n = table->firstChild(); n; n = n->nextSibling())
        if (Element* e = AsElement(n); e && e->Is(TAGID_THEAD)) rowsOf(e);
    for (Node* n = table->firstChild(); n; n = n->nextSibling()) {
        Element* e = AsElement(n);
        if (!e) continue;
        if (e->Is(TAGID_TR)) out.push_back(e);
        if (e->Is(TAGID_TBODY)) rowsOf(e);
    }
    for (Node* n = table->firstChild(); n; n = n->nextSibling())
        if (Element* e = AsElement(n); e && e->Is(TAGID_TFOOT)) rowsOf(e);
}

Ref<ElementCollection> Table::Rows(Element* table) {
    return ElementCollection::Create(
        Ref<Node>(table), [table](std::vector<Element*>& out) { CollectRows(table, out); });
}

Ref<ElementCollection> Table::Cells(Element* row) {
    return ElementCollection::Children(Ref<Node>(row), [](const Element& e) { return IsCell(&e); });
}

Ref<Element> Table::InsertRow(Element* table, int32_t index, DomError* error) {
    // Stands in when the caller passes no error, so the code below can set err without testing for
    // null.
    DomError dummy;
    DomError& err = error ? *error : dummy;
    err = DomError::None;
    std::vector<Element*> rows;
    CollectRows(table, rows);
    if (index < -1 || index > static_cast<int32_t>(rows.size())) {
        err = DomError::IndexSize;
        return nullptr;
    }
    Document* doc = table->document();
    Ref<Element> tr = doc->CreateElementById(TAGID_TR);
    // With no rows only -1 and 0 pass the check above, and there is no neighbour to insert beside,
    // so a section has to be found or made.
    if (rows.empty()) {
        Element* lastBody = nullptr;
        for (Node* n = table->firstChild(); n; n = n->nextSibling())
            if (Element* e = AsElement(n); e && e->Is(TAGID_TBODY)) lastBody = e;
        if (lastBody) {
            lastBody->AppendChild(tr);
        } else {
            Ref<Element> tbody = doc->CreateElementById(TAGID_TBODY);
            tbody->AppendChild(tr);
            table->AppendChild(tbody);
        }
    } else if (index == -1 || index == static_cast<int32_t>(rows.size())) {
        // The last row in collected order may sit in a TFOOT, and the new row then joins it there.
        Element* last = rows.back();
        last->parent()->InsertBefore(tr, last->nextSibling());
    } else {
        // The new row goes into the section of the row it pushes down.
        Element* at = rows[static_cast<size_t>(index)];
        at->parent()->InsertBefore(tr, at);
    }
    return tr;
}

DomError Table::DeleteRow(Element* table, int32_t index) {
    std::vector<Element*> rows;
    CollectRows(table, rows);
    if (index == -1) {
        // Deleting the last row of an empty table is no error, while index 0 there gives
        // IndexSize.
        if (rows.empty()) return DomError::None;
        index = static_cast<int32_t>(rows.size()) - 1;
    }
    if (index < 0 || index >= static_cast<int32_t>(rows.size())) return DomError::IndexSize;
    rows[static_cast<size_t>(index)]->Remove();
    return DomError::None;
}

Ref<Element> Table::MoveRow(Element* table, int32_t from, int32_t to, DomError* error) {
    DomError dummy;
    DomError& err = error ? *error : dummy;
    err = DomError::None;
    std::vector<Element*> rows;
    CollectRows(table, rows);
    int32_t count = static_cast<int32_t>(rows.size());
    if (from == -1) from = count - 1;
    if (to == -1) to = count - 1;
    if (from < 0 || from >= count || to < 0 || to >= count) {
        err = DomError::IndexSize;
        return nullptr;
    }
    // The reference keeps the row alive while it changes places.
    Ref<Element> row(rows[static_cast<size_t>(from)]);
    if (from == to) return row;
    // Taking the row out of the list first makes `to` its final index. With rows A B C D, from 0
    // and to 2, the list becomes B C D and A goes before D, giving B C A D.
    rows.erase(rows.begin() + from);
    if (to < static_cast<int32_t>(rows.size())) {
        Element* at = rows[static_cast<size_t>(to)];
        at->parent()->InsertBefore(row, at);
    } else {
        // Reached only when `to` was the last index. The list is not empty here, since from and to
        // differ and so there were at least two rows.
        Element* last = rows.back();
        last->parent()->InsertBefore(row, last->nextSibling());
    }
    return row;
}

// Climbs through sections only. A TR whose parent is any other element gives null, even with a
// TABLE further up.
Element* Table::TableOf(const Element* row) {
    for (Element* p = row ? row->parentElement() : nullptr; p; p = p->parentElement()) {
        if (p->Is(TAGID_TABLE)) return p;
        if (!IsSection(p)) return nullptr;
    }
    return nullptr;
}

int32_t Table::RowIndex(const Element* row) {
    Element* table = row && row->Is(TAGID_TR) ? TableOf(row) : nullptr;
    if (!table) return -1;
    std::vector<Element*> rows;
    CollectRows(table, rows);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == row) return static_cast<int32_t>(i);
    // TableOf climbs through any number of nested sections but CollectRows looks one level down,
    // so a row in a TBODY inside another TBODY ends here.
    return -1;
}

int32_t Table::SectionRowIndex(const Element* row) {
    Element* parent = row ? row->parentElement() : nullptr;
    if (!parent) return -1;
    int32_t i = 0;
    for (Node* n = parent->firstChild(); n && n != row; n = n->nextSibling())
        if (Element* e = AsElement(n); e && e->Is(TAGID_TR)) ++i;
    return i;
}

Ref<Element> Table::InsertCell(Element* row, int32_t index, DomError* error) {
    DomError dummy;
    DomError& err = error ? *error : dummy;
    err = DomError::None;
    std::vector<Element*> cells;
    for (Node* n = row->firstChild(); n; n = n->nextSibling())
        if (Element* e = AsElement(n); e && IsCell(e)) cells.push_back(e);
    if (index < -1 || index > static_cast<int32_t>(cells.size())) {
        err = DomError::IndexSize;
        return nullptr;
    }
    Ref<Element> td = row->document()->CreateElementById(TAGID_TD);
    // A null `before` puts the cell after all children of the row, not just after its last cell.
    Node* before = index == -1 || index == static_cast<int32_t>(cells.size())
                       ? nullptr
                       : cells[static_cast<size_t>(index)];
    row->InsertBefore(td, before);
    return td;
}

DomError Table::DeleteCell(Element* row, int32_t index) {
    std::vector<Element*> cells;
    for (Node* n = row->firstChild(); n; n = n->nextSibling())
        if (Element* e = AsElement(n); e && IsCell(e)) cells.push_back(e);
    if (index == -1) {
        if (cells.empty()) return DomError::None;
        index = static_cast<int32_t>(cells.size()) - 1;
    }
    if (index < 0 || index >= static_cast<int32_t>(cells.size())) return DomError::IndexSize;
    cells[static_cast<size_t>(index)]->Remove();
    return DomError::None;
}

int32_t Table::CellIndex(const Element* cell) {
    Element* row = cell ? cell->parentElement() : nullptr;
    if (!row || !row->Is(TAGID_TR)) return -1;
    int32_t i = 0;
    // Children that are not cells are passed over, so the result matches the indexes InsertCell
    // and DeleteCell take.
    for (Node* n = row->firstChild(); n && n != cell; n = n->nextSibling())
        if (Element* e = AsElement(n); e && IsCell(e)) ++i;
    return i;
}

int32_t Table::LeadingNumber(std::u16string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    // Stops at the first character that is not a digit: 12px gives 12, and -3 gives 0 because of
    // the sign.
    int64_t n = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        n = n * 10 + (text[i] - u'0');
        // Checked after each digit, so n stays small enough for the 64-bit product, and a longer
        // number is capped at INT32_MAX.
        if (n > INT32_MAX) return INT32_MAX;
    }
    return static_cast<int32_t>(n);
}

int32_t Table::RowSpan(const Element* cell) {
    const std::u16string* v = cell->GetAttribute(u"rowspan");
    int32_t n = v ? LeadingNumber(*v) : 1;
    // Zero, a negative number and text without digits all end up as 1, so a cell covers at least
    // one row.
    return n < 1 ? 1 : n;
}

int32_t Table::ColSpan(const Element* cell) {
    const std::u16string* v = cell->GetAttribute(u"colspan");
    int32_t n = v ? LeadingNumber(*v) : 1;
    return n < 1 ? 1 : n;
}

}  // namespace html
