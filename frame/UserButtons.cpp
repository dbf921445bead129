#include "frame/UserButtons.h"

#include <QPainter>

#include "frame/CFrameToolBar.h"
#include "platform/ui/IconFile.h"

namespace {

constexpr QSize kIconSize(16, 16);
constexpr QSize kStandardIconSize(32, 32);

}  // namespace

QPixmap UserButtons::ButtonImage(const QImage& icon) {
    // The memory bitmap starts transparent, so what the icon leaves clear
    // stays clear on the button.
    QImage large(kStandardIconSize, QImage::Format_ARGB32);
    large.fill(Qt::transparent);
    if (!icon.isNull()) {
        QPainter p(&large);
        p.drawImage(QRect(QPoint(0, 0), kStandardIconSize), icon);
    }
    return QPixmap::fromImage(
        large.scaled(kIconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

unsigned UserButtons::Add(CFrameToolBar& bar, const std::string& iconPath,
                          const std::string& functionName) {
    QPixmap image = ButtonImage(ui::LoadIconFile(iconPath, kIconSize));
    const unsigned id = nextId_++;
    bar.AddButton(id, QIcon(image));
    functions_[functionName] = id;
    bitmaps_[id] = image;
    return id;
}

std::optional<std::string> UserButtons::FunctionOf(unsigned id) const {
    for (const auto& [name, button] : functions_)
        if (button == id) return name;
    return std::nullopt;
}

const QPixmap* UserButtons::BitmapOf(unsigned id) const {
    auto it = bitmaps_.find(id);
    return it == bitmaps_.end() ? nullptr : &it->second;
}

void UserButtons::Press(unsigned id, IUnknown* document) {
    std::optional<std::string> function = FunctionOf(id);
    if (!function) return;
    caller_.SetDocument(document);
    caller_.CallFunction(*function, {});
}
