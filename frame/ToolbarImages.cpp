#include "frame/ToolbarImages.h"

#include "resources/ModuleImages.h"

QImage ToolbarStrip(const resources::ToolbarResource& toolbar) {
    std::span<const unsigned char> bytes = resources::ModuleImage(toolbar.ImageName());
    QImage image;
    if (!bytes.empty()) image.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
    return image;
}
