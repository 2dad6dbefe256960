#pragma once
// The text cursor of the name and password boxes blinks while the player is
// at the keyboard and stands still once nobody has touched keys or mouse for
// a few seconds, as desktop text fields commonly do.  A waiting name box
// then costs no wake-ups at all.

#include <QObject>
#include <QTimer>

namespace shell {

class CursorBlinkTimeout : public QObject {
public:
    static constexpr int kTimeoutMs = 5000;

    // Watches the whole application's input; blinking resumes at the next
    // key or mouse press.
    explicit CursorBlinkTimeout(QObject* parent = nullptr, int timeoutMs = kTimeoutMs);
    // Gives the desktop's blink back.
    ~CursorBlinkTimeout() override;
    bool blinking() const { return blinking_; }
    // The one timer of its own: single-shot, armed while the cursor blinks,
    // idle once it stands still.  Tests fire its timeout instead of waiting.
    QTimer& idleTimer() { return timeout_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setBlinking(bool on);

    int flashTime_;
    bool blinking_ = true;
    QTimer timeout_;
};

}  // namespace shell
