/*
 * Fills a page once and reads its number edits back in two passes, so a bad entry leaves the
 * fields untouched.
 */
#include "tables/CPropertyPage.h"

#include <QKeyEvent>
#include <vector>

#include "tables/TableDialogs.h"

CPropertyPage::CPropertyPage(const ui::DialogTemplate& layout)
    : ui::Dialog(layout), caption_(layout.title), width_(layout.cx), height_(layout.cy) {}

void CPropertyPage::Activate() {
    if (activated_) return;
    activated_ = true;
    OnInitDialog();
}

bool CPropertyPage::ExchangeNumbers(std::initializer_list<std::pair<int, int*>> numbers) {
    // Parsed values wait here until each edit has passed: with "12" and "x" the 12 is never
    // stored.
    std::vector<int> values;
    for (auto [id, field] : numbers) {
        std::optional<int> value = tables::DialogInteger(Text(id));
        if (!value) {
            badNumber_ = id;
            return false;
        }
        values.push_back(*value);
    }
    badNumber_ = 0;
    auto value = values.begin();
    for (auto [id, field] : numbers) *field = *value++;
    return true;
}

void CPropertyPage::keyPressEvent(QKeyEvent* event) {
    // Qt hands an ignored key event on to the parent widget.
    event->ignore();
}
