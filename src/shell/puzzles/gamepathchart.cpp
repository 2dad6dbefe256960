/*
 * Draws a game's path as a chart: for each position k in the history, the least number of drags
 * still left to the win, with one mark per kind of drag, a dashed line for the shortest way from
 * the start, a shaded longest detour and a top strip for positions that cannot be won. setPath,
 * setNote and setScale only store state and ask for a repaint. paintEvent has drawPicture bring a
 * cached image up to date, rebuilding it through drawMarks and drawAll or only adding new points,
 * then draws the cursor, the note and the focus frame over it each time. Clicks, held drags and
 * keys turn into a position and emit positionWanted; the cursor itself moves only when setPath
 * brings a new one. A screen reader reads the cursor's text through an accessible interface
 * installed once.
 */
#include "shell/puzzles/gamepathchart.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "board/pathfigures.h"
#include "shell/look/fonts.h"

namespace shell {

namespace {

// The chart's colours: each kind of drag has its colour and its shape.
const QColor kChartPaper(255, 255, 255);
// Filled behind the whole plot width at the top; positions whose drag count is board::kUnwinnable
// are placed on this strip's middle line, not on the y axis.
const QColor kChartBand(246, 232, 244);   // the strip of positions that cannot be won
const QColor kChartDetour(255, 236, 214); // behind the longest detour
const QColor kChartGrid(228, 228, 228);
const QColor kChartAxis(128, 128, 128);
const QColor kChartText(64, 64, 64);
const QColor kChartLine(160, 160, 160);   // from position to position
const QColor kChartNearer(0, 140, 60);
const QColor kChartKept(214, 150, 0);
const QColor kChartAway(210, 40, 40);
const QColor kChartLost(120, 40, 150);
// Also used for any trend colourOf does not name, since its switch falls through to this colour
// after the Start case.
const QColor kChartFall(30, 90, 200);     // the start's ring and the straight fall
const QColor kChartCursor(20, 50, 140);

// The chart's plan in the design's pixels at scale 1.
constexpr double kLeftMargin = 44;    // the drags' numbers and their title
constexpr double kRightMargin = 14;
constexpr double kStripTop = 6;
constexpr double kStripHeight = 16;
constexpr double kPlotTop = 30;
// Room under the plot for a line of numbers, the axis title and the legend, which drawLegend
// places 11 units above the bottom edge.
constexpr double kBelowPlot = 54;     // the positions' numbers, their title, the legend
constexpr double kFontPixels = 11;
// markSize clamps marks between this and kSmallestMark, both times the draw scale, so a wide chart
// of few positions does not get huge marks.
constexpr double kLargestMark = 4.5;
constexpr double kSmallestMark = 1.5;
// Up to this many positions across, the line between them is as broad as
// the scale; beyond, a hairline.
constexpr int kBroadLineUpTo = 200;
// A window smaller than its scale wants draws smaller, down to this.
constexpr double kSmallestScale = 0.6;

// The axes end at a round number with at most this many steps.
constexpr int kAcrossSteps = 10;
constexpr int kUpSteps = 6;

const char* const kMove = QT_TRANSLATE_NOOP("shell::GamePathChart", "Siirto %1: ");
// A plural form: positionText passes the count as n to tr, so translations can vary the word with
// the number.
const char* const kLeft = QT_TRANSLATE_N_NOOP("shell::GamePathChart", "vähintään %n siirtoa jäljellä");
const char* const kWon = QT_TRANSLATE_NOOP("shell::GamePathChart", "voitettu");
const char* const kLost = QT_TRANSLATE_NOOP("shell::GamePathChart", "ei voi enää voittaa");
const char* const kAcrossTitle = QT_TRANSLATE_NOOP("shell::GamePathChart", "siirto");
const char* const kUpTitle = QT_TRANSLATE_NOOP("shell::GamePathChart", "siirtoja voittoon");
const char* const kChartName = QT_TRANSLATE_NOOP("shell::GamePathChart", "Pelin kulku");
//: The legend under the chart: what each mark means.
const char* const kLegend[] = {
    QT_TRANSLATE_NOOP("shell::GamePathChart", "lähemmäs"), QT_TRANSLATE_NOOP("shell::GamePathChart", "yhtä kaukana"),
    QT_TRANSLATE_NOOP("shell::GamePathChart", "kauemmas"), QT_TRANSLATE_NOOP("shell::GamePathChart", "ei voittoa"),
    QT_TRANSLATE_NOOP("shell::GamePathChart", "lyhin tie"), QT_TRANSLATE_NOOP("shell::GamePathChart", "kiertotie")};

QString chartText(const char* text)
{
    return GamePathChart::tr(text);
}

// The end of an axis that holds `need`, and the step of its labels.
std::pair<int, int> axisEnd(int need, int steps)
{
    // Tried from smallest up, so the first step that fits gives the tightest round end. Example
    // with need 37 and 10 steps: step 1 needs 37 labels, step 2 needs 19, step 5 needs 8, so the
    // result is {40, 5}; with 6 steps, 5 still needs 8, so step 10 gives {40, 10}.
    static constexpr int kSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};
    // A need of 0 or less becomes 1, so the axis never ends at 0 and the callers' divisions by the
    // end stay nonzero.
    need = std::max(need, 1);
    for (int step : kSteps) {
        const int n = (need + step - 1) / step;
        if (n <= steps)
            return {n * step, step};
    }
    // Past the largest step the axis ends exactly at need, with a single step, so only 0 and the
    // end are labelled.
    return {need, need};
}

QColor colourOf(board::DragTrend trend)
{
    switch (trend) {
    case board::DragTrend::Nearer: return kChartNearer;
    case board::DragTrend::Kept: return kChartKept;
    case board::DragTrend::Away: return kChartAway;
    case board::DragTrend::NoWin: return kChartLost;
    // Start has no colour of its own and shares the fall's blue below the switch.
    case board::DragTrend::Start: break;
    }
    return kChartFall;
}

// One position's mark, of size s around `at`: the start a ring, the win
// nearer a triangle pointing down, kept a diamond, away a triangle pointing
// up, lost a cross.
void drawMark(QPainter& p, QPointF at, board::DragTrend trend, double s, double scale)
{
    const QColor colour = colourOf(trend);
    const double x = at.x();
    const double y = at.y();
    switch (trend) {
    // A ring filled with paper, so a line passing under it does not show through.
    case board::DragTrend::Start:
        p.setPen(QPen(colour, 1.5 * scale));
        p.setBrush(kChartPaper);
        p.drawEllipse(at, s, s);
        return;
    case board::DragTrend::NoWin:
        // The cross's stroke grows with the mark, 0.45 of its size, but never below one pixel so
        // small crosses stay visible.
        p.setPen(QPen(colour, std::max(1.0, 0.45 * s), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - s, y - s), QPointF(x + s, y + s));
        p.drawLine(QPointF(x - s, y + s), QPointF(x + s, y - s));
        return;
    case board::DragTrend::Nearer: {
        // The points sit at 0.8 of the size on the flat side and the full size on the tip, so both
        // triangles stay within the same s-by-s box as the diamond.
        const QPointF down[] = {{x - s, y - 0.8 * s}, {x + s, y - 0.8 * s}, {x, y + s}};
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(down, 3);
        return;
    }
    case board::DragTrend::Kept: {
        const QPointF diamond[] = {{x, y - s}, {x + s, y}, {x, y + s}, {x - s, y}};
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(diamond, 4);
        return;
    }
    case board::DragTrend::Away: {
        const QPointF up[] = {{x - s, y + 0.8 * s}, {x + s, y + 0.8 * s}, {x, y - s}};
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(up, 3);
        return;
    }
    }
}

QFont chartFont(double scale)
{
    QFont f = designFont(QStringLiteral("MS Sans Serif"), 8.25);
    // The pixel size is rounded and kept at least 1. For example, scale 1.5 gives 16.5, which
    // lround turns into 17.
    f.setPixelSize(std::max(1, int(std::lround(kFontPixels * scale))));
    return f;
}

// The chart for a screen reader: its value is the marked position.
class ChartInterface : public QAccessibleWidget {
public:
    // Reports the widget to accessibility tools in the chart role instead of a plain widget.
    explicit ChartInterface(GamePathChart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    QString text(QAccessible::Text t) const override
    {
        // Only the value is replaced, by the cursor's text; name, description and the rest come
        // from the base interface.
        if (t == QAccessible::Value)
            return static_cast<const GamePathChart*>(widget())->cursorText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* chartInterface(const QString& className, QObject* object)
{
    // Returning nullptr for any other class lets Qt go on to other factories and its defaults.
    if (className == QLatin1String(GamePathChart::staticMetaObject.className()))
        return new ChartInterface(static_cast<GamePathChart*>(object));
    return nullptr;
}

}  // namespace

GamePathChart::GamePathChart(QWidget* parent) : QWidget(parent)
{
    // A function-local static runs this lambda once in the program, so making many charts installs
    // the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(chartInterface);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("chart"));
    setAccessibleName(chartText(kChartName));
    // StrongFocus lets both Tab and a click give the chart focus, so keyPressEvent can step
    // positions.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers every pixel with the cached picture, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window may shrink the chart to half the design size; drawScale then goes no lower than
    // kSmallestScale.
    setMinimumSize(kDesignSize / 2);
}

QSize GamePathChart::sizeHint() const
{
    return kDesignSize * scale_;
}

void GamePathChart::setScale(double scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    // updateGeometry makes layouts ask sizeHint again, which is kDesignSize times the new scale.
    updateGeometry();
    update();
}

void GamePathChart::setPath(const std::vector<int>& drags, int cursor)
{
    // A new cursor alone does not touch the cached picture: drawCursor draws it fresh over the
    // image on every paint.
    const bool moved = cursor != cursor_;
    if (drags == drags_ && !moved)
        return;
    drags_ = drags;
    cursor_ = cursor;
    update();
    if (moved) {
        // Screen readers are told of a new value only when the cursor moved; a drags change alone
        // sends no event.
        QAccessibleValueChangeEvent changed(this, cursorText());
        QAccessible::updateAccessibility(&changed);
    }
}

void GamePathChart::setNote(const QString& note)
{
    if (note == note_)
        return;
    note_ = note;
    update();
}

QString GamePathChart::positionText(int k, int drags)
{
    const QString move = chartText(kMove).arg(k);
    // Checked before zero, so an unwinnable count is never read as a number of drags left.
    if (drags == board::kUnwinnable)
        return move + chartText(kLost);
    if (drags == 0)
        return move + chartText(kWon);
    return move + GamePathChart::tr(kLeft, nullptr, drags);
}

QString GamePathChart::cursorText() const
{
    // While a note stands, it is the chart's value; its line breaks become spaces so it reads as
    // one line.
    if (!note_.isEmpty())
        return QString(note_).replace(u'\n', u' ');
    // A cursor of -1, as passed when only the start is shown, or one past the last position gives
    // an empty value.
    if (cursor_ < 0 || cursor_ > last())
        return {};
    return positionText(cursor_, drags_[std::size_t(cursor_)]);
}

// ---- The plan ------------------------------------------------------------------

GamePathChart::Frame GamePathChart::frameFor() const
{
    Frame f;
    f.size = size();
    f.ratio = devicePixelRatioF();
    f.scale = drawScale();
    // With no drags the start counts as unwinnable; fall takes the max with 0, so it is never
    // negative and drawAll draws the fall line only when fall is above 0.
    const int start = drags_.empty() ? board::kUnwinnable : drags_.front();
    f.fall = std::max(start, 0);
    int most = 0;
    for (int d : drags_)
        most = std::max(most, d);
    // The straight fall from the start reaches the win on the chart too.
    std::tie(f.xEnd, f.xStep) = axisEnd(std::max(last(), start), kAcrossSteps);
    std::tie(f.yEnd, f.yStep) = axisEnd(std::max(most, start), kUpSteps);
    // Frames compare equal only when size, ratio, scale, axes and detour all match; drawPicture
    // rebuilds the whole image whenever any one differs.
    const board::Detour detour = board::longestDetour(drags_);
    if (detour.any())
        std::tie(f.detourFrom, f.detourTo) = std::pair(detour.from, detour.to);
    return f;
}

double GamePathChart::drawScale() const
{
    // The fraction of the design size that fits, taken on the tighter side. For example, a chart
    // half as wide as its design at scale 1 gives 0.5, raised to 0.6; the requested scale is never
    // exceeded.
    const double fits = std::min(width() / double(kDesignSize.width()), height() / double(kDesignSize.height()));
    return std::min(scale_, std::max(kSmallestScale, fits));
}

QRectF GamePathChart::plotRect() const
{
    const double s = drawScale();
    // The bottom is kept at least one pixel under the top, so the plot height used as a divisor
    // stays positive however short the widget is.
    return QRectF(QPointF(kLeftMargin * s, kPlotTop * s),
                  QPointF(width() - kRightMargin * s, std::max(kPlotTop * s + 1, height() - kBelowPlot * s)));
}

double GamePathChart::bandY() const
{
    return (kStripTop + kStripHeight / 2) * drawScale();
}

double GamePathChart::markSize() const
{
    const double s = drawScale();
    // Reads the axis end from drawn_, so it must run after drawPicture has stored the new frame,
    // as drawMarks does. Example: a 400-pixel plot with xEnd 40 gives spacing 10 and a mark of 4.2
    // before clamping.
    const double spacing = plotRect().width() / std::max(1, drawn_.xEnd);
    return std::clamp(0.42 * spacing, kSmallestMark * s, kLargestMark * s);
}

QPointF GamePathChart::pointOf(int k) const
{
    // The frame is computed again here rather than read from drawn_, so the cursor follows the
    // current drags even before a repaint.
    const Frame f = frameFor();
    const QRectF plot = plotRect();
    const int d = drags_[std::size_t(k)];
    const double x = plot.left() + plot.width() * k / f.xEnd;
    const double y = d == board::kUnwinnable ? bandY() : plot.bottom() - plot.height() * d / f.yEnd;
    return {x, y};
}

int GamePathChart::positionAt(double x) const
{
    if (drags_.empty())
        return -1;
    const QRectF plot = plotRect();
    // Rounds to the nearest position, so a click between two marks picks the closer one, then
    // clamps into 0..last() so a click in a margin picks an end.
    const int k = int(std::lround((x - plot.left()) / plot.width() * frameFor().xEnd));
    return std::clamp(k, 0, last());
}

// ---- Drawing -------------------------------------------------------------------

void GamePathChart::drawPicture()
{
    const Frame f = frameFor();
    // The old drags must be a nonempty prefix of the new ones for the image to be kept; an undo, a
    // new game or equal lengths with other values fail this test.
    const bool extends = !drawnDrags_.empty() && drawnDrags_.size() <= drags_.size()
                         && std::equal(drawnDrags_.begin(), drawnDrags_.end(), drags_.begin());
    if (picture_.isNull() || f != drawn_ || !extends) {
        drawn_ = f;
        // The image is sized in device pixels and given the same ratio, so it paints sharp on
        // high-density screens at the widget's logical size.
        picture_ = QImage((QSizeF(f.size) * f.ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(f.ratio);
        picture_.fill(kChartPaper);
        // The mark stamps are rebuilt first because drawAll's points are drawn by copying them.
        drawMarks();
        QPainter p(&picture_);
        p.setRenderHint(QPainter::Antialiasing);
        drawAll(p);
    } else if (drawnDrags_.size() < drags_.size()) {
        // A drag added its point: only that is drawn.
        QPainter p(&picture_);
        p.setRenderHint(QPainter::Antialiasing);
        // Only positions from the old count on are added, along with the line leading into the
        // first of them; this is safe only because the frame, and so every point's place, is
        // unchanged.
        drawPoints(p, int(drawnDrags_.size()));
    }
    // Remembered after either path, so equal drags on the next paint draw nothing new.
    drawnDrags_ = drags_;
}

void GamePathChart::drawAll(QPainter& p)
{
    const double s = drawn_.scale;
    const QRectF plot = plotRect();
    p.setFont(chartFont(s));
    const QFontMetricsF metrics(p.font());

    // The strip at the top edge for positions that cannot be won, its
    // cross in the margin.
    const QRectF band(plot.left(), kStripTop * s, plot.width(), kStripHeight * s);
    p.fillRect(band, kChartBand);
    // The cross in the left margin labels the strip, at a fixed 3.5 units rather than the plot's
    // mark size.
    drawMark(p, QPointF(kLeftMargin * s - 10 * s, bandY()), board::DragTrend::NoWin, 3.5 * s, s);

    // Behind it all the longest detour, from the position left to the
    // first as near the win again.
    if (drawn_.detourTo > drawn_.detourFrom) {
        const double from = plot.left() + plot.width() * drawn_.detourFrom / drawn_.xEnd;
        const double to = plot.left() + plot.width() * drawn_.detourTo / drawn_.xEnd;
        p.fillRect(QRectF(QPointF(from, plot.top()), QPointF(to, plot.bottom())), kChartDetour);
    }

    // The grid, the axes and their numbers.
    p.setPen(QPen(kChartGrid, 1));
    // Grid lines start one step up; the zero lines are the axes drawn just below.
    for (int d = drawn_.yStep; d <= drawn_.yEnd; d += drawn_.yStep) {
        const double y = plot.bottom() - plot.height() * d / drawn_.yEnd;
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    for (int k = drawn_.xStep; k <= drawn_.xEnd; k += drawn_.xStep) {
        const double x = plot.left() + plot.width() * k / drawn_.xEnd;
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    p.setPen(QPen(kChartAxis, std::max(1.0, s)));
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.setPen(kChartText);
    const double lineHeight = metrics.height();
    // Labels, unlike grid lines, start at 0, right-aligned 7 units short of the plot's left edge.
    for (int d = 0; d <= drawn_.yEnd; d += drawn_.yStep) {
        const double y = plot.bottom() - plot.height() * d / drawn_.yEnd;
        p.drawText(QRectF(0, y - lineHeight / 2, plot.left() - 7 * s, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(d));
    }
    for (int k = 0; k <= drawn_.xEnd; k += drawn_.xStep) {
        const double x = plot.left() + plot.width() * k / drawn_.xEnd;
        p.drawText(QRectF(x - 30 * s, plot.bottom() + 2 * s, 60 * s, lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(k));
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + 2 * s + lineHeight, plot.width(), lineHeight),
               Qt::AlignHCenter | Qt::AlignTop, chartText(kAcrossTitle));
    p.save();
    // The painter is moved to the left edge at the plot's middle height and turned a quarter turn,
    // so the up title reads bottom to top; save and restore undo this before the legend.
    p.translate(2 * s, (plot.top() + plot.bottom()) / 2);
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, 0, plot.height(), lineHeight), Qt::AlignHCenter | Qt::AlignTop,
               chartText(kUpTitle));
    p.restore();
    drawLegend(p);

    // The shortest way from the start: one drag nearer with every drag.
    if (drawn_.fall > 0) {
        // Slope of -1 in chart units: from fall drags at position 0 to zero drags at position
        // fall, one drag nearer for each drag.
        p.setPen(QPen(kChartFall, 1.5 * s, Qt::DashLine));
        p.drawLine(QPointF(plot.left(), plot.bottom() - plot.height() * drawn_.fall / drawn_.yEnd),
                   QPointF(plot.left() + plot.width() * drawn_.fall / drawn_.xEnd, plot.bottom()));
    }
    drawPoints(p, 0);
}

void GamePathChart::drawMarks()
{
    const double size = markSize();
    const double ratio = drawn_.ratio;
    // Room for the mark on each side plus 2 units of margin for antialiasing. For example, size
    // 4.5 at scale 1 gives ceil(13) = 13 pixels.
    const double side = std::ceil(2 * size + 4 * drawn_.scale);
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        QImage& mark = marks_[i];
        mark = QImage((QSizeF(side, side) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        mark.setDevicePixelRatio(ratio);
        mark.fill(Qt::transparent);
        QPainter p(&mark);
        p.setRenderHint(QPainter::Antialiasing);
        // Stamp i is drawn for the trend whose value is i, which drawPoints relies on when it
        // indexes marks_ by trendAt.
        drawMark(p, QPointF(side / 2, side / 2), board::DragTrend(i), size, drawn_.scale);
    }
}

void GamePathChart::drawPoints(QPainter& p, int from)
{
    const int n = int(drags_.size());
    if (n == 0)
        return;
    const QRectF plot = plotRect();
    const double band = bandY();
    // Same placement as pointOf, but with drawn_'s axis ends so new points agree with the cached
    // picture.
    auto at = [&](int k) {
        const int d = drags_[std::size_t(k)];
        return QPointF(plot.left() + plot.width() * k / drawn_.xEnd,
                       d == board::kUnwinnable ? band : plot.bottom() - plot.height() * d / drawn_.yEnd);
    };
    // The line from position to position under the marks; the mark of the
    // point it leaves is drawn again over it.
    const int first = std::max(from - 1, 0);
    std::vector<QPointF> line;
    line.reserve(std::size_t(n - first));
    for (int k = first; k < n; ++k)
        line.push_back(at(k));
    // A broad line costs its stroke at every point: a game of many
    // positions, whose marks are small anyway, gets a hairline.
    QPen pen(kChartLine, std::max(1.0, drawn_.scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The test is on the axis end, not the number of drags, so a shorter game whose start count is
    // large also gets the hairline.
    if (drawn_.xEnd > kBroadLineUpTo) {
        // Cosmetic keeps the width at one device pixel whatever the painter's transform.
        pen.setWidth(1);
        pen.setCosmetic(true);
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (line.size() > 1)
        p.drawPolyline(line.data(), int(line.size()));
    for (int k = first; k < n; ++k) {
        const QImage& mark = marks_[std::size_t(board::trendAt(drags_, k))];
        // Stamps are square, so half their logical width centres them on the point both ways.
        const double half = mark.width() / mark.devicePixelRatio() / 2;
        p.drawImage(line[std::size_t(k - first)] - QPointF(half, half), mark);
    }
}

void GamePathChart::drawLegend(QPainter& p)
{
    const double s = drawn_.scale;
    const QFontMetricsF metrics(p.font());
    const double y = height() - 11 * s;
    double x = kLeftMargin * s;
    const board::DragTrend marks[] = {board::DragTrend::Nearer, board::DragTrend::Kept, board::DragTrend::Away,
                                      board::DragTrend::NoWin};
    // Six entries, one per kLegend text: the four drag marks, then the dashed shortest way, then
    // the detour swatch, each followed by its text.
    for (int i = 0; i < 6; ++i) {
        if (i < 4) {
            drawMark(p, QPointF(x + 5 * s, y), marks[i], kLargestMark * s, s);
            x += 13 * s;
        } else if (i == 4) {
            p.setPen(QPen(kChartFall, 1.5 * s, Qt::DashLine));
            p.drawLine(QPointF(x, y), QPointF(x + 18 * s, y));
            x += 22 * s;
        } else {
            p.fillRect(QRectF(x, y - 6 * s, 12 * s, 12 * s), kChartDetour);
            x += 16 * s;
        }
        const QString text = chartText(kLegend[i]);
        p.setPen(kChartText);
        p.drawText(QRectF(x, y - metrics.height() / 2, metrics.horizontalAdvance(text) + 2, metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
        // Each entry's text advance plus a 12-unit gap moves x on, so entries flow left to right
        // whatever the translated lengths.
        x += metrics.horizontalAdvance(text) + 12 * s;
    }
}

void GamePathChart::drawCursor(QPainter& p)
{
    // Nothing is drawn with cursor -1, so the start-only view shows no cursor.
    if (cursor_ < 0 || cursor_ > last())
        return;
    const double s = drawn_.scale;
    const QRectF plot = plotRect();
    const QPointF at = pointOf(cursor_);
    QColor line = kChartCursor;
    // The vertical line is translucent and runs from the strip's top, so it crosses unwinnable
    // marks on the strip as well.
    line.setAlpha(90);
    p.setPen(QPen(line, 2 * s));
    p.drawLine(QPointF(at.x(), kStripTop * s), QPointF(at.x(), plot.bottom()));
    p.setPen(QPen(kChartCursor, 2 * s));
    p.setBrush(Qt::NoBrush);
    // The ring is 3 units wider than the mark so it circles it without covering it.
    const double r = markSize() + 3 * s;
    p.drawEllipse(at, r, r);
}

void GamePathChart::paintEvent(QPaintEvent*)
{
    // The cache is refreshed inside the paint event, so setPath only needs to call update.
    drawPicture();
    QPainter p(this);
    p.drawImage(QPointF(0, 0), picture_);
    p.setRenderHint(QPainter::Antialiasing);
    drawCursor(p);
    if (!note_.isEmpty()) {
        // The note stands over the plot, on paper of its own.
        const double s = drawn_.scale;
        p.setFont(chartFont(s));
        const QRectF plot = plotRect();
        // The paper is measured from the wrapped text's bounds, centred in the plot, then padded
        // by 10 by 6 units.
        const QRectF text = p.boundingRect(plot, Qt::AlignCenter | Qt::TextWordWrap, note_);
        const QRectF paper = text.adjusted(-10 * s, -6 * s, 10 * s, 6 * s);
        p.setPen(QPen(kChartAxis, 1));
        p.setBrush(QColor(255, 255, 240));
        p.drawRect(paper);
        p.setPen(kChartText);
        p.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap, note_);
    }
    // The dotted frame is drawn without antialiasing and inset by one pixel so it stays a sharp
    // one-pixel line inside the widget.
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(kChartAxis, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---- Input -----------------------------------------------------------------------

bool GamePathChart::event(QEvent* event)
{
    // The empty test comes first, so positionAt, which then cannot return -1, gives a valid index
    // into drags_.
    if (event->type() == QEvent::ToolTip && note_.isEmpty() && !drags_.empty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int k = positionAt(help->pos().x());
        QToolTip::showText(help->globalPos(), positionText(k, drags_[std::size_t(k)]), this);
        return true;
    }
    return QWidget::event(event);
}

void GamePathChart::wantAt(double x)
{
    const int k = positionAt(x);
    // Repeats of the same position are dropped, so dragging across one mark emits once rather than
    // on every move.
    if (k < 0 || k == lastWanted_)
        return;
    lastWanted_ = k;
    emit positionWanted(k);
}

void GamePathChart::mousePressEvent(QMouseEvent* event)
{
    // While a note stands, clicks pass to the base class and ask for no position.
    if (event->button() != Qt::LeftButton || !note_.isEmpty()) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Reset so a fresh click asks again even for the position the last drag ended on.
    lastWanted_ = -1;
    wantAt(event->position().x());
}

void GamePathChart::mouseMoveEvent(QMouseEvent* event)
{
    // Held down, the pointer goes through the positions it passes.
    if ((event->buttons() & Qt::LeftButton) && note_.isEmpty())
        wantAt(event->position().x());
}

void GamePathChart::keyPressEvent(QKeyEvent* event)
{
    // The key is looked up by key code alone in kPathKeys; keys not listed there go to the base
    // handler.
    const auto row = std::ranges::find(kPathKeys, Qt::Key(event->key()),
                                       [](const PathKey& r) { return r.key.key(); });
    if (row == std::end(kPathKeys)) {
        QWidget::keyPressEvent(event);
        return;
    }
    int k = -1;
    switch (row->step) {
    // Back from position 0 gives -1 and Forward from the last gives one too many; both fail the
    // range test below and emit nothing.
    case PathStep::Back: k = cursor_ - 1; break;
    case PathStep::Forward: k = cursor_ + 1; break;
    case PathStep::First: k = 0; break;
    case PathStep::Last: k = last(); break;
    }
    // The chart only asks; cursor_ changes when the owner answers with setPath, and a cursor of -1
    // refuses every key.
    if (note_.isEmpty() && cursor_ >= 0 && k >= 0 && k <= last() && k != cursor_)
        emit positionWanted(k);
}

void GamePathChart::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repainted on focus changes so the dotted focus frame in paintEvent appears and disappears.
    update();
}

void GamePathChart::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Same as on focus in: the repaint removes the focus frame once focus leaves.
    update();
}

}  // namespace shell
