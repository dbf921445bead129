#pragma once
// The font of the Source view's two text windows: "Courier New" at 9
// points, made from the default GUI font with only the face and the height
// changed; the height is 9 points in pixels at the screen's vertical
// resolution, as a character height.
#include <QFont>

class QWidget;

QFont SourceFont(const QWidget* screenOf);
