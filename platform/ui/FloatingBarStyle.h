#pragma once
// The style of a toolbar floating in a window of its own, over the
// application's style: the bar has no gripper then, and its handle, where a
// press starts Qt's own drag (which floats the bar elsewhere or docks it
// again), is the caption strip across its top that shows its title. Docked,
// the bar looks and drags as the application's style has it.
#include <QProxyStyle>

namespace ui {

class FloatingBarStyle : public QProxyStyle {
  public:
    // Height of the caption strip, its one-pixel outer edge included.
    static constexpr int kCaptionHeight = 15;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
};

}  // namespace ui
