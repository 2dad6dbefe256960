// Plays the installed game from inside, as a player would: loaded into the
// real executable by Qt itself (QT_QPA_GENERIC_PLUGINS=tolvadriver with this
// folder on QT_PLUGIN_PATH), so the program under test is the installed one,
// unchanged, with no command line or setting of its own.
//
// It closes the splash, dismisses the intro, logs in, plays six moves, saves,
// opens the help by F1 on a block and from the menu, and closes the game.
// Each step waits for the window to be ready for it; what it sees goes to
// standard output as "key value" lines for the test to read.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void say(const QString& key, const QString& value = {})
{
    std::fprintf(stdout, "%s %s\n", qPrintable(key), qPrintable(value));
    std::fflush(stdout);
}

QWidget* named(const QString& name)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

bool shown(const QString& name)
{
    const QWidget* w = named(name);
    return w && w->isVisible();
}

QString nameOf(const QWidget* w)
{
    return w ? w->objectName() : QStringLiteral("-");
}

void key(QWidget* target, int code, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, code, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, mods, text);
    QApplication::sendEvent(target, &release);
}

void type(QWidget* target, const QString& text)
{
    for (QChar c : text)
        key(target, c.toUpper().unicode(), QString(c));
    key(target, Qt::Key_Return, QStringLiteral("\r"));
}

void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A whole drag of a block from its centre, in six steps.
void drag(QWidget* block, QPoint by)
{
    const QPoint from = block->rect().center();
    mouse(block, QEvent::MouseMove, from, Qt::NoButton);
    mouse(block, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int step = 1; step <= 6; ++step)
        mouse(block, QEvent::MouseMove, from + by * step / 6, Qt::LeftButton);
    mouse(block, QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

QAction* menuCommand(const QString& text)
{
    QWidget* window = named(QStringLiteral("frmVipa1"));
    if (!window)
        return nullptr;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == text)
            return a;
    return nullptr;
}

template <typename T>
T* visibleChild(const QString& windowName, const std::function<bool(T*)>& wanted = {})
{
    QWidget* window = named(windowName);
    if (!window)
        return nullptr;
    for (T* c : window->findChildren<T*>())
        if (c->isVisible() && (!wanted || wanted(c)))
            return c;
    return nullptr;
}

class Driver : public QObject {
public:
    Driver()
    {
        // Each step returns true when done; a step not yet possible is tried
        // again at the next tick.
        steps_ = {
            [] {
                QWidget* splash = named(QStringLiteral("frmSplash"));
                if (!splash || !splash->isVisible())
                    return false;
                key(splash, Qt::Key_X, QStringLiteral("x"));
                return true;
            },
            [] {
                auto* ok = visibleChild<QPushButton>(QStringLiteral("frmVipa1"),
                                                     [](QPushButton* b) { return b->text() == "OK"; });
                if (!ok)
                    return false;
                ok->click();
                return true;
            },
            [] {
                auto* names = visibleChild<QComboBox>(QStringLiteral("frmVipa1"));
                if (!names)
                    return false;
                type(names, QStringLiteral("Testi"));
                return true;
            },
            [] {
                auto* password = visibleChild<QLineEdit>(
                    QStringLiteral("frmVipa1"), [](QLineEdit* e) { return e->echoMode() == QLineEdit::Password; });
                if (!password)
                    return false;
                type(password, QStringLiteral("abc"));
                return true;
            },
            [] {
                QWidget* block = named(QStringLiteral("Pala1"));
                if (!block)
                    return false;
                for (int k = 0; k < 6; ++k)
                    drag(block, QPoint(0, k % 2 == 0 ? 60 : -60));
                return true;
            },
            [] {
                QAction* save = menuCommand(QStringLiteral("Tallenna siirrot"));
                if (!save)
                    return false;
                save->trigger();
                return true;
            },
            [this] { return askHelp(true); },
            [this] { return report(QStringLiteral("f1")); },
            [this] { return askHelp(false); },
            [this] { return report(QStringLiteral("menu")); },
            [] {
                named(QStringLiteral("frmVipa1"))->close();
                say(QStringLiteral("closed"));
                return true;
            },
        };
        connect(&tick_, &QTimer::timeout, this, &Driver::next);
        tick_.start(100);
        QTimer::singleShot(60000, this, [] {
            say(QStringLiteral("fail"), QStringLiteral("timeout"));
            std::fflush(stdout);
            std::_Exit(3);
        });
    }

private:
    // F1 on block 3 with the focus, or the menu's "HTML-ohje".
    bool askHelp(bool f1)
    {
        if (QWidget* help = named(QStringLiteral("frmOhje")))
            help->close();
        QWidget* block = named(QStringLiteral("Pala3"));
        block->setFocus();
        if (QApplication::focusWidget() != block)
            return false;
        if (f1)
            key(block, Qt::Key_F1);
        else
            menuCommand(QStringLiteral("HTML-ohje"))->trigger();
        waited_ = 0;
        return true;
    }

    // What the player sees a moment after the help was asked for.
    bool report(const QString& how)
    {
        if (++waited_ < 5)
            return false;
        say(how + QStringLiteral("-help"), shown(QStringLiteral("frmOhje")) ? "shown" : "missing");
        say(how + QStringLiteral("-title"), named(QStringLiteral("frmOhje")) ? named(QStringLiteral("frmOhje"))->windowTitle() : "-");
        say(how + QStringLiteral("-active"), nameOf(QApplication::activeWindow()));
        say(how + QStringLiteral("-focus"), nameOf(QApplication::focusWidget()));
        return true;
    }

    void next()
    {
        // A message box would wait for a player: tell what it says and stop.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            say(QStringLiteral("box"), QString(box->text()).replace(u'\n', u' '));
            std::fflush(stdout);
            std::_Exit(4);
        }
        if (at_ >= steps_.size()) {
            tick_.stop();
            return;
        }
        if (steps_[at_]()) {
            say(QStringLiteral("step"), QString::number(at_));
            ++at_;
        }
    }

    std::vector<std::function<bool()>> steps_;
    std::size_t at_ = 0;
    int waited_ = 0;
    QTimer tick_;
};

}  // namespace

class TolvaDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")
public:
    QObject* create(const QString& key, const QString&) override
    {
        return key.compare(QLatin1String("tolvadriver"), Qt::CaseInsensitive) == 0 ? new Driver : nullptr;
    }
};

#include "driver.moc"
