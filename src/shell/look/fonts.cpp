/*
 * Turns the design's point sizes into fixed pixel sizes and maps the design's Windows font names
 * onto Liberation fonts.
 */
#include "shell/look/fonts.h"

#include <QStringList>
#include <cmath>

namespace shell {

int pointsToPixels(double points)
{
    // For example, 12 points gives 16 pixels and 9 points gives 12.
    return int(std::lround(points * 96.0 / 72.0));
}

QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    return font;
}

void installFontSubstitutions()
{
    static const struct {
        const char* design;
        const char* here;
    } map[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
    };
    for (const auto& m : map) {
        const QString design = QString::fromLatin1(m.design);
        // A substitute already listed is not added a second time, so repeated calls leave the list
        // unchanged.
        if (!QFont::substitutes(design).contains(QString::fromLatin1(m.here)))
            QFont::insertSubstitution(design, QString::fromLatin1(m.here));
    }
}

}  // namespace shell
