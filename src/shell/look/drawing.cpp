#include "shell/look/drawing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "board/layout.h"
#include "shell/look/fonts.h"

namespace shell {

void fillBox(QPainter& p, QPoint a, QPoint b, const QColor& colour)
{
    const QPoint topLeft(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    const QPoint bottomRight(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
    p.fillRect(QRect(topLeft, bottomRight), colour);
}

// Every line of the faces and the frame runs along an axis: a box one pixel
// across.  Others go to the painter's aliased one-pixel pen, which with a
// square cap also draws its last point.
void drawPixelLine(QPainter& p, QPoint a, QPoint b, const QColor& colour)
{
    if (a.x() == b.x() || a.y() == b.y()) {
        fillBox(p, a, b, colour);
        return;
    }
    const QPen old = p.pen();
    const bool aa = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
    p.setPen(old);
    p.setRenderHint(QPainter::Antialiasing, aa);
}

namespace {

// The four sides of one ring, drawn left side up, top right, right side down,
// bottom left, each from where the previous ended.  Later sides cover the
// corner pixels of earlier ones.
void ring(QPainter& p, QPoint bottomLeft, QPoint topRight, const QColor& leftColour,
          const QColor& topColour, const QColor& rightColour, const QColor& bottomColour)
{
    const QPoint topLeft(bottomLeft.x(), topRight.y());
    const QPoint bottomRight(topRight.x(), bottomLeft.y());
    drawPixelLine(p, bottomLeft, topLeft, leftColour);
    drawPixelLine(p, topLeft, topRight, topColour);
    drawPixelLine(p, topRight, bottomRight, rightColour);
    drawPixelLine(p, bottomRight, bottomLeft, bottomColour);
}

QFont faceFont()
{
    QFont font = designFont(QStringLiteral("Times New Roman"), 32, true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// nearest(x): to the nearest integer, an exact half to the even neighbour.
int nearest(double x)
{
    return int(std::nearbyint(x));
}

// An image of `size` design pixels at the given ratio.
QImage imageAt(QSize size, qreal ratio, QImage::Format format)
{
    if (ratio == 1.0)
        return QImage(size, format);
    QImage image(QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))),
                 format);
    image.setDevicePixelRatio(ratio);
    return image;
}

// The start board reaches down to the outer edge of the frame: the empty
// band under it is no part of the board.
constexpr int kStartBoardHeight = 266 + kFrame + 1;

const BevelPair kFirstPair{QColor(255, 240, 208), QColor(160, 128, 112)};
const BevelPair kUprightPair{QColor(248, 232, 192), QColor(144, 112, 64)};
const BevelPair kBigPair{QColor(240, 208, 176), QColor(128, 112, 48)};

}  // namespace

QColor blockBackground(int index)
{
    if (board::isSmall(index))
        return QColor(255, 208, 160);
    if (index == 9)
        return QColor(255, 159, 64);
    return QColor(255, 192, 128);
}

int embossComponent(int pass, int c)
{
    if (pass < 4)
        return nearest(c + ((255 - c) * (10 - pass)) / 10.0);
    return nearest((c * (16 - pass)) / 12.0);
}

QColor embossColor(int pass, const QColor& background)
{
    if (pass >= 8)
        return background;
    return QColor(embossComponent(pass, background.red()), embossComponent(pass, background.green()),
                  embossComponent(pass, background.blue()));
}

const std::array<EmbossOffset, kEmbossPasses>& embossOffsets()
{
    static const std::array<EmbossOffset, kEmbossPasses> offsets{{
        {-2, -2}, {-3, 0}, {0, -3}, {-2, 2}, {2, -2}, {0, 3}, {3, 0}, {2, 2}, {0, 0},
    }};
    return offsets;
}

FacePainter::FacePainter() : pair_(kFirstPair)
{
    embossOffsets();
}

QImage FacePainter::drawFace(int index, qreal ratio)
{
    const int w = board::widthUnits(index);
    const int h = board::heightUnits(index);
    const QColor background = blockBackground(index);

    // The number's glyphs stay unsmoothed at every ratio: each pixel is one
    // of the emboss colours, never a blend of two.
    QImage face = imageAt(QSize(w, h), ratio, QImage::Format_RGB32);
    face.fill(background);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);

    // The number, centred from the width of " 1" .. " 10"; it is printed as a
    // number is, with a blank on either side, so only the digits show.
    const QFont font = faceFont();
    p.setFont(font);
    const QFontMetrics fm(font);
    const QString label = QStringLiteral(" %1").arg(index + 1);
    const int gx = nearest((w - fm.horizontalAdvance(label)) / 2.0 - 4);
    const int gy = nearest((h - fm.height()) / 2.0 - 2);
    const QString printed = label + QLatin1Char(' ');
    // On a finer screen the glyphs are filled from their outlines: the
    // painter's scaling would otherwise smooth their edges.
    QPainterPath outline;
    if (ratio != 1.0)
        outline.addText(QPointF(gx, gy + fm.ascent()), font, printed);
    for (int pass = 0; pass < kEmbossPasses; ++pass) {
        const EmbossOffset& o = embossOffsets()[pass];
        if (ratio != 1.0) {
            p.fillPath(outline.translated(o.dx, o.dy), embossColor(pass, background));
            continue;
        }
        p.setPen(embossColor(pass, background));
        p.drawText(QPoint(gx + o.dx, gy + o.dy + fm.ascent()), printed);
    }

    if (index == 4)
        pair_ = kUprightPair;
    else if (index == 9)
        pair_ = kBigPair;

    ring(p, {0, h - 1}, {w - 1, 0}, QColor(240, 224, 192), QColor(240, 232, 192), Qt::black,
         Qt::black);
    ring(p, {1, h - 2}, {w - 2, 1}, pair_.light, pair_.light, pair_.dark, pair_.dark);
    ring(p, {2, h - 3}, {w - 3, 2}, pair_.light, pair_.light, pair_.dark, pair_.dark);
    return face;
}

QImage drawBoardFrame(qreal ratio)
{
    QImage frame = imageAt(kBoardPictureSize, ratio, QImage::Format_RGB32);
    const QColor background(192, 192, 192);
    frame.fill(background);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.translate(kFrame, kFrame);

    const QColor strip(128, 128, 128);
    fillBox(p, {-16, -16}, {216, 0}, strip);
    fillBox(p, {-16, -16}, {0, 266}, strip);
    fillBox(p, {201, 250}, {217, -32}, strip);
    fillBox(p, {216, 250}, {-16, 266}, strip);

    const QColor light(224, 224, 224);
    const QColor dark(64, 64, 64);
    for (int i = 0; i < 3; ++i)  // raised outer bevel
        ring(p, {-16 + i, 266 - i}, {216 - i, -16 + i}, light, light, dark, dark);
    for (int i = 0; i < 3; ++i)  // sunken inner bevel; its top side is nearly black
        ring(p, {-1 - i, 250 + i}, {200 + i, -1 - i}, dark, QColor(32, 8, 2), light, light);

    // The gate: the bottom strip opened in front of columns 1 and 2,
    // a black post on its left and a white one on its right.
    fillBox(p, {49, 250}, {150, 266}, background);
    drawPixelLine(p, {48, 250}, {48, 266}, Qt::black);
    drawPixelLine(p, {150, 250}, {150, 266}, Qt::white);
    return frame;
}

QImage drawArrowPointer(qreal ratio)
{
    QImage arrow = imageAt(QSize(32, 32), ratio, QImage::Format_ARGB32_Premultiplied);
    arrow.fill(Qt::transparent);
    QPainter p(&arrow);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    const QPolygon shape{{{2, 1}, {2, 24}, {8, 18}, {12, 28}, {16, 26}, {12, 17}, {19, 17}}};
    p.drawPolygon(shape);
    return arrow;
}

QImage drawStartBoard(const QImage& frame, const std::array<QImage, board::kPieces>& faces)
{
    QImage picture = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&picture);
        const board::Layout start = board::Layout::design();
        for (int i = 0; i < board::kPieces; ++i)
            p.drawImage(QPoint(start.left(i) + kFrame, start.top(i) + kFrame), faces[i]);
    }
    const qreal ratio = frame.devicePixelRatio();
    QImage board = picture.copy(0, 0, picture.width(), int(std::ceil(kStartBoardHeight * ratio)));
    board.setDevicePixelRatio(ratio);
    return board;
}

QImage drawStartBoard(qreal ratio)
{
    FacePainter painter;
    std::array<QImage, board::kPieces> faces;
    for (int i = 0; i < board::kPieces; ++i)
        faces[i] = painter.drawFace(i, ratio);
    return drawStartBoard(drawBoardFrame(ratio), faces);
}

QImage fittedPicture(const QImage& picture, QSize size, qreal ratio)
{
    // Scaled in device pixels, from however many the picture has.
    const QSize pixels(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QImage scaled = picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(1.0);  // placed pixel for pixel
    {
        QPainter p(&out);
        p.drawImage(QPoint((pixels.width() - scaled.width()) / 2, (pixels.height() - scaled.height()) / 2),
                    scaled);
    }
    out.setDevicePixelRatio(ratio);
    return out;
}

QImage programIcon(int size)
{
    const int ratio = std::max(1, int(std::ceil(2.0 * size / kStartBoardHeight)));
    return fittedPicture(drawStartBoard(ratio), QSize(size, size));
}

}  // namespace shell
