#pragma once
// The chart of Pelin kulku: across, the positions of a game (0 … its last);
// up, the least drags from each to the win.  A position reached by a drag
// that brought the win nearer is a green triangle pointing down, one that
// kept it an amber diamond, one that led away a red triangle pointing up; a
// position that can no longer be won is a purple cross on the strip at the
// top edge; the start is a blue ring.  A dashed blue line falls straight
// from the start to the win, as the shortest way would; the position marked
// has a ring and a line through it.
//
// The longest detour is shaded behind the path.  The chart is drawn with
// QPainter at the window's scale (less where its window is smaller than
// that scale wants) and the screen's device pixel ratio, into a picture
// kept between paints: a drag adds its point to the picture, and only a
// change of the axes, the size, the longest detour or the path before the
// last point draws it all again.
//
// A click, or the arrow keys, Home and End, ask for a position
// (positionWanted); whoever shows the chart decides what that does.  Its
// accessible value is the marked position in words ("Siirto 12: vähintään
// 31 siirtoa jäljellä").

#include <QImage>
#include <QKeyCombination>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

namespace shell {

// Where a key of the chart takes the marked position: the keys of the
// history on the board (left and down back, right and up forward), and Home
// and End to the first and the last position.
enum class PathStep { Back, Forward, First, Last };

struct PathKey {
    QKeyCombination key;
    PathStep step;
};

inline constexpr PathKey kPathKeys[] = {
    {Qt::Key_Left, PathStep::Back},   {Qt::Key_Down, PathStep::Back}, {Qt::Key_Right, PathStep::Forward},
    {Qt::Key_Up, PathStep::Forward}, {Qt::Key_Home, PathStep::First}, {Qt::Key_End, PathStep::Last},
};

class GamePathChart : public QWidget {
    Q_OBJECT
public:
    // Its size at scale 1.
    static constexpr QSize kDesignSize{520, 260};

    explicit GamePathChart(QWidget* parent = nullptr);

    // The least drags left at each position (board::kUnwinnable where none lead
    // to a win) and the position marked, -1 for none.
    void setPath(const std::vector<int>& drags, int cursor);
    const std::vector<int>& drags() const { return drags_; }
    int cursor() const { return cursor_; }
    int last() const { return int(drags_.size()) - 1; }

    // Two lines shown over the chart in place of its path; empty for none.
    void setNote(const QString& note);
    QString note() const { return note_; }

    // Fonts, marks and lines are the design's pixels times the scale.
    void setScale(double scale);
    double scale() const { return scale_; }
    QSize sizeHint() const override;

    // Where position k is drawn, in the chart's pixels.
    QPointF pointOf(int k) const;
    // The position drawn nearest to a point across the chart.
    int positionAt(double x) const;

    // A position in words: "Siirto 12: vähintään 31 siirtoa jäljellä".
    static QString positionText(int k, int drags);
    // The marked position in words, or the note when there is one.
    QString cursorText() const;

signals:
    // A click, or a key, asks for position k.
    void positionWanted(int k);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // How the chart is laid out now: the plot's edges and the axes' ends.
    struct Frame {
        QSize size;
        double ratio = 1;
        double scale = 1;
        int xEnd = 1, xStep = 1;  // across: positions 0 … xEnd, a label every xStep
        int yEnd = 1, yStep = 1;  // up: drags 0 … yEnd
        double fall = 0;          // the least drags from the start: the straight fall's top
        int detourFrom = 0, detourTo = 0;  // the longest detour, shaded
        bool operator==(const Frame&) const = default;
    };

    Frame frameFor() const;
    // The scale drawn at: the window's, less where the chart has less room.
    double drawScale() const;
    QRectF plotRect() const;
    double bandY() const;
    double markSize() const;
    // The picture up to date: all of it drawn again, or only the points added.
    void drawPicture();
    void drawAll(QPainter& p);
    void drawMarks();
    void drawPoints(QPainter& p, int from);
    void drawLegend(QPainter& p);
    void drawCursor(QPainter& p);
    void wantAt(double x);

    std::vector<int> drags_;
    int cursor_ = -1;
    QString note_;
    double scale_ = 1.0;
    int lastWanted_ = -1;

    QImage picture_;
    // Each kind of mark drawn once at the size of the picture's marks, and
    // copied onto it at every position of its kind.
    std::array<QImage, 5> marks_;
    Frame drawn_;
    std::vector<int> drawnDrags_;
};

}  // namespace shell
