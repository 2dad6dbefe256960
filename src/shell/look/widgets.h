#pragma once
// Small widgets that give the window's controls the behaviour of the design:
// click events on frames and labels, labels that size themselves to their
// text, a name box that keeps its list sorted, character keys handed to a
// handler that may drop them, and the blocks of the board.

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <functional>

class QAction;
class QKeyEvent;

namespace shell {

// Reports a click on a control itself, as the Click events of the design
// mean it: a press and a release on the control, not on one of its
// children, the release inside the control.  The control takes the press,
// so a click on a label inside a frame is the label's alone.
class ClickWatcher : public QObject {
    Q_OBJECT
public:
    // Watches `control` for as long as the control lives.
    explicit ClickWatcher(QWidget* control);
signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control_;
    bool pressed_ = false;
};

// A label that sizes itself to its text whenever the text is set through it.
// It keeps its top edge and, by its alignment, its left edge, its right edge
// or its centre.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setText(const QString& text);
    void fitToText();
};

// The name box: an editable combo box whose list stays in alphabetical order
// and takes no entries from typing.  A name the player has typed into it is
// the player's own until it is taken: the game's offers leave it alone.
class NameBox : public QComboBox {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);
    // Adds a name where the order puts it.  A name of the player's own in
    // the edit field stays there as it is.
    void addName(const QString& name);
    // The order of the list: negative when a comes before b.
    static int compareNames(const QString& a, const QString& b);

    // Puts `name` into the edit field, all of it selected, unless the
    // player has typed a name of their own there.
    void offer(const QString& name);
    // The name in the box has been taken: the next offer goes in again.
    void taken() { playersOwn_ = false; }

private:
    bool playersOwn_ = false;
};

// Hands every key that produces a character to a handler as its character
// code, before the watched widget sees it.  The handler sets the code to 0
// to drop the key.  The shortcut of `menuAction`, when given, stays the
// menu's even where the widget has a meaning of its own for it (Ctrl+V is
// "Vaihda pelaajaa", not a text box's paste).
class KeyPressHook : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(int& keyAscii)>;
    KeyPressHook(QObject* watched, Handler handler, const QAction* menuAction = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
    const QAction* menuAction_;
};

// The character code a key types, as the key-press handlers take it; 0 for
// a key that types nothing.  Delete is an editing key like the arrows, even
// though the keyboard reports the DEL character for it.
int keyAsciiOf(const QKeyEvent* key);

// The Windows key code the block handlers expect for a Qt key: 37-40 for the
// arrows, 112 for F1, letters and digits their capitals' codes, 13 for
// Enter, 27 for Esc, 32 for the space bar, 0 otherwise.
int windowsKeyCode(int qtKey);
// Shift state as the handlers receive it: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers);

// The label of a counter.  Assistive technology reads the value it shows
// within a sentence that names the counter ("Siirrot: 12").
class CounterLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// A picture box without border that shows one persistent picture.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// One block of the board: shows its face and reports the mouse (in its own
// pixels, with or without a button held) and the keys it gets.  Over its
// face it can show a frame: the keyboard's focus, or a block held by keys.
class BlockWidget : public QWidget {
    Q_OBJECT
public:
    enum class Frame { None, Focus, Held };

    BlockWidget(int index, QWidget* parent);
    int index() const { return index_; }
    void setFace(const QImage& face);
    const QPixmap& face() const { return face_; }
    void setFrame(Frame frame);
    Frame frame() const { return frame_; }
    // The key reported last is a held key's repeat.
    bool keyRepeats() const { return keyRepeats_; }

signals:
    // A press with no other button held, just before its mouseDown.
    void pressAlone(int index);
    void mouseDown(int index, int button, int shift, float x, float y);
    void mouseMove(int index, int button, int shift, float x, float y);
    void mouseUp(int index, int button, int shift, float x, float y);
    void keyDown(int index, int keyCode, int shift);
    void keyUp(int index, int keyCode, int shift);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int index_;
    QPixmap face_;
    Frame frame_ = Frame::None;
    bool keyRepeats_ = false;
};

}  // namespace shell
