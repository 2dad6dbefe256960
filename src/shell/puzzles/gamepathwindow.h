#pragma once
// The window of Pelin kulku: the chart of the game and, below it, one line
// of figures (the moves so far, the least drags from the start and the
// longest detour).  It stands beside the game as the help does and leaves
// the keyboard with the board when it comes up; a click into it, or the
// command again while it is up, gives it the keys.  Esc closes it.

#include <QPointer>
#include <QWidget>

class QLabel;

namespace shell {

class GamePathChart;

class GamePathWindow : public QWidget {
    Q_OBJECT
public:
    GamePathWindow();

    GamePathChart* chart() const { return chart_; }
    QLabel* line() const { return line_; }

    // The window's size and its drawing follow the game's scale.
    void setScale(double scale);

    // Shows it beside `game`, covering as little of `avoid` (in screen
    // coordinates) as it can where the screen has no room beside it,
    // without taking the activation.  When it is up already, it is raised
    // and takes the keys.
    void showBeside(QWidget* game, const QRect& avoid);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize sizeAt(double scale) const;

    GamePathChart* chart_;
    QLabel* line_;
    double scale_ = 1.0;
    // The window that had the activation when the chart came up: a desktop
    // that activates the new window anyway hands it back.
    QPointer<QWidget> returnTo_;
    bool justShown_ = false;
};

}  // namespace shell
