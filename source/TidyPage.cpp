/*
 * Converts between dialog controls and option values for the pages built on it. Derived pages call
 * these helpers from Load and Save, passing control ids that must exist in their template. Input
 * is never rejected: unreadable numbers become 0 and large ones are clamped.
 */
#include "source/TidyPage.h"

#include <QKeyEvent>
#include <QString>
#include <algorithm>
#include <climits>

TidyPage::TidyPage(const ui::DialogTemplate& layout, QWidget* window, TidyRunner& runner)
    : ui::Dialog(layout, window), runner_(runner) {
    // A child window without a frame of its own, not a dialog window.
    setWindowFlags(Qt::Widget);
}

void TidyPage::keyPressEvent(QKeyEvent* event) {
    // Ignoring the event makes Qt offer it to the parent widget.
    event->ignore();
}

void TidyPage::LoadChecks(std::span<const CheckOption> checks) {
    for (const CheckOption& check : checks) SetChecked(check.id, Options().Get(check.option) == 1);
}

void TidyPage::SaveChecks(std::span<const CheckOption> checks) {
    for (const CheckOption& check : checks)
        Options().Set(check.option, IsChecked(check.id) ? 1 : 0);
}

void TidyPage::LoadChoice(int first, int count, int choice) {
    for (int i = 0; i < count; ++i) SetChecked(first + i, i == choice);
}

int TidyPage::SavedChoice(int first, int count) const {
    for (int i = 0; i < count; ++i)
        if (IsChecked(first + i)) return i;
    return -1;
}

std::string TidyPage::ReadText(int id) const {
    // The cut is made on the QString, so it counts UTF-16 units and cannot split a UTF-8 sequence.
    return QString::fromStdString(Text(id)).left(kMaxText).toStdString();
}

int TidyPage::ReadNumber(int id) const {
    const std::string text = Text(id).substr(0, kMaxNumber);
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    // Stopping at INT_MAX + 1 prevents overflow yet lets "-2147483648" negate to exactly INT_MIN.
    // Reading ends at the first non-digit: "12px" gives 12.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL + INT_MAX);
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void TidyPage::ShowNumber(int id, int value) {
    // The cast makes -1 appear as 4294967295.
    SetText(id, std::to_string(static_cast<unsigned>(value)));
}
