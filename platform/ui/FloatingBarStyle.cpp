/*
 * Overrides the handle's thickness and rectangle while a toolbar is a window, and leaves all else
 * to the base style.
 */
#include "platform/ui/FloatingBarStyle.h"

#include <QWidget>

namespace ui {
namespace {

bool Floating(const QWidget* widget) {
    // A docked bar is a child widget, not a window; a null widget counts as docked.
    return widget && widget->isWindow();
}

}  // namespace

int FloatingBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (metric == PM_ToolBarHandleExtent && Floating(widget)) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect FloatingBarStyle::subElementRect(SubElement element, const QStyleOption* option,
                                       const QWidget* widget) const {
    if (element == SE_ToolBarHandle && Floating(widget))
        return QRect(0, 0, widget->width(), kCaptionHeight);
    return QProxyStyle::subElementRect(element, option, widget);
}

}  // namespace ui
