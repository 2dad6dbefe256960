#pragma once
// "Näytä → Oma tehtävä…": a window beside the game, not modal, where the
// player sets up any layout and sees at once, from the table of every
// layout, whether and in how few drags it can be won.
//
// The board is drawn with the game's own faces and frame; beside it lies a
// tray for the blocks off the board.  By mouse a block is dragged from the
// board or the tray onto any free cells where it fits, or into the tray; a
// place that is taken or off the board is refused and the block goes back.
// By keys the digits (0 for the big block 10) or Tab choose a block, the
// arrows move it one cell where it fits (a block in the tray goes to the
// first free place where it fits), Delete or Backspace puts it in the
// tray.  Enter plays, Esc closes.
//
// For a screen reader the board tells each block as the game's board does
// ("Pala 10", "iso neliö, sarakkeet 2–3, rivit 1–2"), a block in the tray as
// lying there, and the tray the blocks in it; the block chosen by keys has
// the focus, its new place is told as it is placed, and a place refused is
// told by the note under the board, which comes up as a notification.

#include <QAccessible>
#include <QDialog>
#include <QImage>
#include <QKeyCombination>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>

#include "board/layouteditor.h"

class QLabel;
class QPushButton;

namespace shell {

class PuzzleGame;

// The keys that put the chosen block in the tray; the digits, Tab and the
// arrows are the board's keys here too.
inline constexpr QKeyCombination kEditorTrayKeys[] = {Qt::Key_Delete, Qt::Key_Backspace};

// The board and the tray, drawn and handled.
class EditorBoard : public QWidget {
    Q_OBJECT
public:
    EditorBoard(board::LayoutEditor& model, const QImage& frame, const std::array<QImage, board::kPieces>& faces,
                QWidget* parent = nullptr);

    // The block chosen by a digit, Tab or a press; -1 for none.
    int chosen() const { return chosen_; }
    void choose(int i);

    // Where a block is drawn now, in the widget's pixels: on the board, or
    // at its own place in the tray.
    QRect blockRect(int i) const;
    // The tray's area.
    QRect trayRect() const;
    // A cell's top-left corner on the board, in the widget's pixels.
    QPoint cellPoint(int col, int row) const;

    QSize sizeHint() const override;

    // For assistive technology the board is made of parts: the ten blocks
    // by their numbers, then the tray.
    static constexpr int kTrayPart = board::kPieces;
    static constexpr int kParts = board::kPieces + 1;
    QString partName(int part) const;
    QString partDescription(int part) const;
    // Where a part is, in the widget's pixels.
    QRect partRect(int part) const;
    // Tells assistive technology of each part whose description changed
    // since it was last told.
    void describe();

    // What the board and the note under it tell assistive technology: the
    // object, the part of it (-1 for the object itself) and the change.
    // Qt passes it on only while a screen reader listens; this hears it
    // always.
    using Listener = std::function<void(QObject* object, int part, QAccessible::Event change)>;
    void listen(Listener listener) { listener_ = std::move(listener); }
    // Tells assistive technology and the listener of a change (a widget's
    // showing Qt tells assistive technology itself).
    void tell(QObject* object, int part, QAccessible::Event change);

signals:
    // The blocks changed their places.
    void changed();
    // A place was refused: taken or off the board.
    void refused();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int blockUnder(QPoint at) const;
    // Tells assistive technology which block has the focus.
    void tellFocus();

    board::LayoutEditor& model_;
    const QImage& frame_;
    const std::array<QImage, board::kPieces>& faces_;
    int chosen_ = -1;
    int dragging_ = -1;
    QPoint grip_;      // the press inside the block
    QPoint dragAt_;    // the block's top-left while dragged
    std::array<QString, kParts> described_;   // what assistive technology was told
    Listener listener_;
};

class LayoutEditorWindow : public QDialog {
    Q_OBJECT
public:
    LayoutEditorWindow(PuzzleGame& puzzles, const QImage& frame, const std::array<QImage, board::kPieces>& faces,
                       QWidget* parent = nullptr);

    // Comes up starting from `start`, the board in the keyboard's hands.
    void showFor(const board::Layout& start);

    board::LayoutEditor& model() { return model_; }
    EditorBoard* board() const { return board_; }
    // The figures under the board, as they read.
    QString figures() const;
    // Why the last Pelaa or Kopioi koodi was refused, or what was done;
    // empty for nothing.
    QString note() const;
    QPushButton* playButton() const { return play_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* designButton() const { return design_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* closeButton() const { return close_; }

    // Pelaa: the layout, when it can be played; otherwise why not is told.
    void playLayout();
    // Kopioi koodi: the layout's code on the clipboard.
    void copyCode();
    // Puts the figures under the board in step with the blocks.
    void refresh();

signals:
    void chosen(const board::Layout& layout);

private:
    void setNote(const QString& text, bool problem);

    PuzzleGame& puzzles_;
    board::LayoutEditor model_;
    EditorBoard* board_;
    QLabel* figures_;
    QLabel* note_;
    QPushButton* play_;
    QPushButton* copy_;
    QPushButton* design_;
    QPushButton* clear_;
    QPushButton* close_;
};

}  // namespace shell
