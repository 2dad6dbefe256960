#pragma once
// Small widgets that give the window's controls the behaviour of the design:
// click events on frames and labels, labels that size themselves to their
// text, a name box that keeps its list sorted, character keys handed to a
// handler that may drop them, and the blocks of the board.

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <functional>

namespace shell {

// A label that reports a click (press and release on it) and keeps its
// clicks from reaching the frame under it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A frame that reports a click on itself; clicks on its children do not count.
class ClickFrame : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// A captioned frame that reports a click on itself (not on its children).
class ClickGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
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
// and takes no entries from typing.
class NameBox : public QComboBox {
    Q_OBJECT
public:
    explicit NameBox(QWidget* parent = nullptr);
    // Adds a name where the order puts it.
    void addName(const QString& name);
};

// Hands every key that produces a character to a handler as its character
// code, before the watched widget sees it.  The handler sets the code to 0
// to drop the key.
class KeyPressHook : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(int& keyAscii)>;
    KeyPressHook(QObject* watched, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

// The Windows key code the block handlers expect for a Qt key: 37-40 for the
// arrows, 112 for F1, letters and digits their capitals' codes, 0 otherwise.
int windowsKeyCode(int qtKey);
// Shift state as the handlers receive it: 1 Shift, 2 Ctrl, 4 Alt.
int shiftState(Qt::KeyboardModifiers modifiers);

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
// pixels, with or without a button held) and the keys it gets.
class BlockWidget : public QWidget {
    Q_OBJECT
public:
    BlockWidget(int index, QWidget* parent);
    int index() const { return index_; }
    void setFace(const QImage& face);
    const QPixmap& face() const { return face_; }

signals:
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
};

}  // namespace shell
