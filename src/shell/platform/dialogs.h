#pragma once
// Message boxes titled "Vipa1": OK, or Yes/No/Cancel, with or without the
// warning icon, or a question of Yes and No whose default is No.  They
// return the button that was pressed.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace shell {

enum class Answer { Ok, Yes, No, Cancel };

// The boxes' title: "Vipa1" in Finnish, the game's name in English.
QString boxTitle();

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer ok(const QString& text, bool warning = false) = 0;
    virtual Answer yesNoCancel(const QString& text, bool warning = false) = 0;
    // Yes or No, No the default (Enter) and Esc's answer: for a step the
    // player should not take by accident.  Boxes that have no such question
    // ask Yes/No/Cancel, and anything but Yes answers No.
    virtual Answer yesNo(const QString& text, bool warning = false)
    {
        return yesNoCancel(text, warning) == Answer::Yes ? Answer::Yes : Answer::No;
    }
};

// Modal QMessageBox centred over the given window.
class MessageBoxDialogs : public Dialogs {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    Answer ok(const QString& text, bool warning = false) override;
    Answer yesNoCancel(const QString& text, bool warning = false) override;
    Answer yesNo(const QString& text, bool warning = false) override;

private:
    QPointer<QWidget> parent_;
};

// Records every box and answers from a queue, never blocking.  With the
// queue empty an OK box answers Ok, a question Cancel and a Yes/No
// question its default No, which leaves everything as it was.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        QString text;
        bool question = false;  // Yes/No/Cancel or Yes/No rather than OK
        bool warning = false;
        QString title;
        bool noDefault = false;  // Yes and No only, No the default
    };

    Answer ok(const QString& text, bool warning = false) override;
    Answer yesNoCancel(const QString& text, bool warning = false) override;
    Answer yesNo(const QString& text, bool warning = false) override;

    QList<Shown> shown;
    QList<Answer> answers;
    // Runs while each box is up, before it is answered, as a modal box's
    // own event loop runs the timers meanwhile.
    std::function<void()> whileUp;

    // The texts shown so far, in order.
    QStringList texts() const;
};

}  // namespace shell
