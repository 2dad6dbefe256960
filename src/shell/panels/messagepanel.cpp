/*
 * MessagePanel keeps a raster sheet inside a sunken border. Each drawing call stores a Text, Box
 * or Shade item in drawn_ and paints it on the sheet at once, so setScale can build a new sheet
 * and replay every item. The print position and all measures stay in design pixels. Alongside the
 * picture, printing collects words per line in printed_ and, leaving out shadow copies, in line_
 * and lines_, from which text() builds the accessible name. clear() empties all of it, and
 * paintEvent draws the sheet inside the border.
 */
#include "shell/panels/messagepanel.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>
#include <charconv>
#include <cmath>
#include <utility>

#include "shell/look/drawing.h"
#include "shell/look/fonts.h"
#include "shell/look/formscale.h"

namespace shell {

namespace {

constexpr QSize kPanelSize{385, 305};
const QColor kBackground = Qt::white;

// std::to_chars without a precision writes the shortest form that reads back as the same value, so
// 83.4f gives "83.4"; it writes no terminator, so the length comes from result.ptr.
template <typename T>
QString shortest(T value)
{
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return QString::fromLatin1(buf, int(result.ptr - buf));
}

// For -2.5 this gives "-2.5 " and for 3 it gives " 3 ": one sign place, the digits, one trailing
// blank.
template <typename T>
QString asPrinted(T value)
{
    // The sign takes the place of the leading blank.
    const QString digits = shortest(value < 0 ? -value : value);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

}  // namespace

MessagePanel::MessagePanel(QWidget* parent)
    : QWidget(parent), cmdOK(new QPushButton(tr("OK"), this)), List2(new QListWidget(this))
{
    resize(kPanelSize);
    // The inside in design pixels, 381 by 301; it stays the same at every scale.
    inner_ = QSize(kPanelSize.width() - 2 * kBorder, kPanelSize.height() - 2 * kBorder);
    // clear() fills canvas_, so the sheet must exist before the clear() at the end.
    newCanvas();
    setFontSize(36);
    setToolTip(tr("Jatka painamalla OK"));
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The window's scale room places the two children from here on.
    cmdOK->setGeometry(kBorder + 304, kBorder + 256, 49, 25);
    cmdOK->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    // The intro gives OK the focus: Enter then presses it, as the space bar does.
    cmdOK->setAutoDefault(true);

    List2->setGeometry(kBorder + 24, kBorder + 152, 177, 116);
    List2->setSortingEnabled(true);
    List2->hide();

    // Run last, so the print position, the line lists and the accessible name all start empty.
    clear();
}

void MessagePanel::newCanvas()
{
    // The sheet has the screen's pixels at the scale: on a screen of ratio 2,
    // or at scale 2, its text is set twice as finely, in the same places.
    const qreal ratio = devicePixelRatioF();
    const int border = scaledPixels(kBorder, scale_);
    const QSize inside(scaledPixels(kPanelSize.width(), scale_) - 2 * border,
                       scaledPixels(kPanelSize.height(), scale_) - 2 * border);
    // ceil keeps a fractional ratio from dropping the last row or column; at ratio 2 and scale 1
    // the 381x301 inside becomes a 762x602 image with pixel ratio 2.
    canvas_ = QImage(QSize(int(std::ceil(inside.width() * ratio)), int(std::ceil(inside.height() * ratio))),
                     QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(ratio);
    canvas_.fill(kBackground);
}

void MessagePanel::setScale(double scale)
{
    // An unchanged scale keeps the sheet as it is.
    if (scale == scale_)
        return;
    scale_ = scale;
    newCanvas();
    // Replayed in the order first drawn, so later items cover earlier ones as they did before.
    for (const auto& item : drawn_)
        draw(item);
    update();
}

void MessagePanel::draw(const Drawn& item)
{
    if (const auto* shade = std::get_if<Shade>(&item)) {
        // Row by row of the sheet's own pixels.
        const double perPixel = scale_ * canvas_.devicePixelRatio();
        // row / perPixel turns a sheet row into a design y: at scale 1 and ratio 2, row 10 asks
        // for y 5. The scanlines are written directly as QRgb, which relies on the Format_RGB32
        // sheet made in newCanvas.
        for (int row = 0; row < canvas_.height(); ++row) {
            const QRgb colour = (*shade)(row / perPixel).rgb();
            auto* line = reinterpret_cast<QRgb*>(canvas_.scanLine(row));
            std::fill(line, line + canvas_.width(), colour);
        }
        return;
    }
    QPainter p(&canvas_);
    // The painter maps design pixels to the scale; the image's own pixel ratio is applied by
    // QPainter.
    if (scale_ != 1.0)
        p.scale(scale_, scale_);
    if (const auto* text = std::get_if<Text>(&item)) {
        p.setFont(text->font);
        p.setPen(text->colour);
        p.drawText(text->at, text->text);
        return;
    }
    const Box& box = std::get<Box>(item);
    if (box.line)
        drawPixelLine(p, box.a.toPoint(), box.b.toPoint(), box.colour);
    else
        fillBox(p, box.a.toPoint(), box.b.toPoint(), box.colour);
}

void MessagePanel::clear()
{
    canvas_.fill(kBackground);
    drawn_.clear();
    currentX = 0;
    currentY = 0;
    // One empty entry to start with, so print() and tab() can always append to last().
    printed_ = QStringList(QString());
    lines_.clear();
    line_.clear();
    textChanged();
    update();
}

void MessagePanel::setFontSize(double points)
{
    fontSize_ = points;
    font_ = designFont(QStringLiteral("Times New Roman"), points, true);
}

void MessagePanel::print(const QString& text)
{
    const QFontMetricsF fm(font_);
    // currentY is the top of the line, so the ascent is added to reach the base line drawText
    // expects.
    drawn_.push_back(Text{QPointF(currentX, currentY + fm.ascent()), text, font_, colour_});
    draw(drawn_.back());
    // A fractional advance, so texts printed one after another join without rounding drift.
    currentX += fm.horizontalAdvance(text);
    // Shadow copies reach printedLines but not the spoken text, so each line is said once.
    if (!shadow_)
        line_ += text;
    printed_.last() += text;
    update();
}

QString MessagePanel::numberText(float value)
{
    return asPrinted(value);
}

QString MessagePanel::numberText(double value)
{
    return asPrinted(value);
}

void MessagePanel::printNumber(float value)
{
    print(numberText(value));
}

void MessagePanel::printNumber(double value)
{
    print(numberText(value));
}

void MessagePanel::printNumber(int value)
{
    print(asPrinted(value));
}

void MessagePanel::endLine()
{
    currentX = 0;
    currentY += lineHeight();
    // Only a line with words in it becomes an entry of the spoken text and updates the accessible
    // name.
    if (const QString said = std::exchange(line_, QString()).simplified(); !said.isEmpty()) {
        lines_.append(said);
        textChanged();
    }
    // printedLines gets a new entry even for a blank line.
    printed_.append(QString());
}

void MessagePanel::tab(int column)
{
    const double x = columnX(column);
    // With a column width of 10, column 3 starts at 20; from currentX 25 the text goes to x 20 on
    // the next line.
    if (currentX > x)
        endLine();
    else if (!printed_.last().isEmpty())
        printed_.last() += u' ';
    currentX = x;
    // A blank keeps the words apart; simplified() later folds doubled blanks.
    if (!line_.isEmpty())
        line_ += QLatin1Char(' ');
}

QString MessagePanel::text() const
{
    QString said;
    // The finished lines plus the unfinished one.
    for (const QString& line : lines_ + QStringList(line_.simplified())) {
        if (line.isEmpty())
            continue;
        // "va-" at a line's end and "linnasta" on the next are one word.
        const bool broken = said.size() >= 2 && said.endsWith(u'-') && said[said.size() - 2].isLetter() &&
                            line.front().isLower();
        if (broken)
            said.chop(1);
        else if (!said.isEmpty())
            said += QLatin1Char('\n');
        said += line;
    }
    return said;
}

void MessagePanel::textChanged()
{
    const QString said = text();
    // Only a change reaches the panel's name and the button's description.
    if (said == accessibleName())
        return;
    setAccessibleName(said);
    cmdOK->setAccessibleDescription(said);
}

double MessagePanel::columnX(int column) const
{
    // Column 1, and anything below it, starts at 0; with a width of 17, column 4 starts at 51.
    return (std::max(column, 1) - 1) * columnWidth();
}

double MessagePanel::columnWidth() const
{
    // Weights per thousand characters of a to z, then the blank.
    static constexpr int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6,  35, 20, 56,
                                         56, 17, 4,  49, 56,  71, 31, 10, 18, 3,  18, 2,  166};
    const QFontMetricsF fm(font_);
    double sum = 0;
    // The 27 weights add up to 1000, so sum / 1000 is a weighted mean: if every glyph were 10 px
    // wide, sum is 10000 and the width 10.
    for (int i = 0; i < 26; ++i)
        sum += kWeights[i] * fm.horizontalAdvance(QChar(u'a' + i));
    sum += kWeights[26] * fm.horizontalAdvance(QChar(u' '));
    // Whole pixels, as the system measures a font's average character.
    return std::max(1.0, std::round(sum / 1000.0));
}

void MessagePanel::fillRect(QPointF a, QPointF b, const QColor& colour)
{
    drawn_.push_back(Box{a, b, colour, false});
    draw(drawn_.back());
    update();
}

void MessagePanel::drawLine(QPointF a, QPointF b, const QColor& colour)
{
    drawn_.push_back(Box{a, b, colour, true});
    draw(drawn_.back());
    update();
}

void MessagePanel::shade(const Shade& colourAt)
{
    // Kept as a function so that each scale evaluates the colours again for its own rows.
    drawn_.push_back(colourAt);
    draw(drawn_.back());
    update();
}

int MessagePanel::textWidth(const QString& text) const
{
    // Whole pixels, unlike the fractional advance print() uses.
    return QFontMetrics(font_).horizontalAdvance(text);
}

QString MessagePanel::fitted(const QString& text, double width) const
{
    // Measured as print() advances, so a text that fits is printed as it is.
    const QFontMetricsF fm(font_);
    if (fm.horizontalAdvance(text) <= width)
        return text;
    const QString cut = fm.elidedText(text, Qt::ElideRight, width);
    // When even the elided form is too wide, for instance narrower than "…" itself, nothing is
    // printed.
    return fm.horizontalAdvance(cut) <= width ? cut : QString();
}

int MessagePanel::lineHeight() const
{
    return QFontMetrics(font_).height();
}

void MessagePanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // At scale 1 the border follows the widget's rect; otherwise the design rectangle is drawn
    // scaled, so the border thickens with the rest.
    if (scale_ == 1.0) {
        qDrawWinPanel(&p, rect(), palette(), true);
    } else {
        // The sunken border, as wide at the scale as the rest.
        p.save();
        p.scale(scale_, scale_);
        qDrawWinPanel(&p, QRect(QPoint(), kPanelSize), palette(), true);
        p.restore();
    }
    const int border = scaledPixels(kBorder, scale_);
    // The image's pixel ratio makes it draw at its logical size inside the scaled border.
    p.drawImage(border, border, canvas_);
}

}  // namespace shell
