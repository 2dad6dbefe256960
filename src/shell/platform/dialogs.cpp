#include "shell/platform/dialogs.h"

#include <QMessageBox>

namespace shell {

namespace {

const QString kTitle = QStringLiteral("Vipa1");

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
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, kTitle, text,
                    QMessageBox::Ok, parent_);
    return toAnswer(box.exec());
}

Answer MessageBoxDialogs::yesNoCancel(const QString& text, bool warning)
{
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, kTitle, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    // Closing the box with Esc or its close button cancels.
    box.setEscapeButton(QMessageBox::Cancel);
    return toAnswer(box.exec());
}

Answer ScriptedDialogs::ok(const QString& text, bool warning)
{
    shown.append({text, false, warning});
    return answers.isEmpty() ? Answer::Ok : answers.takeFirst();
}

Answer ScriptedDialogs::yesNoCancel(const QString& text, bool warning)
{
    shown.append({text, true, warning});
    return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList list;
    for (const Shown& s : shown)
        list.append(s.text);
    return list;
}

}  // namespace shell
