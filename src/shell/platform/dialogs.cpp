#include "shell/platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace shell {

QString boxTitle()
{
    //: The title of every message box: the Finnish keeps the old name, a
    //: screen reader elsewhere says the game's.
    return QCoreApplication::translate("shell::Dialogs", "Vipa1");
}

namespace {


// Where a box of the given size opens: centred over `over`, moved inside
// `screen` where it would stick out.
QPoint centredPosition(QSize box, QRect over, QRect screen)
{
    QPoint at = over.center() - QPoint(box.width() / 2, box.height() / 2);
    if (screen.isValid()) {
        at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - box.width())));
        at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - box.height())));
    }
    return at;
}

// A message box that opens centred over the game's window; before the
// window is up, over what the game shows then (the splash), or else in the
// middle of the screen.  Always wholly on the screen.
class CentredBox : public QMessageBox {
public:
    CentredBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* window)
        : QMessageBox(icon, boxTitle(), text, buttons, window), window_(window)
    {
        // The game's own words on the buttons: Qt's Finnish texts, where
        // they are installed, shorten Cancel to "Peru".
        const std::pair<StandardButton, const char*> names[] = {
            {Yes, QT_TRANSLATE_NOOP("shell::Dialogs", "&Kyllä")},
            {No, QT_TRANSLATE_NOOP("shell::Dialogs", "&Ei")},
            {Cancel, QT_TRANSLATE_NOOP("shell::Dialogs", "Peruuta")},
            {Ok, QT_TRANSLATE_NOOP("shell::Dialogs", "OK")}};
        for (const auto& [which, name] : names)
            if (QAbstractButton* b = button(which))
                b->setText(QCoreApplication::translate("shell::Dialogs", name));
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // the box takes its final size here
        move(centredPosition(frameSize(), over(), screenArea()));
    }

private:
    QRect over() const
    {
        if (window_ && window_->isVisible() && !window_->isMinimized())
            return window_->frameGeometry();
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            const bool passing = w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip;
            if (w != this && !passing && w->isVisible() && !w->isMinimized() && !qobject_cast<const QMessageBox*>(w))
                return w->frameGeometry();
        }
        return screenArea();
    }

    QRect screenArea() const
    {
        const QScreen* s = window_ ? window_->screen() : screen();
        return s ? s->availableGeometry() : QRect();
    }

    QPointer<QWidget> window_;
};

Answer toAnswer(int button)
{
    switch (button) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

}  // namespace

Answer MessageBoxDialogs::ok(const QString& text, bool warning)
{
    CentredBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, text, QMessageBox::Ok, parent_);
    return toAnswer(box.exec());
}

Answer MessageBoxDialogs::yesNoCancel(const QString& text, bool warning)
{
    CentredBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, text,
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    // Closing the box with Esc or its close button cancels.
    box.setEscapeButton(QMessageBox::Cancel);
    return toAnswer(box.exec());
}

Answer MessageBoxDialogs::yesNo(const QString& text, bool warning)
{
    CentredBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No,
                   parent_);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return toAnswer(box.exec());
}

Answer ScriptedDialogs::ok(const QString& text, bool warning)
{
    shown.append({text, false, warning, boxTitle()});
    if (whileUp)
        whileUp();
    return answers.isEmpty() ? Answer::Ok : answers.takeFirst();
}

Answer ScriptedDialogs::yesNoCancel(const QString& text, bool warning)
{
    shown.append({text, true, warning, boxTitle()});
    if (whileUp)
        whileUp();
    return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
}

Answer ScriptedDialogs::yesNo(const QString& text, bool warning)
{
    shown.append({text, true, warning, boxTitle(), true});
    if (whileUp)
        whileUp();
    return answers.isEmpty() ? Answer::No : answers.takeFirst();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList list;
    for (const Shown& s : shown)
        list.append(s.text);
    return list;
}

}  // namespace shell
