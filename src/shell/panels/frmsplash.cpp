#include "shell/panels/frmsplash.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include "shell/look/fonts.h"
#include "shell/look/widgets.h"
#include "version.h"

namespace shell {

namespace {

QLabel* label(QWidget* parent, const QString& text, QRect geometry, const QFont& font,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    l->setAlignment(align);
    l->setGeometry(geometry);
    // A one-line label at least as high as its font, so no descender is cut.
    if (l->height() < l->fontMetrics().height())
        l->resize(l->width(), l->fontMetrics().height());
    return l;
}

AutoSizeLabel* autoLabel(QWidget* parent, const QString& text, QRect geometry, const QFont& font,
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    auto* l = new AutoSizeLabel(parent);
    l->setFont(font);
    l->setAlignment(align);
    l->setGeometry(geometry);
    l->setText(text);
    return l;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent, Show when)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(492, 283);
    move(121, 114);
    setFocusPolicy(Qt::StrongFocus);
    if (when == Show::AtOnce) {
        show();
        // Hands the window to the window system now, not at the event loop.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    Frame1 = new QFrame(this);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setGeometry(10, 4, 472, 270);
    Frame1->setAccessibleName(QStringLiteral("Tolvakokeilu"));
    connect(new ClickWatcher(Frame1), &ClickWatcher::clicked, this, &frmSplash::Frame1_Click);

    imgLogo = new QLabel(Frame1);
    imgLogo->setGeometry(8, 32, 153, 154);
    imgLogo->setScaledContents(true);

    const auto arial = [](double pt, bool bold) { return designFont(QStringLiteral("Arial"), pt, bold); };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    lblLicenseTo = label(Frame1, tr("Tehty C++:lla ja Qt 6:lla"), {8, 16, 457, 17},
                         arial(9.75, false), right);
    lblCompanyProduct = autoLabel(Frame1, QStringLiteral("Mirvel Production"), {168, 47, 212, 29},
                                  arial(18, true));
    lblProductName = autoLabel(Frame1, QStringLiteral("Tolvakokeilu"), {168, 76, 237, 51},
                               arial(32.25, true));
    lblPlatform = autoLabel(Frame1, tr("Platform"), {372, 156, 85, 24},
                            arial(15.75, true), right);
    lblVersion = autoLabel(Frame1, tr("Version"), {398, 180, 59, 19}, arial(12, true),
                           right);
    lblWarning = label(Frame1, tr("Warning   Älä hermostu, kyllä se siitä !!"),
                       {10, 244, 457, 13}, arial(9.75, false));

    // Form_Load: the version from the build, then the 8 s timer starts.
    lblVersion->setText(tr("Version %1.%2.%3")
                            .arg(TOLVA_VERSION_MAJOR)
                            .arg(TOLVA_VERSION_MINOR)
                            .arg(TOLVA_VERSION_PATCH));

    if (when == Show::AtOnce)
        Frame1->show();  // made after the window was shown, with all it holds

    Timer1 = new QTimer(this);
    Timer1->setInterval(8000);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1->start();
}

void frmSplash::setLogo(const QImage& logo)
{
    imgLogo->setPixmap(QPixmap::fromImage(logo));
}

void frmSplash::Form_KeyPress(int)
{
    unload();
}

void frmSplash::Frame1_Click()
{
    unload();
}

void frmSplash::Timer1_Timer()
{
    unload();
}

void frmSplash::unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    Timer1->stop();
    // The main window comes up before the splash goes, so the program never
    // stands without a window.
    emit unloaded();
    hide();
}

// The splash sees every key first: any key that produces a character
// (Enter, Esc and Backspace included) closes it.
void frmSplash::keyPressEvent(QKeyEvent* event)
{
    const int keyAscii = keyAsciiOf(event);
    if (keyAscii == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    Form_KeyPress(keyAscii);
}

void frmSplash::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
}

}  // namespace shell
