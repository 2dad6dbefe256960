#pragma once
// The message panel `Tulos`: one persistent drawing surface shared by the
// intro, the pause, the result of a won game and the result lists.  Text is
// printed at a print position in Times New Roman bold of a chosen size and
// colour, as on a sheet: print, end the line, jump to a column.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <variant>
#include <vector>

class QListWidget;
class QPushButton;

namespace shell {

class MessagePanel : public QWidget {
    Q_OBJECT
public:
    // The panel has a sunken border this wide; drawing and the children's
    // places are measured from the inside of it.
    static constexpr int kBorder = 2;

    explicit MessagePanel(QWidget* parent = nullptr);

    // Its OK button (what it does depends on the panel's mode) and the hidden
    // sorted list that orders results.
    QPushButton* const cmdOK;
    QListWidget* const List2;

    // Fills the panel with its background and puts the print position at the
    // top-left corner.
    void clear();

    // Font size in points (Times New Roman bold) and text colour.
    void setFontSize(double points);
    double fontSize() const { return fontSize_; }
    void setColor(const QColor& colour) { colour_ = colour; }
    QColor color() const { return colour_; }
    QFont printFont() const { return font_; }

    // The print position, in pixels of the inside: the top of the next text
    // line at currentY.
    double currentX = 0;
    double currentY = 0;

    // Draws text at the print position and moves it right by the text's width.
    void print(const QString& text);
    // A number as the game prints numbers: its sign place (a blank when not
    // negative), the shortest decimal form, a blank.  83.4f prints " 83.4 ".
    void printNumber(float value);
    void printNumber(double value);
    void printNumber(int value);
    static QString numberText(float value);
    static QString numberText(double value);
    // Back to the left edge, one line of the current font lower.
    void endLine();
    // To column n (1-based, columns as wide as the font's average character);
    // past it already, to that column on the next line.
    void tab(int column);
    // Where column n begins.
    double columnX(int column) const;
    // The width of a column: the average character as the design's fonts
    // state it, the lowercase letters and the blank weighted by how often
    // they occur in text, in whole pixels.  (The average over all glyphs
    // that Qt reports runs wider for the substitute fonts, and the lists
    // would not fit.)
    double columnWidth() const;

    // A box filled between two corners and a one-pixel line, both including
    // their end points, in pixels of the inside.
    void fillRect(QPointF a, QPointF b, const QColor& colour);
    void drawLine(QPointF a, QPointF b, const QColor& colour);
    // Covers the whole sheet with colours that change from top to bottom:
    // each row of the sheet's pixels takes the colour for its place y in
    // the design's pixels, so a larger sheet has finer steps.
    using Shade = std::function<QColor(double y)>;
    void shade(const Shade& colourAt);

    int innerWidth() const { return inner_.width(); }
    int innerHeight() const { return inner_.height(); }
    int textWidth(const QString& text) const;
    // The text as printing it in the current font takes at most `width`
    // pixels: unchanged when it fits, otherwise cut short and ended by "…".
    QString fitted(const QString& text, double width) const;
    int lineHeight() const;

    // What the panel shows inside its border, at the screen's pixel ratio
    // times the scale.
    const QImage& canvas() const { return canvas_; }

    // The window's content grew or shrank: the panel draws again, at the
    // new scale, what it was asked to draw since it was last cleared.  Its
    // print position, its lines and its measures stay the design's.
    void setScale(double scale);
    double scale() const { return scale_; }
    // The words printed since the panel was last cleared, as a reader would
    // copy them off the sheet: one entry for each line, a jump to a column
    // a blank.  The panel itself is only a picture.
    const QStringList& printedLines() const { return printed_; }

    // What the panel says, for assistive technology: the lines printed
    // since it was cleared, their blanks tidied, a word broken at a line's
    // end whole again.  It is also the panel's accessible name and its OK
    // button's description.
    QString text() const;
    // Copies of a text drawn as its shadow add nothing to what it says.
    void setShadow(bool shadow) { shadow_ = shadow; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What was drawn since the panel was cleared, in the design's pixels,
    // kept to be drawn again at another scale.
    struct Text {
        QPointF at;  // the base line's left end
        QString text;
        QFont font;
        QColor colour;
    };
    struct Box {
        QPointF a, b;
        QColor colour;
        bool line;  // a one-pixel line rather than a filled box
    };
    using Drawn = std::variant<Text, Box, Shade>;
    std::vector<Drawn> drawn_;
    double scale_ = 1.0;
    // A fresh sheet at the scale.
    void newCanvas();
    void draw(const Drawn& item);

    QSize inner_;
    QImage canvas_;
    QFont font_;
    double fontSize_ = 36;
    QColor colour_ = Qt::black;
    QStringList lines_;
    QString line_;
    bool shadow_ = false;
    void textChanged();
    QStringList printed_;
};

}  // namespace shell
