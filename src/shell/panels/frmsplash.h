#pragma once
// The splash window `frmSplash`: covers the first seconds of the start while
// the main window prepares the board.  It closes after 8 s, on any key that
// produces a character, or on a click on its frame; closing it shows the
// main window (the `unloaded` signal).

#include <QImage>
#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

namespace shell {

class AutoSizeLabel;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // When the splash should reach the screen.  The program puts the bare
    // window up first and fills it after: the labels' fonts take longer to
    // load than the window itself, and the player should see the splash at once.
    enum class Show { Later, AtOnce };

    // Form_Load: builds the window and starts its 8 s timer.
    explicit frmSplash(QWidget* parent = nullptr, Show when = Show::Later);
    // The logo: the program's icon picture.
    void setLogo(const QImage& logo);

    QFrame* Frame1;
    QTimer* Timer1;
    QLabel* imgLogo;
    QLabel* lblLicenseTo;
    AutoSizeLabel* lblCompanyProduct;
    AutoSizeLabel* lblProductName;
    AutoSizeLabel* lblPlatform;
    AutoSizeLabel* lblVersion;
    QLabel* lblWarning;

    // Each of these unloads the splash.
    void Form_KeyPress(int keyAscii);
    void Frame1_Click();
    void Timer1_Timer();

    // Hides the splash for good and reports it once.
    void unload();
    bool isUnloaded() const { return unloaded_; }

signals:
    // Form_Unload: the main window shows itself and starts its start delay.
    void unloaded();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool unloaded_ = false;
};

}  // namespace shell
