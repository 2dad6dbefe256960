#pragma once
// Font sizes of the window design are points at 96 dpi.  They become pixel
// sizes here, so the layout does not change with the screen's dpi setting.

#include <QFont>
#include <QString>

namespace shell {

// px = pt * 96 / 72, to the nearest pixel.
int pointsToPixels(double points);

// A font of the design: family, size in points, bold or not.
QFont designFont(const QString& family, double points, bool bold = false);

// The design's Windows fonts name the metric-compatible Liberation fonts.
// Call once at program start (calling again does no harm).
void installFontSubstitutions();

}  // namespace shell
