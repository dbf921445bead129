#include "frame/FrameSettings.h"

#include "platform/ui/AppProfile.h"

namespace {

constexpr const char* kSection = "ButtonState";

struct Persisted {
    const char* name;
    int32_t FrameSettings::*field;
    int32_t fallback;
};

constexpr Persisted kPersisted[] = {
    {"Details", &FrameSettings::showTags, 1},
    {"Borders", &FrameSettings::showZeroBorders, 1},
    {"Grid", &FrameSettings::grid, 0},
    {"Snap", &FrameSettings::snap, 0},
    {"2DPosition", &FrameSettings::absoluteMode, 0},
    {"HTMLView", &FrameSettings::viewAsHtml, 0},
    {"Preview", &FrameSettings::browseMode, 0},
};

}  // namespace

void FrameSettings::LoadButtonState() {
    for (const Persisted& p : kPersisted)
        this->*p.field = static_cast<int32_t>(ui::GetProfileInt(kSection, p.name, p.fallback));
}

void FrameSettings::SaveButtonState() const {
    for (const Persisted& p : kPersisted) ui::WriteProfileInt(kSection, p.name, this->*p.field);
}
