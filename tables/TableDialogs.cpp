#include "tables/TableDialogs.h"

#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>
#include <climits>

#include "editing/ColorPalette.h"
#include "editing/ColorVocabulary.h"
#include "platform/ui/UiDriver.h"
#include "resources/ModuleImages.h"
#include "resources/StringTable.h"

namespace tables {

void FillFromResources(ui::Dialog& dialog, int combo, std::initializer_list<unsigned> ids) {
    for (unsigned id : ids) {
        const int index =
            dialog.AddString(combo, resources::LoadResourceString(id).value_or(std::string_view()));
        dialog.SetItemData(combo, index, static_cast<intptr_t>(id));
    }
}

void FillColorNames(ui::Dialog& dialog, int combo) {
    for (size_t i = 0; i < kColorNameCount; ++i) {
        const int index = dialog.AddString(combo, ColorNames()[i]);
        dialog.SetItemData(combo, index, static_cast<intptr_t>(kFirstColorNameId + i));
    }
}

std::string ResourceTextOf(const ui::Dialog& dialog, int combo, int index) {
    if (index < 0 || index >= dialog.Count(combo)) return {};
    const auto id = static_cast<unsigned>(dialog.ItemData(combo, index));
    return std::string(resources::LoadResourceString(id).value_or(std::string_view()));
}

void ShowBrowseIcon(ui::Dialog& dialog, int button) {
    auto* b = qobject_cast<QAbstractButton*>(dialog.Control(button));
    if (!b) return;
    const auto bytes = resources::ModuleImage("icon124.png");
    QImage image = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
    if (image.isNull()) return;
    b->setText(QString());
    b->setIcon(QIcon(QPixmap::fromImage(image)));
    b->setIconSize(image.size().boundedTo(b->size() - QSize(4, 4)));
}

std::optional<std::string> ChooseHexColor(QWidget* owner) {
    std::optional<COLORREF> color = ColorPalette::Process().Choose(owner, 0, false);
    if (!color) return std::nullopt;
    return HexColorValue(*color);
}

std::optional<std::string> ChooseBitmap(QWidget* owner) {
    ui::FileRequest request;
    request.filters = {{"BMP files (*.bmp)", "*.BMP"}, {"All Files (*.*)", "*.*"}};
    return ui::GetOpenFileName(owner, request);
}

void OnSpin(ui::Dialog& dialog, int spin, std::function<void(int delta)> step) {
    QWidget* arrows = dialog.Control(spin);
    if (!arrows) return;
    for (auto [name, delta] : {std::pair{"up", -1}, std::pair{"down", 1}}) {
        auto* button = arrows->findChild<QToolButton*>(name);
        if (!button) continue;
        // The arrows' own stepping of their edit field goes; ours comes.
        QObject::disconnect(button, &QToolButton::clicked, &dialog, nullptr);
        QObject::connect(button, &QToolButton::clicked, &dialog,
                         [step, delta = delta] { step(delta); });
    }
}

int LeadingDigits(std::string_view text) {
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
    }
    return static_cast<int>(value);
}

int SignedNumber(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    const int magnitude = LeadingDigits(text);
    return negative ? -magnitude : magnitude;
}

std::optional<int> DialogInteger(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    if (text.empty() || text.size() > 10) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return std::nullopt;
    return static_cast<int>(value);
}

void StepsNumber(ui::Dialog& dialog, int spin, int edit) {
    OnSpin(dialog, spin, [&dialog, edit](int delta) {
        const long long value = static_cast<long long>(SignedNumber(dialog.Text(edit))) - delta;
        dialog.SetText(edit, std::to_string(std::clamp<long long>(value, -INT_MAX, INT_MAX)));
    });
}

void BrowseColor(ui::Dialog& dialog, int combo, std::string* field) {
    if (std::optional<std::string> color = ChooseHexColor(&dialog)) {
        *field = *color;
        dialog.SetText(combo, *color);
    }
}

void ShowColorFields(ui::Dialog& dialog, std::span<const ColorField> colors) {
    for (const ColorField& c : colors) {
        FillColorNames(dialog, c.combo);
        dialog.SetText(c.combo, *c.field);
        ShowBrowseIcon(dialog, c.browse);
    }
}

void OnColorBrowse(ui::Dialog& dialog, std::span<const ColorField> colors, int id) {
    for (const ColorField& c : colors)
        if (id == c.browse) BrowseColor(dialog, c.combo, c.field);
}

void TakeColorFields(const ui::Dialog& dialog, std::span<const ColorField> colors) {
    for (const ColorField& c : colors) *c.field = dialog.Text(c.combo);
}

void ShowWidthUnit(ui::Dialog& dialog, int combo, const std::string& unit) {
    dialog.SetCurSel(combo, unit.empty() ? -1 : dialog.FindStringExact(combo, unit));
    if (unit.empty()) dialog.SetText(combo, "");
}

Variant TextValue(const std::string& text) {
    return text.empty() ? Variant() : Variant(text);
}

}  // namespace tables
