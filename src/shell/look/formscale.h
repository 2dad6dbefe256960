#pragma once
// The scale of the main window's content.  The window may grow far beyond
// the design's 401 x 318: then the board, the blocks, the counters, the
// buttons, the panel and the rest are laid out and drawn larger, all at one
// scale, a multiple of 0.25, the largest that fits the client area (never
// below 1), centred on the window's grey.
//
// The scale is this room's one value.  Every control of the form is placed
// through it from its design rectangle, and its font's pixel size follows,
// so no widget's place is worked out anywhere else.  The pictures (block
// faces, board frame, pointer images) are drawn again for each scale, and
// the message panel draws what it holds again; pointer positions on the
// blocks come back through it as the design's pixels.

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <array>
#include <vector>

#include "board/board.h"

class QAction;
class QLabel;
class QWidget;

namespace shell {

class BlockWidget;
class MessagePanel;
class PictureBox;

// The client area of the design.
inline constexpr QSize kDesignClient{401, 318};
// The scale changes in steps of a quarter.
inline constexpr double kScaleStep = 0.25;

// The one conversion from design pixels to the window's: a distance or an
// edge times the scale, an exact half rounded up.  At scale 1 it is the
// design's own number.
int scaledPixels(double designPixels, double scale);
// A design rectangle at the scale: its edges go through scaledPixels, so
// rectangles that meet in the design meet in the window.
QRect scaledRect(const QRect& design, double scale);
// The largest multiple of a quarter at which the design fits `area`; never
// below 1.
double fittingScale(QSize area);
// A window size kept from an earlier start, made smaller where it no longer
// fits the screen's free area.
QSize fittedToScreen(QSize size, QSize available);

class FormScale : public QObject {
    Q_OBJECT
public:
    // The pictured controls, drawn again for each scale.
    struct Pictures {
        std::array<BlockWidget*, board::kPieces> blocks{};
        PictureBox* board = nullptr;
        std::array<QLabel*, 5> pointers{};
        MessagePanel* panel = nullptr;
    };

    // Watches the size of `client`, the window's client area.
    explicit FormScale(QWidget* client);

    double scale() const { return scale_; }
    // Where the design's top-left corner stands in the client area.
    QPoint origin() const { return origin_; }

    // Places `control` at `design` (in its parent's design pixels), now and
    // at every change of scale; its font, when one is set on it, keeps the
    // design's pixel size times the scale.
    void place(QWidget* control, const QRect& design);
    // The font set on `control` (the client area's, inherited by the
    // labels) follows the scale; its place is not this room's.
    void keepFont(QWidget* control);
    // The pictures to draw again at each scale.
    void setPictures(const Pictures& pictures) { pictures_ = pictures; }

    // A block's widget at its board position (left, top in board units).
    void placeBlock(BlockWidget* block, int left, int top) const;
    // A pointer position in a block's own pixels, as a position in board
    // units from the block's corner (left, top in board units): through the
    // scale, rounded to whole units.  At scale 1 it is the position itself.
    QPointF toBlockUnits(const BlockWidget* block, QPointF at, int left, int top) const;

    // The client area the design takes at `scale`, and the size of the
    // window around it for that client area.
    QSize clientAt(double scale) const;
    QSize windowFor(QSize client) const;
    // The window's size for the next quarter up or down, or the design's.
    QSize windowOneStep(int steps) const;
    // Ctrl++ (steps 1), Ctrl+- (-1) and Ctrl+0 (0): the window a quarter of
    // the design larger or smaller, or the design's size.  A maximized
    // window is restored first; a step up that the screen has no room for
    // does nothing.
    void zoom(int steps);

signals:
    // The scale has changed and every control stands in its new place; the
    // pictures are drawn.  The blocks are placed by the one who hears it.
    void rescaled(double scale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Placed {
        QWidget* control;
        QRect design;
        bool topLevel;  // a child of the client area: centred with the design
    };
    struct Font {
        QWidget* control;
        int designPixels;
    };

    QWidget* client_;
    double scale_ = 1.0;
    QPoint origin_;
    std::vector<Placed> placed_;
    std::vector<Font> fonts_;
    Pictures pictures_;

    void fit();
    void apply(const Placed& p) const;
    void applyFont(const Font& f) const;
    void drawPictures() const;
};

}  // namespace shell
