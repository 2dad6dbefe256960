#pragma once
// The generated player: a seeded random walk of real inputs on the real
// window, with what must hold in any state checked after every step.
//
// A step is one thing a player does: a press, a pointer move or a release
// on the window; a whole drag, a random one or the next drag of a shortest
// way to the win made as a player who knows that way makes it; a key to
// the window that has the keyboard; a few characters typed; a command of
// the board's gate, given by its menu item, its key or its button (the
// gate keeps the list of what it connected, so a command added later is
// walked too); a click on a control; the window resized, maximised or
// minimised; another window of the game brought to the front; a puzzle
// picked in the chooser by its keys; or time passing.  The mouse and the
// keys go in through the window system's way in, so a press lands on
// whatever lies on top at its point, and a key on whatever has the focus.
//
// Time is the scripted clock's.  When it passes, the window's timers fire
// when they are due, one at a time, each by its own handler or its own
// timer event; their ticks on the real event loop are held back, and
// nothing ever sleeps.  A message box is answered at random, and some time
// may pass while it is up, as a modal box's own event loop lets the timers
// run.  A window closed by the player is started again on the same data
// folder, as the player would start the game again.
//
// Everything a step draws at random comes from its own seed, so a walk is
// replayed exactly from its steps, and so is any part of it: a walk that
// fails is shrunk by dropping steps while it still fails the same way.

#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "board/classkey.h"
#include "board/history.h"
#include "board/solver.h"
#include "records/puzzleresults.h"
#include "records/resultrecord.h"
#include "records/savedgame.h"
#include "records/scoring.h"
#include "shell/panels/helpwindow.h"
#include "shell/panels/winpanel.h"
#include "shell/play/boardgate.h"
#include "shell/play/hintcontroller.h"
#include "shell/play/keyboardplay.h"
#include "shell/puzzles/layouteditorwindow.h"
#include "shell/puzzles/ownpuzzles.h"
#include "shell/puzzles/puzzlechooser.h"
#include "shell/puzzles/puzzlecodebox.h"
#include "windowfixture.h"

namespace walk {

// ---- Steps ------------------------------------------------------------------

enum class Op {
    Press,    // press  BLOCK BUTTON         the pointer to a block's middle, a button down
    Move,     // move   DX DY                the pointer moved, in the design's pixels
    Release,  // release BUTTON
    Drag,     // drag   BLOCK DX DY [DX DY]  press, move along one or two legs, release
    Way,      // way                         the next drag of a shortest way to the win
    Key,      // key    KEYS                 a key to the window with the keyboard ("Ctrl+Z")
    Type,     // type   "TEXT"               characters typed there
    Command,  // cmd    "NAME" HOW           a command of the gate: 0 its menu item or
              //                             button, n its n-th key
    Click,    // click  CONTROL              a click on a control's middle
    Time,     // time   MS                   time passes
    Size,     // size   W H | max | normal | min
    Focus,    // focus  WINDOW               main, chooser, editor, codebox, help
    Pick,     // pick   ROW                  in the chooser: Home, Down ROW times, Enter
};

struct Step {
    Op op = Op::Time;
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    int e = 0;
    QString text;
    quint32 seed = 0;  // box answers, time while a box is up, random draws
};

inline const char* opName(Op op)
{
    switch (op) {
    case Op::Press: return "press";
    case Op::Move: return "move";
    case Op::Release: return "release";
    case Op::Drag: return "drag";
    case Op::Way: return "way";
    case Op::Key: return "key";
    case Op::Type: return "type";
    case Op::Command: return "cmd";
    case Op::Click: return "click";
    case Op::Time: return "time";
    case Op::Size: return "size";
    case Op::Focus: return "focus";
    case Op::Pick: return "pick";
    }
    return "?";
}

inline QString quoted(const QString& s)
{
    return u'"' + s + u'"';
}

inline QString toString(const Step& s)
{
    QString t = QString::fromLatin1(opName(s.op));
    auto num = [&t](int n) { t += u' ' + QString::number(n); };
    switch (s.op) {
    case Op::Press: num(s.a); num(s.b); break;
    case Op::Move: num(s.a); num(s.b); break;
    case Op::Release: num(s.a); break;
    case Op::Drag:
        num(s.a); num(s.b); num(s.c);
        if (s.d != 0 || s.e != 0) {
            num(s.d);
            num(s.e);
        }
        break;
    case Op::Way: break;
    case Op::Key: t += u' ' + s.text; break;
    case Op::Type: t += u' ' + quoted(s.text); break;
    case Op::Command: t += u' ' + quoted(s.text); num(s.a); break;
    case Op::Click: t += u' ' + s.text; break;
    case Op::Time: num(s.a); break;
    case Op::Size:
        if (s.text.isEmpty()) {
            num(s.a);
            num(s.b);
        } else {
            t += u' ' + s.text;
        }
        break;
    case Op::Focus: t += u' ' + s.text; break;
    case Op::Pick: num(s.a); break;
    }
    if (s.seed != 0)
        t += QStringLiteral(" #") + QString::number(s.seed);
    return t;
}

// Words of a step's text; a quoted word may hold blanks.
inline QStringList words(const QString& line)
{
    QStringList out;
    QString cur;
    bool inQuotes = false;
    bool any = false;
    for (QChar ch : line) {
        if (ch == u'"') {
            inQuotes = !inQuotes;
            any = true;
        } else if (ch == u' ' && !inQuotes) {
            if (any)
                out << cur;
            cur.clear();
            any = false;
        } else {
            cur += ch;
            any = true;
        }
    }
    if (any)
        out << cur;
    return out;
}

inline std::optional<Step> parseStep(const QString& line)
{
    QStringList w = words(line.trimmed());
    if (w.isEmpty())
        return std::nullopt;
    Step s;
    if (w.size() > 1 && w.last().startsWith(u'#')) {
        s.seed = w.last().mid(1).toUInt();
        w.removeLast();
    }
    const QString op = w.takeFirst();
    auto n = [&w](int k) { return k < w.size() ? w[k].toInt() : 0; };
    static const std::map<QString, Op> kOps = {
        {"press", Op::Press}, {"move", Op::Move},   {"release", Op::Release}, {"drag", Op::Drag},
        {"way", Op::Way},     {"key", Op::Key},     {"type", Op::Type},       {"cmd", Op::Command},
        {"click", Op::Click}, {"time", Op::Time},   {"size", Op::Size},       {"focus", Op::Focus},
        {"pick", Op::Pick}};
    const auto found = kOps.find(op);
    if (found == kOps.end())
        return std::nullopt;
    s.op = found->second;
    switch (s.op) {
    case Op::Key:
    case Op::Type:
    case Op::Click:
    case Op::Focus:
        s.text = w.value(0);
        break;
    case Op::Command:
        s.text = w.value(0);
        s.a = n(1);
        break;
    case Op::Size:
        if (!w.isEmpty() && !w[0].at(0).isDigit())
            s.text = w[0];
        else {
            s.a = n(0);
            s.b = n(1);
        }
        break;
    default:
        s.a = n(0);
        s.b = n(1);
        s.c = n(2);
        s.d = n(3);
        s.e = n(4);
        break;
    }
    return s;
}

// Steps written one to a line, or separated by semicolons.
inline std::vector<Step> parseSteps(const QString& text)
{
    std::vector<Step> steps;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[;\n]")), Qt::SkipEmptyParts))
        if (const std::optional<Step> s = parseStep(line))
            steps.push_back(*s);
    return steps;
}

inline QString joined(const std::vector<Step>& steps)
{
    QStringList lines;
    for (const Step& s : steps)
        lines << toString(s);
    return lines.join(QStringLiteral("; "));
}

// ---- What went wrong ----------------------------------------------------------

struct Failure {
    QString rule;     // which of the rules that hold in any state
    QString message;  // what was seen
    int step = -1;    // the step after which it was seen

    explicit operator bool() const { return !rule.isEmpty(); }
};

// ---- The timers ---------------------------------------------------------------

// Holds back the real event loop's ticks of the window's timers and fires
// each when it is due on the scripted clock.  A timer is due an interval
// after it was seen switched on or given another interval, and again an
// interval after each firing while it stays on.
class TimerDriver : public QObject {
public:
    struct Driven {
        QPointer<QTimer> timer;
        bool active = false;
        int interval = 0;
        double remaining = 0;  // ms until it is due
    };

    // Which timers to drive, and how to fire one (nullptr: its own timer event).
    std::function<std::vector<QTimer*>()> timers;
    std::function<bool(QTimer*)> fireByHandler;

    TimerDriver() { qApp->installEventFilter(this); }
    ~TimerDriver() override { qApp->removeEventFilter(this); }

    void forget() { driven_.clear(); }

    // Takes in timers switched on, off or set to another interval since.
    void sync()
    {
        for (QTimer* t : timers()) {
            Driven* d = find(t);
            if (!d) {
                driven_.push_back({t, false, 0, 0});
                d = &driven_.back();
            }
            const bool active = t->isActive();
            if (active && (!d->active || d->interval != t->interval()))
                d->remaining = t->interval();
            d->active = active;
            d->interval = t->interval();
        }
        std::erase_if(driven_, [](const Driven& d) { return d.timer.isNull(); });
        for (Driven& d : driven_)
            if (d.active && !d.timer->isActive())
                d.active = false;
    }

    // The timer due first and how long until it is; none when none is on.
    QTimer* next(double& inMs)
    {
        sync();
        QTimer* first = nullptr;
        for (Driven& d : driven_) {
            if (!d.active)
                continue;
            if (!first || d.remaining < inMs) {
                first = d.timer;
                inMs = d.remaining;
            }
        }
        return first;
    }

    void pass(double ms)
    {
        for (Driven& d : driven_)
            if (d.active)
                d.remaining = std::max(0.0, d.remaining - ms);
    }

    // Fires the timer: its handler, or the timer event its own tick would bring.
    void fire(QTimer* t)
    {
        if (Driven* d = find(t))
            d->remaining = t->interval();
        firing_ = true;
        if (!fireByHandler || !fireByHandler(t)) {
            QTimerEvent tick(t->timerId());
            QCoreApplication::sendEvent(t, &tick);
        }
        firing_ = false;
        // Still on with the same interval: due again an interval from now.
        if (Driven* d = find(t); d && t->isActive() && d->interval == t->interval())
            d->remaining = t->interval();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Timer || firing_)
            return false;
        for (const Driven& d : driven_)
            if (d.timer == watched)
                return true;
        return false;
    }

private:
    Driven* find(QTimer* t)
    {
        for (Driven& d : driven_)
            if (d.timer == t)
                return &d;
        return nullptr;
    }

    std::vector<Driven> driven_;
    bool firing_ = false;
};

// ---- What the walk sees ---------------------------------------------------------

// The window as the rules look at it, at one moment.
struct Snap {
    std::array<int, board::kPieces> left{};
    std::array<int, board::kPieces> top{};
    board::Layout position;
    std::vector<board::PositionCode> history;
    int pos = 0;
    board::Layout home;
    float startTime = 0;
    float baseTime = 0;
    float pauseTime = 0;
    float now = 0;        // the clock's time of day
    double gameTime = 0;  // the game's time: frozen at a pause, 0 with no clock
    shell::BoardFacts facts;
    bool demo = false, exitGlide = false, pause = false, panel = false, box = false;
    // The pause pending as the player sees it, not as the game's fields hold
    // it: from its panel's coming up until OK puts the panel away (a list
    // opened over the pause, or the demonstration, keeps it) or another game
    // takes the board.
    bool pauseUp = false;
    bool hinted = false, mouseDrag = false, keyHold = false;
    bool atRest = false;  // no drag, no glide, no demonstration: blocks on their cells
    QString moves, seconds;
    QString panelView;    // what the panel shows: its mode and text, or nothing
    int panelMode = 0;
    QString panelText;
    int held = -1;
    QWidget* focus = nullptr;
    QString playerName;
    bool nameShown = false, nameFocused = false, passwordShown = false;
    QString nameText, nameSelected;
    int nameCursor = 0;
    bool editorShown = false;
    board::Layout editorLayout;
    bool timer1 = false;
    bool taukoShown = false;
    bool windowHelped = false;
    bool onPuzzle = false;
    QString blocksShown;  // a block shown elsewhere than the model has it; empty for none
    std::array<int, 20> grid{};
};

inline bool inProgress(const Snap& s)
{
    return s.startTime != 0.0f || s.history.size() > 1;
}

// The clock runs: a game in play, no pause pending, no demonstration.
inline bool clockRuns(const Snap& s)
{
    return s.startTime != 0.0f && !s.pauseUp && !s.demo && !s.exitGlide;
}

// What a step did to the game on the board.
enum class Change { Same, Step, Move, Replaced };

inline Change changeOf(const Snap& a, const Snap& b)
{
    if (a.home != b.home || (a.startTime != 0.0f && b.startTime == 0.0f) || a.baseTime != b.baseTime)
        return Change::Replaced;
    if (a.history == b.history)
        return a.pos == b.pos ? Change::Same : Change::Step;
    if (int(b.history.size()) == a.pos + 2 && b.pos == a.pos + 1
        && std::equal(a.history.begin(), a.history.begin() + a.pos + 1, b.history.begin()))
        return Change::Move;
    return Change::Replaced;
}

// The game's rule for a name taken from the box: blanks at either end are
// no part of it, and it is cut to 16 characters.
inline QString takenName(const QString& typed)
{
    auto withoutBlanks = [](const QString& t) {
        qsizetype from = 0;
        qsizetype to = t.size();
        while (from < to && t[from] == u' ')
            ++from;
        while (to > from && t[to - 1] == u' ')
            --to;
        return t.mid(from, to - from);
    };
    return withoutBlanks(withoutBlanks(typed).left(16));
}

// ---- The player -------------------------------------------------------------------

class Player : public WindowFixture {
public:
    // What a walk did, for the figures.
    struct Figures {
        int steps = 0;
        int wins = 0;        // games won and their glide ended
        int results = 0;     // records gained in Tulos.dat and Tehtavat.json
        int saves = 0;
        int continued = 0;
        int logins = 0;
        int restarts = 0;
        int boxes = 0;
    };

    struct Walk {
        std::vector<Step> steps;
        Failure failure;
        Figures figures;
    };

    ~Player() { finish(); }

    // `count` steps drawn from `seed`, each taken as it is drawn; the walk
    // stops at the first step after which a rule does not hold.
    Walk generate(quint32 seed, int count)
    {
        Walk walk;
        std::mt19937 draw(seed);
        begin();
        for (int k = 0; k < count && !failure_; ++k) {
            const Step s = drawStep(draw);
            walk.steps.push_back(s);
            take(s, k);
        }
        walk.failure = failure_;
        walk.figures = figures_;
        finish();
        return walk;
    }

    // The steps taken again in a fresh window on an empty data folder.
    Walk replay(const std::vector<Step>& steps)
    {
        Walk walk;
        begin();
        for (std::size_t k = 0; k < steps.size() && !failure_; ++k) {
            walk.steps.push_back(steps[k]);
            take(steps[k], int(k));
        }
        walk.failure = failure_;
        walk.figures = figures_;
        finish();
        return walk;
    }

    // The fewest steps found that still fail by the same rule: runs of
    // steps dropped, long ones first, while the walk fails so.  At most
    // `tries` replays.
    std::vector<Step> shrink(std::vector<Step> steps, const Failure& failure, int tries = 600)
    {
        if (failure.step >= 0 && failure.step + 1 < int(steps.size()))
            steps.resize(std::size_t(failure.step) + 1);
        auto stillFails = [&](const std::vector<Step>& candidate) {
            --tries;
            return replay(candidate).failure.rule == failure.rule;
        };
        for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1); chunk >= 1 && tries > 0;) {
            bool dropped = false;
            for (std::size_t at = 0; at < steps.size() && tries > 0;) {
                std::vector<Step> candidate = steps;
                candidate.erase(candidate.begin() + qsizetype(at),
                                candidate.begin() + qsizetype(std::min(at + chunk, candidate.size())));
                if (!candidate.empty() && stillFails(candidate)) {
                    steps = std::move(candidate);
                    dropped = true;
                } else {
                    at += chunk;
                }
            }
            if (chunk == 1 && !dropped)
                break;
            if (!dropped)
                chunk /= 2;
        }
        return steps;
    }

private:
    // ---- A walk's life --------------------------------------------------------------

    void begin()
    {
        failure_ = {};
        figures_ = {};
        vt_ = 0;
        setUp();
        setClock();
        tulos_ = readFile(QStringLiteral("Tulos.dat"));
        puzzleWins_ = puzzleWins(readFile(QStringLiteral("Tehtavat.json")));
        vipa_ = readFile(QStringLiteral("Vipa1.dat"));
        startWindow();
    }

    void finish()
    {
        if (!sp_)
            return;
        // Buttons the walk left held go up with the window.
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
        driver_.reset();
        if (w_) {
            // As the program ends: the window is closed (hidden) before it
            // goes, so its controls lose the focus while it is whole.
            sp_->dialogs.whileUp = nullptr;
            w().hide();
        }
        tearDown();
    }

    // The program started: the splash closed, the window active, its timers driven.
    void startWindow()
    {
        closeSplash();
        w().activateWindow();
        QCoreApplication::processEvents();
        sp_->dialogs.whileUp = [this] { boxUp(); };
        driver_ = std::make_unique<TimerDriver>();
        driver_->timers = [this] {
            std::vector<QTimer*> all;
            for (QTimer* t : w().findChildren<QTimer*>())
                all.push_back(t);
            all.push_back(w().animator().Timer4);
            for (QTimer* t : w().hints().findChildren<QTimer*>())
                all.push_back(t);
            return all;
        };
        // A glide's tick is its handler: one step of the glide at each tick,
        // whatever the real clock says.
        driver_->fireByHandler = [this](QTimer* t) {
            if (t != w().animator().Timer4)
                return false;
            w().animator().Timer4_Timer();
            return true;
        };
        driver_->sync();
        // Which commands a step gave, however it reached them (a menu
        // opened by keys, a click that landed on a menu item).
        QObject::connect(&w().gate(), &shell::BoardGate::ran, &w(), [this](shell::CommandKind kind) {
            anyCommand_ = true;
            commandGiven_ = commandGiven_ || kind == shell::CommandKind::Replacing;
        });
        // The buttons beside the board (TAUKO draws on the panel too).
        for (const shell::GateCommand& c : w().gate().commands())
            if (auto* button = qobject_cast<QAbstractButton*>(c.trigger.data()))
                QObject::connect(button, &QAbstractButton::clicked, &w(), [this] { commandGiven_ = true; });
        QObject::connect(w().cmdOK, &QAbstractButton::clicked, &w(), [this] { okClicked_ = true; });
        // Vaihda pelaajaa asks for a name anew, also from a click that landed on its menu item.
        QObject::connect(w().mnuVP, &QAction::triggered, &w(), [this] { playerChanged_ = true; });
        resetGame();
        last_ = snap();
        stepSnaps_.clear();
    }

    // The player closed the window: the game is started again.
    void restart()
    {
        ++figures_.restarts;
        sp_->dialogs.whileUp = nullptr;
        driver_.reset();
        w().hide();
        w_.reset();
        // The size kept at the closing is the one the game opens at.
        sp_->windowSizes.offered = sp_->windowSizes.kept;
        sp_->windowSizes.offeredMaximized = sp_->windowSizes.keptMaximized.value_or(false);
        newWindow();
        startWindow();
    }

    void resetGame()
    {
        helped_ = peeked_ = false;
        demo_ = {};
        win_ = {};
        typed_ = {};
        pointer_ = QPoint(0, 0);
    }

    // The scripted clock at the walk's time: 10:00 on the first day, midnight passing.
    void setClock()
    {
        clock().seconds = float(std::fmod(36000.0 + vt_ / 1000.0, 86400.0));
        clock().dateTime = QDateTime(QDate(2024, 5, 17), QTime(10, 0)).addMSecs(qint64(vt_));
    }

    // ---- Taking a step ------------------------------------------------------------------

    void take(const Step& s, int index)
    {
        index_ = index;
        step_ = &s;
        ++figures_.steps;
        stepRandom_.seed(s.seed);
        w().puzzle().setRandom([this](std::uint64_t n) { return n == 0 ? 0 : std::uint64_t(stepRandom_()) % n; });
        sp_->dialogs.shown.clear();
        boxesInStep_ = 0;
        keysIntoName_ = false;
        commandGiven_ = anyCommand_ = okClicked_ = playerChanged_ = false;
        const Snap before = last_;
        stepSnaps_ = {before};
        const QByteArray filesBefore = vipa_;
        swallowed_.reset();  // a press used up is looked at until its release in the same step
        if (s.op == Op::Time) {
            passTime(s.a);
        } else {
            act(s);
            QCoreApplication::processEvents();
            observe(Cause::Action);
        }
        checkRecords(before);
        if (trace())
            qInfo().noquote() << index << toString(s) << "|" << describe(last_);
        step_ = nullptr;
        if (!w().isVisible())
            restart();
    }

    enum class Cause { Action, Time, Timer, BoxUp };

    // TOLVA_WALK_TRACE=1 prints every step and what it left.
    static bool trace()
    {
        static const bool on = qEnvironmentVariableIsSet("TOLVA_WALK_TRACE");
        return on;
    }

    static QString describe(const Snap& s)
    {
        QStringList facts;
        const char* names[] = {"drag", "hold", "hinted", "demo", "exit", "pause", "panel", "box", "pending", "saved"};
        for (int f = 0; f < shell::kFacts; ++f)
            if (s.facts.has(shell::Fact(f)))
                facts << QString::fromLatin1(names[f]);
        return QStringLiteral("moves %1/%2 time %3 facts [%4] panel %5 name \"%6\" player \"%7\"")
            .arg(s.pos)
            .arg(int(s.history.size()) - 1)
            .arg(s.gameTime, 0, 'f', 2)
            .arg(facts.join(u' '))
            .arg(s.panelView.isEmpty() ? QStringLiteral("-") : QString::number(s.panelMode))
            .arg(s.nameShown ? s.nameText : QStringLiteral("-"))
            .arg(s.playerName)
            + QStringLiteral(" focus %1 selected \"%2\"")
                  .arg(s.focus ? (s.focus->objectName().isEmpty() ? QString::fromLatin1(s.focus->metaObject()->className())
                                                                  : s.focus->objectName())
                               : QStringLiteral("-"),
                       s.nameSelected);
    }

    // Time passes on the scripted clock, the timers firing as they come due.
    void passTime(double ms)
    {
        double left = ms;
        for (int fired = 0; fired < 20000 && !failure_; ++fired) {
            double in = 0;
            QTimer* due = driver_->next(in);
            const double wait = due && in <= left ? in : left;
            vt_ += wait;
            left -= wait;
            driver_->pass(wait);
            setClock();
            observe(Cause::Time);
            if (!due || in > left + wait)
                return;
            firing_ = due;
            driver_->fire(due);
            QCoreApplication::processEvents();
            firing_ = nullptr;
            observe(Cause::Timer, due);
        }
    }

    // A message box is up: what the step did so far is looked at, it is
    // answered at random, and some time may pass while it is up.
    void boxUp()
    {
        ++figures_.boxes;
        ++boxesInStep_;
        ++boxDepth_;
        // What brought the box up so far: a timer's firing, or the step.
        if (firing_)
            observe(Cause::Timer, firing_);
        else
            observe(Cause::BoxUp);
        if (sp_->dialogs.shown.last().question) {
            const int r = int(stepRandom_() % 10);
            sp_->dialogs.answers = {r < 4 ? shell::Answer::Yes : r < 8 ? shell::Answer::No : shell::Answer::Cancel};
        }
        if (boxDepth_ == 1 && stepRandom_() % 5 == 0 && !firing_)
            passTime(100 + stepRandom_() % 4000);
        --boxDepth_;
    }

    // ---- Inputs -----------------------------------------------------------------------------

    QWindow* mainWindow() { return w().windowHandle(); }

    // Where a control's point lies in its window, kept inside the window.
    static QPoint inWindow(QWidget* control, QPoint local)
    {
        QWidget* top = control->window();
        const QPoint at = control->mapTo(top, local);
        return QPoint(std::clamp(at.x(), 0, top->width() - 1), std::clamp(at.y(), 0, top->height() - 1));
    }

    QPoint clampToMain(QPoint at)
    {
        const QSize room = w().size().boundedTo(mainWindow()->geometry().size());
        return QPoint(std::clamp(at.x(), 0, room.width() - 1), std::clamp(at.y(), 0, room.height() - 1));
    }

    // The widget a press at `at` in the main window lands on.
    QWidget* under(QPoint at)
    {
        QWidget* hit = w().childAt(at);
        return hit ? hit : &w();
    }

    shell::BlockWidget* blockUnder(QPoint at)
    {
        for (QWidget* hit = under(at); hit; hit = hit->parentWidget())
            if (auto* block = qobject_cast<shell::BlockWidget*>(hit))
                return block;
        return nullptr;
    }

    static Qt::MouseButton buttonOf(int b)
    {
        return b == 2 ? Qt::RightButton : b == 4 ? Qt::MiddleButton : Qt::LeftButton;
    }

    double scale() { return w().formScale().scale(); }

    QPoint blockMiddle(int piece)
    {
        shell::BlockWidget* block = w().Pala[std::size_t(piece)];
        return block->mapTo(&w(), block->rect().center());
    }

    // A press on the board, with what the gate answers it looked at.
    void press(QPoint at, Qt::MouseButton button)
    {
        at = clampToMain(at);
        if (!w().isActiveWindow()) {
            // The window manager gives the window the activation at a click.
            w().activateWindow();
            QCoreApplication::processEvents();
        }
        // The pointer goes there first; a button held drags on the way.
        if (at != pointer_)
            moveTo(at);
        const bool alone = (QTestPrivate::qtestMouseButtons & ~button) == Qt::NoButton;
        std::optional<shell::Verdict> verdict;
        if (blockUnder(at) && !QApplication::activePopupWidget()) {
            shell::BoardFacts facts = w().gate().facts();
            if (alone)  // a press alone lets every earlier press go first
                facts.set(shell::Fact::MouseDrag, false).set(shell::Fact::KeyHold, false);
            verdict = shell::BoardGate::rule(facts, shell::BoardInput::Press);
        }
        const Snap before = snap();
        QTest::mousePress(mainWindow(), button, {}, at);
        if (verdict == shell::Verdict::Refuse && !boxesInStep_)
            expectUnchanged(before, snap(), "a press the gate refused");
        if (verdict == shell::Verdict::Swallow && w().gate().pressSwallowed())
            swallowed_ = snap();
    }

    void moveTo(QPoint at)
    {
        pointer_ = clampToMain(at);
        QTest::mouseMove(mainWindow(), pointer_);
    }

    void release(Qt::MouseButton button)
    {
        QTest::mouseRelease(mainWindow(), button, {}, pointer_);
        if (swallowed_ && QTestPrivate::qtestMouseButtons == Qt::NoButton) {
            if (!boxesInStep_ && !anyCommand_)
                expectUnchanged(*swallowed_, snap(), "the moves and the release of a press used up");
            swallowed_.reset();
        }
    }

    // The pointer from where it is by (dx, dy) design pixels, in six moves.
    void moveBy(int dx, int dy)
    {
        const QPoint from = pointer_;
        const double s = scale();
        for (int k = 1; k <= 6; ++k)
            moveTo(from + QPoint(int(std::lround(dx * s * k / 6)), int(std::lround(dy * s * k / 6))));
    }

    void act(const Step& s)
    {
        switch (s.op) {
        case Op::Press:
            press(blockMiddle(std::clamp(s.a, 0, 9)), buttonOf(s.b));
            break;
        case Op::Move:
            moveBy(s.a, s.b);
            break;
        case Op::Release:
            release(buttonOf(s.a));
            break;
        case Op::Drag:
            press(blockMiddle(std::clamp(s.a, 0, 9)), Qt::LeftButton);
            moveBy(s.b, s.c);
            if (s.d != 0 || s.e != 0)
                moveBy(s.d, s.e);
            release(Qt::LeftButton);
            break;
        case Op::Way:
            wayDrag();
            break;
        case Op::Key:
            key(s.text);
            break;
        case Op::Type:
            typeText(s.text);
            break;
        case Op::Command:
            command(s.text, s.a);
            break;
        case Op::Click:
            click(s.text);
            break;
        case Op::Size:
            size(s);
            break;
        case Op::Focus:
            if (QWidget* win = windowNamed(s.text); win && win->isVisible()) {
                win->raise();
                win->activateWindow();
            }
            break;
        case Op::Pick:
            pick(s.a);
            break;
        case Op::Time:
            break;
        }
    }

    // The next drag of a shortest way to the win, made with the mouse as
    // the solver's gesture makes it: a press on the block's middle, the
    // pointer through the gesture's points, the release.
    void wayDrag()
    {
        const board::Solver::Hint hint = solver().hint(board::layoutOf(w().game.board));
        if (hint.drags <= 0)
            return;
        const board::Gesture& g = hint.next.gesture;
        const QPoint from = blockMiddle(g.piece);
        press(from, Qt::LeftButton);
        const double s = scale();
        for (int k = 0; k < g.length; ++k)
            moveTo(from + QPoint(int(std::lround(g.path[std::size_t(k)].x * s)),
                                 int(std::lround(g.path[std::size_t(k)].y * s))));
        release(Qt::LeftButton);
    }

    static board::Solver& solver()
    {
        static board::Solver s;
        return s;
    }

    // The window that has the keyboard: the active one of the game's, else
    // the main window, brought to the front as a player would.
    QWindow* keyWindow()
    {
        if (QWindow* focused = QGuiApplication::focusWindow())
            return focused;
        w().activateWindow();
        QCoreApplication::processEvents();
        return mainWindow();
    }

    // The input of the board's gate that a key is, where the key reaches a
    // block or the window; none where a control takes it.
    std::optional<shell::BoardInput> inputOfKey(QKeyCombination k)
    {
        QWidget* focus = QApplication::focusWidget();
        const bool plain = (k.keyboardModifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const int key = k.key();
        const bool digit = key >= Qt::Key_0 && key <= Qt::Key_9;
        auto* block = qobject_cast<shell::BlockWidget*>(focus);
        if (k.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return std::nullopt;  // a command's key, or nothing of the board's
        if (block && focus->window() == &w()) {
            if (digit)
                return shell::BoardInput::Choose;
            if (w().keyboard().held() >= 0)
                return std::nullopt;  // the hold's own keys
            if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
                return shell::BoardInput::Step;
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
                return shell::BoardInput::Take;
        }
        return plain && digit && focus && focus->window() == &w()
                       && (qobject_cast<QPushButton*>(focus) || focus == &w())
                   ? std::optional(shell::BoardInput::Choose)
                   : std::nullopt;
    }

    void key(const QString& keys)
    {
        const QKeySequence seq = QKeySequence::fromString(keys, QKeySequence::PortableText);
        if (seq.isEmpty())
            return;
        const QKeyCombination k = seq[0];
        QWindow* target = keyWindow();
        std::optional<shell::Verdict> verdict;
        QWidget* focus = QApplication::focusWidget();
        noteKeysIntoName(focus);
        const bool textBox = qobject_cast<QLineEdit*>(focus) || qobject_cast<QComboBox*>(focus);
        if (textBox || QApplication::activePopupWidget()) {
            // The box keeps its keys (and a key there stops the demonstration);
            // an open menu takes them.
        } else if (const std::optional<shell::BoardInput> input = inputOfKey(k)) {
            verdict = w().gate().answer(*input);
            if (*input == shell::BoardInput::Take && w().game.dragging())
                verdict = shell::Verdict::Refuse;
        } else if (shell::GateCommand* c = commandOfKey(k)) {
            verdict = commandVerdict(*c);
        }
        const Snap before = snap();
        QTest::keyClick(target, k.key(), k.keyboardModifiers());
        if (verdict == shell::Verdict::Refuse && !boxesInStep_ && w_ && w().isVisible())
            expectUnchanged(before, snap(), qPrintable(QStringLiteral("the key %1, refused").arg(keys)));
    }

    // Where no window was active before the step (a box beside the game has
    // just closed), the keys go to the window's own focus: the name box, when
    // it had the keys before.
    void noteKeysIntoName(const QWidget* focus)
    {
        keysIntoName_ = focus && (focus == w().cboNimi || focus == w().cboNimi->lineEdit());
    }

    void typeText(const QString& text)
    {
        QWindow* target = keyWindow();
        noteKeysIntoName(QApplication::focusWidget());
        for (QChar ch : text) {
            const Qt::Key code = ch == u' ' ? Qt::Key_Space : Qt::Key(ch.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, target, code, QString(ch), Qt::NoModifier);
            if (!w().isVisible())
                return;
        }
    }

    // ---- Commands of the gate ------------------------------------------------------------------

    static QString commandName(const shell::GateCommand& c)
    {
        if (auto* action = qobject_cast<QAction*>(c.trigger.data())) {
            QString text = action->text().remove(u'&');
            return text.isEmpty() ? action->shortcut().toString(QKeySequence::PortableText) : text;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(c.trigger.data()))
            return button->text().remove(u'&');
        return {};
    }

    shell::GateCommand* commandNamed(const QString& name)
    {
        for (const shell::GateCommand& c : w().gate().commands())
            if (c.trigger && commandName(c) == name)
                return const_cast<shell::GateCommand*>(&c);
        return nullptr;
    }

    shell::GateCommand* commandOfKey(QKeyCombination k)
    {
        for (const shell::GateCommand& c : w().gate().commands())
            if (auto* action = qobject_cast<QAction*>(c.trigger.data()))
                for (const QKeySequence& seq : action->shortcuts())
                    if (!seq.isEmpty() && seq[0] == k)
                        return const_cast<shell::GateCommand*>(&c);
        return nullptr;
    }

    // What the gate answers the board input a command is (the history's
    // steps, Vihje, Ratkaise), with the drags under way dropped as the
    // command's settle drops them; none for other commands, and none when
    // the settle ends a hinted drag, which may win.
    std::optional<shell::Verdict> commandVerdict(const shell::GateCommand& c)
    {
        std::optional<shell::BoardInput> input;
        if (c.trigger == w().mnuVihje)
            input = shell::BoardInput::Hint;
        else if (c.trigger == w().mnuRatkaise)
            input = shell::BoardInput::Solve;
        else if (auto* action = qobject_cast<QAction*>(c.trigger.data());
                 action && (action->text() == QStringLiteral("Peru siirto")
                            || action->text() == QStringLiteral("Tee siirto uudelleen")))
            input = shell::BoardInput::Step;
        if (!input)
            return std::nullopt;
        shell::BoardFacts facts = w().gate().facts();
        if (facts.has(shell::Fact::HintedDrag))
            return std::nullopt;
        facts.set(shell::Fact::MouseDrag, false).set(shell::Fact::KeyHold, false);
        return shell::BoardGate::rule(facts, *input);
    }

    // A command as the player gives it: `how` 0 its menu item (a key's own
    // action has no item: its key) or a click on its button, n its n-th key.
    void command(const QString& name, int how)
    {
        shell::GateCommand* c = commandNamed(name);
        if (!c || !c->trigger)
            return;
        if (auto* button = qobject_cast<QAbstractButton*>(c->trigger.data())) {
            clickOn(button, button->rect().center());
            return;
        }
        auto* action = qobject_cast<QAction*>(c->trigger.data());
        bool inMenu = false;
        for (QObject* o : action->associatedObjects())
            inMenu = inMenu || qobject_cast<QMenu*>(o);
        const QList<QKeySequence> keys = action->shortcuts();
        if ((how > 0 || !inMenu) && !keys.isEmpty()) {
            key(keys[std::min<qsizetype>(std::max(how, 1) - 1, keys.size() - 1)].toString(QKeySequence::PortableText));
            return;
        }
        const std::optional<shell::Verdict> verdict = commandVerdict(*c);
        const Snap before = snap();
        action->trigger();
        if (verdict == shell::Verdict::Refuse && !boxesInStep_ && w_ && w().isVisible())
            expectUnchanged(before, snap(), qPrintable(QStringLiteral("%1, refused").arg(name)));
    }

    // ---- Clicks, windows, sizes ------------------------------------------------------------------

    QWidget* windowNamed(const QString& name)
    {
        if (name == u"main")
            return &w();
        if (name == u"chooser")
            return w().puzzleChooser();
        if (name == u"editor")
            return w().ownPuzzles().editor();
        if (name == u"codebox")
            return w().ownPuzzles().codeBox();
        if (name == u"help")
            return w().helpWindow.get();
        return nullptr;
    }

    // A click at a control's point, through its window: it lands on what
    // lies on top there.  A control not shown is not there to click.
    void clickOn(QWidget* control, QPoint local)
    {
        if (!control || !control->isVisible())
            return;
        QWidget* top = control->window();
        const QPoint at = inWindow(control, local);
        if (top == &w()) {
            press(at, Qt::LeftButton);
            release(Qt::LeftButton);
            return;
        }
        if (!top->isActiveWindow()) {
            top->activateWindow();
            QCoreApplication::processEvents();
        }
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
    }

    void click(const QString& target)
    {
        shell::frmVipa1& win = w();
        if (target == u"OK")
            clickOn(win.cmdOK, win.cmdOK->rect().center());
        else if (target == u"Frame1")
            clickOn(win.Frame1, QPoint(4, win.Frame1->height() - 4));
        else if (target == u"lblEs")
            clickOn(win.lblEs, win.lblEs->rect().center());
        else if (target == u"cboNimi")
            clickOn(win.cboNimi, win.cboNimi->rect().center());
        else if (target == u"txtNimi")
            clickOn(win.txtNimi, win.txtNimi->rect().center());
        else if (target.startsWith(u"List1:")) {
            QListWidgetItem* item = win.List1->item(target.mid(6).toInt());
            if (item && win.List1->isVisible())
                clickOn(win.List1->viewport(), win.List1->visualItemRect(item).center());
        } else if (target == u"chooser:Arvo" && win.puzzleChooser())
            clickOn(win.puzzleChooser()->drawButton(), win.puzzleChooser()->drawButton()->rect().center());
        else if (target == u"chooser:Pelaa" && win.puzzleChooser())
            clickOn(win.puzzleChooser()->playButton(), win.puzzleChooser()->playButton()->rect().center());
        else if (target == u"editor:Pelaa" && win.ownPuzzles().editor())
            clickOn(win.ownPuzzles().editor()->playButton(), win.ownPuzzles().editor()->playButton()->rect().center());
        else if (target == u"codebox:Pelaa" && win.ownPuzzles().codeBox())
            clickOn(win.ownPuzzles().codeBox()->playButton(), win.ownPuzzles().codeBox()->playButton()->rect().center());
    }

    void size(const Step& s)
    {
        if (s.text == u"max")
            w().showMaximized();
        else if (s.text == u"normal")
            w().showNormal();
        else if (s.text == u"min") {
            w().showMinimized();
            QCoreApplication::processEvents();
            w().showNormal();
        } else if (s.a > 0 && s.b > 0)
            w().resize(s.a, s.b);
        QCoreApplication::processEvents();
    }

    // In the chooser, by its keys: the first row, `row` rows down, Enter.
    void pick(int row)
    {
        shell::PuzzleChooser* chooser = w().puzzleChooser();
        if (!chooser || !chooser->isVisible())
            return;
        chooser->activateWindow();
        QCoreApplication::processEvents();
        QWindow* win = chooser->windowHandle();
        QTest::keyClick(win, Qt::Key_Home);
        for (int k = 0; k < row; ++k)
            QTest::keyClick(win, Qt::Key_Down);
        QTest::keyClick(win, Qt::Key_Return);
    }

    // ---- Drawing the next step --------------------------------------------------------------------

    Step drawStep(std::mt19937& draw)
    {
        auto below = [&draw](int n) { return int(draw() % unsigned(n)); };
        auto oneOf = [&](std::initializer_list<const char*> list) {
            return QString::fromUtf8(*(list.begin() + below(int(list.size()))));
        };
        Step s;
        s.seed = draw() % 100000;
        shell::frmVipa1& win = w();
        QWidget* focus = QApplication::focusWidget();
        const bool nameFocus = !win.cboNimi->isHidden() && (focus == win.cboNimi || focus == win.cboNimi->lineEdit());
        const bool passwordFocus = !win.txtNimi->isHidden() && focus == win.txtNimi;
        const bool chooserUp = win.puzzleChooser() && win.puzzleChooser()->isVisible();
        const bool listFocus = !win.List1->isHidden() && focus == win.List1;
        const int r = below(100);

        if (nameFocus && r < 45) {
            if (r < 10)
                return s.op = Op::Key, s.text = oneOf({"Ctrl+A", "Backspace", "End", "Up"}), s;
            if (r < 30)
                return s.op = Op::Type, s.text = oneOf({"Anna", "Mikko", "Ää", "ab ", "Bertta", "Kalle Kallenpoika Pitkänen"}), s;
            return s.op = Op::Key, s.text = QStringLiteral("Return"), s;
        }
        if (passwordFocus && r < 45) {
            if (r < 30)
                return s.op = Op::Type, s.text = oneOf({"abc", "1234", "xy", "abcdefg", "salasana"}), s;
            return s.op = Op::Key, s.text = QStringLiteral("Return"), s;
        }
        if (chooserUp && r < 30) {
            if (r < 22)
                return s.op = Op::Pick, s.a = below(6), s;
            return s.op = Op::Click, s.text = oneOf({"chooser:Arvo", "chooser:Pelaa"}), s;
        }
        if (listFocus && r < 35)
            return s.op = Op::Key, s.text = oneOf({"Down", "Return", "Return", "Esc", "Up"}), s;
        if (!win.Tulos->isHidden() && r < 15)
            return s.op = Op::Click, s.text = QStringLiteral("OK"), s;
        // A command while a hinted drag or the won game's block glides: where
        // the settle and the commands meet.
        const shell::BoardFacts facts = win.gate().facts();
        if ((facts.has(shell::Fact::HintedDrag) || facts.has(shell::Fact::ExitGlide)) && r < 40)
            return drawCommand(draw, s);
        // Near the win the last drags come oftener, and Vihje for the last.
        if (!facts.deciding() && win.game.board.boardEnabled) {
            const int left = solver().distance(board::layoutOf(win.game.board));
            if (left == 1 && r < 30)
                return s.op = Op::Command, s.text = QStringLiteral("Vihje"), s.a = below(2), s;
            if (left > 0 && left <= 3 && r < 50)
                return s.op = Op::Way, s;
        }

        const int k = below(100);
        if (k < 18) {
            s.op = Op::Time;
            const int span = below(100);
            s.a = span < 40 ? 10 + below(300) : span < 75 ? 300 + below(2700) : span < 95 ? 3000 + below(13000)
                                                                            : 16000 + below(44000);
        } else if (k < 28) {
            s.op = Op::Drag;
            s.a = below(10);
            const int along = oneOfInt(draw, {25, 50, 50, 60, 80, 100, 110});
            switch (below(4)) {
            case 0: s.b = along; break;
            case 1: s.b = -along; break;
            case 2: s.c = along; break;
            default: s.c = -along; break;
            }
            if (below(4) == 0) {  // on round a corner, or back
                const int across = oneOfInt(draw, {-60, -50, 50, 60, 30});
                (s.b != 0 ? s.e : s.d) = across;
            }
        } else if (k < 43) {
            s.op = Op::Way;
        } else if (k < 46) {
            s.op = Op::Press;
            s.a = below(10);
            s.b = below(4) == 0 ? 2 : 1;
        } else if (k < 49) {
            s.op = Op::Move;
            s.a = below(121) - 60;
            s.b = below(121) - 60;
        } else if (k < 52) {
            s.op = Op::Release;
            s.a = below(4) == 0 ? 2 : 1;
        } else if (k < 66) {
            s.op = Op::Key;
            s.text = oneOf({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Tab", "Backtab", "Left", "Right",
                            "Up", "Down", "Space", "Return", "Enter", "Esc", "F1", "F10", "Backspace", "Del"});
        } else if (k < 82) {
            drawCommand(draw, s);
        } else if (k < 90) {
            s.op = Op::Click;
            s.text = oneOf({"OK", "OK", "Frame1", "lblEs", "cboNimi", "txtNimi", "List1:0", "List1:1",
                            "editor:Pelaa", "codebox:Pelaa"});
        } else if (k < 93) {
            s.op = Op::Type;
            s.text = oneOf({"Anna", "abc", "x"});
        } else if (k < 96) {
            s.op = Op::Size;
            const int kind = below(6);
            if (kind == 0)
                s.text = QStringLiteral("max");
            else if (kind == 1)
                s.text = QStringLiteral("normal");
            else if (kind == 2)
                s.text = QStringLiteral("min");
            else {
                s.a = 401 + below(700);
                s.b = 340 + below(500);
            }
        } else {
            s.op = Op::Focus;
            s.text = oneOf({"main", "main", "chooser", "editor", "codebox", "help"});
        }
        return s;
    }

    // Any command of the gate, by its menu item, its button or one of its keys.
    Step drawCommand(std::mt19937& draw, Step& s)
    {
        const std::vector<shell::GateCommand>& all = w().gate().commands();
        const shell::GateCommand& c = all[draw() % all.size()];
        s.op = Op::Command;
        s.text = commandName(c);
        if (auto* action = qobject_cast<QAction*>(c.trigger.data()))
            s.a = int(draw() % unsigned(action->shortcuts().size() + 1));
        return s;
    }

    static int oneOfInt(std::mt19937& draw, std::initializer_list<int> list)
    {
        return *(list.begin() + int(draw() % list.size()));
    }

    // ---- Looking at the window --------------------------------------------------------------------

    Snap snap()
    {
        Snap s;
        shell::frmVipa1& win = w();
        const board::Game& g = win.game;
        for (int i = 0; i < board::kPieces; ++i) {
            s.left[std::size_t(i)] = g.board.left[i];
            s.top[std::size_t(i)] = g.board.top[i];
        }
        s.position = board::layoutOf(g.board);
        s.history.assign(g.hist.entries.begin(), g.hist.entries.begin() + g.hist.moveCount + 1);
        s.pos = g.hist.historyPos;
        s.home = g.home();
        s.startTime = g.startTime;
        s.baseTime = g.baseTime;
        s.pauseTime = g.pauseTime;
        s.now = clock().seconds;
        if (s.startTime != 0.0f) {
            // As the game reads it: a continued game's start may lie up to two
            // seconds ahead; a start further ahead was before midnight.
            double e = double(s.now) - double(s.startTime);
            if (e < -2.0)
                e += 86400.0;
            s.gameTime = g.paused ? double(s.pauseTime) : e;
        }
        s.facts = win.gate().facts();
        using shell::Fact;
        s.demo = s.facts.has(Fact::Demo);
        s.exitGlide = s.facts.has(Fact::ExitGlide);
        s.pause = s.facts.has(Fact::Pause);
        s.panel = s.facts.has(Fact::Panel);
        s.box = s.facts.has(Fact::Box);
        s.hinted = s.facts.has(Fact::HintedDrag);
        s.mouseDrag = s.facts.has(Fact::MouseDrag);
        s.keyHold = s.facts.has(Fact::KeyHold);
        s.atRest = !s.mouseDrag && !s.keyHold && !s.hinted && !s.demo && !win.animator().running() && !g.dragging();
        s.moves = win.lblSkpl->text();
        s.seconds = win.lblAsek->text();
        s.panelMode = win.panelMode;
        s.panelText = win.Tulos->text();
        s.panelView = win.Tulos->isHidden() ? QString() : QString::number(s.panelMode) + u'|' + s.panelText;
        s.held = win.keyboard().held();
        s.focus = QApplication::focusWidget();
        s.playerName = win.playerName;
        s.nameShown = !win.cboNimi->isHidden();
        QLineEdit* edit = win.cboNimi->lineEdit();
        s.nameFocused = s.focus == win.cboNimi || s.focus == edit;
        s.nameText = edit->text();
        s.nameSelected = edit->selectedText();
        s.nameCursor = edit->cursorPosition();
        s.passwordShown = !win.txtNimi->isHidden();
        shell::LayoutEditorWindow* editor = win.ownPuzzles().editor();
        s.editorShown = editor && editor->isVisible() && editor->model().complete();
        if (s.editorShown)
            s.editorLayout = editor->model().layout();
        s.timer1 = win.Timer1->isActive();
        s.taukoShown = !win.cmdTauko->isHidden();
        s.windowHelped = win.hints().helped();
        s.onPuzzle = win.puzzle().onPuzzle();
        const double sc = scale();
        for (int i = 0; i < board::kPieces && s.blocksShown.isEmpty(); ++i) {
            const QRect expected = shell::scaledRect(
                QRect(g.board.left[i] + shell::kFrame, g.board.top[i] + shell::kFrame, board::widthUnits(i),
                      board::heightUnits(i)),
                sc);
            if (win.Pala[std::size_t(i)]->geometry() != expected)
                s.blocksShown = QStringLiteral("block %1 shown at %2,%3, the model has it at %4,%5")
                                    .arg(i)
                                    .arg(win.Pala[std::size_t(i)]->x())
                                    .arg(win.Pala[std::size_t(i)]->y())
                                    .arg(expected.x())
                                    .arg(expected.y());
        }
        for (int r = 0; r < board::kRows; ++r)
            for (int c = 0; c < board::kCols; ++c)
                s.grid[std::size_t(r * board::kCols + c)] = g.board.grid[r][c];
        return s;
    }

    // Why a recorded position cannot stand on the board; empty when it can.
    static QString positionProblem(const board::Layout& p, std::array<int, 20>* occupied = nullptr)
    {
        std::array<int, 20> at;
        at.fill(10);
        for (int i = 0; i < board::kPieces; ++i)
            for (int dy = 0; dy < board::heightCells(i); ++dy)
                for (int dx = 0; dx < board::widthCells(i); ++dx) {
                    const int c = p.col[std::size_t(i)] + dx;
                    const int r = p.row[std::size_t(i)] + dy;
                    if (c < 0 || c >= board::kCols || r < 0 || r >= board::kRows)
                        return QStringLiteral("block %1 off the board").arg(i);
                    int& cell = at[std::size_t(r * board::kCols + c)];
                    if (cell != 10)
                        return QStringLiteral("blocks %1 and %2 on one cell").arg(cell).arg(i);
                    cell = i;
                }
        if (occupied)
            *occupied = at;
        return {};
    }

    void fail(const char* rule, const QString& message)
    {
        // TOLVA_WALK_IGNORE=rule,rule: a rule known broken is looked past,
        // to see what else a walk finds.
        static const QStringList ignored = qEnvironmentVariable("TOLVA_WALK_IGNORE").split(u',', Qt::SkipEmptyParts);
        if (failure_ || ignored.contains(QString::fromLatin1(rule)))
            return;
        failure_.rule = QString::fromLatin1(rule);
        failure_.message = message;
        failure_.step = index_;
    }

    // An input the gate refused, or the rest of a press it used up: the
    // board, the history, the clock and the hold are as they were.
    void expectUnchanged(const Snap& a, const Snap& b, const char* what)
    {
        QString changed;
        if (a.left != b.left || a.top != b.top)
            changed = QStringLiteral("blocks moved");
        else if (a.history != b.history || a.pos != b.pos)
            changed = QStringLiteral("the history changed");
        else if (a.startTime != b.startTime)
            changed = QStringLiteral("the clock changed");
        else if (a.held != b.held)
            changed = QStringLiteral("a block was taken or put down");
        if (!changed.isEmpty())
            fail("refused", QStringLiteral("%1 changed the game: %2").arg(QString::fromUtf8(what), changed));
    }

    void observe(Cause cause, QTimer* timer = nullptr)
    {
        if (!w_)
            return;
        Snap now = snap();
        // A game put aside for the demonstration keeps its pause, and gets it
        // back with the game, a list perhaps opened over it.
        const bool aside = last_.demo || now.demo;
        now.pauseUp = now.pause || (last_.pauseUp && (now.panel || now.demo)
                                    && (aside || changeOf(last_, now) != Change::Replaced));
        check(last_, now, cause, timer);
        if (cause == Cause::Action || cause == Cause::BoxUp)
            stepSnaps_.push_back(now);
        last_ = std::move(now);
    }

    QString timerName(QTimer* t)
    {
        if (!t)
            return QStringLiteral("time");
        if (t == w().Timer1)
            return QStringLiteral("Timer1");
        if (t == w().Timer2)
            return QStringLiteral("Timer2");
        if (t == w().Timer3)
            return QStringLiteral("Timer3");
        if (t == w().animator().Timer4)
            return QStringLiteral("Timer4");
        return QStringLiteral("another timer");
    }

    // The step now taken, as its cause says it.
    QString causeText(Cause cause, QTimer* timer)
    {
        if (cause == Cause::Timer)
            return timerName(timer) + QStringLiteral(" fired");
        if (cause == Cause::Time)
            return QStringLiteral("time passing");
        return step_ ? toString(*step_) : QString();
    }

    // Whether the step now taken may change what the panel shows: OK, or a
    // command that draws on it, or one that puts a game on the board.
    bool panelMayChange(Cause cause, QTimer* timer, const Snap& a, const Snap& b)
    {
        if (cause == Cause::Time)
            return false;
        // The demonstration ended gives back a paused game with its pause up.
        if (a.demo && !b.demo && b.panelMode == 1 && !b.panelView.isEmpty())
            return true;
        // The start delay is the intro's OK; the won game's result comes up.
        if (cause == Cause::Timer)
            return timer == w().Timer2 || (a.exitGlide && !b.exitGlide);
        // OK, or a command that draws on the panel or puts another game there.
        return okClicked_ || commandGiven_;
    }

    // ---- The rules that hold in any state ------------------------------------------------------

    void check(const Snap& a, const Snap& b, Cause cause, QTimer* timer)
    {
        const QString why = causeText(cause, timer);

        // The blocks on the screen are the model's board, none over another
        // and none off it; at rest each stands on its recorded cell.
        if (!b.blocksShown.isEmpty())
            fail("blocks", b.blocksShown + QStringLiteral(" (after %1)").arg(why));
        std::array<int, 20> occupied{};
        if (const QString problem = positionProblem(b.position, &occupied); !problem.isEmpty())
            fail("blocks", QStringLiteral("the recorded position has %1 (after %2)").arg(problem, why));
        else if (b.atRest) {
            for (int i = 0; i < board::kPieces; ++i)
                if (b.left[std::size_t(i)] != board::kCell * b.position.col[std::size_t(i)]
                    || b.top[std::size_t(i)] != board::kCell * b.position.row[std::size_t(i)])
                    fail("blocks", QStringLiteral("block %1 at rest off its recorded cell (after %2)").arg(i).arg(why));
            if (b.grid != occupied)
                fail("blocks", QStringLiteral("the grid is not the position shown (after %1)").arg(why));
        }

        // The moves counter is the history's shown position; during the
        // demonstration it shows the game put aside.
        if (!a.demo && b.demo) {
            // (A command's settle may have ended a hinted drag just before.)
            demo_.active = true;
            demo_.moves = b.moves;
            demo_.gameTime = a.gameTime;
            demo_.history = a.history;
            demo_.home = a.home;
            demo_.helped = helped_;
            demo_.peeked = peeked_;
        }
        if (b.demo) {
            if (demo_.active && b.moves != demo_.moves)
                fail("moves counter", QStringLiteral("the counter shows %1 during the demonstration, the game put "
                                                     "aside had %2 (after %3)").arg(b.moves, demo_.moves, why));
        } else if (b.moves != QString::number(b.pos)) {
            fail("moves counter", QStringLiteral("the counter shows %1, the history's position is %2 (after %3)")
                                      .arg(b.moves).arg(b.pos).arg(why));
        }

        // Help and the editor: what the game on the board has had.
        // The demonstration ended with no command that puts another game on
        // the board (a click on its frame, a press, the end of its cycle):
        // the game put aside is back.
        const bool sameGameBack = !b.demo && a.demo && demo_.active && !commandGiven_;
        const Change change = (a.demo || b.demo) ? Change::Same : changeOf(a, b);
        if (!a.exitGlide && b.exitGlide) {
            // The game is won: what its record may be.
            win_.pending.push_back({int(b.history.size()) - 1, b.home, helped_ || b.windowHelped, peeked_, b.onPuzzle});
            win_.player = b.playerName;
            win_.gliding = true;
        }
        if (sameGameBack) {
            helped_ = demo_.helped;
            peeked_ = demo_.peeked;
        } else if (!b.demo && a.demo) {
            helped_ = b.windowHelped;
            peeked_ = false;
        } else if (change == Change::Replaced) {
            helped_ = b.windowHelped;
            peeked_ = false;
        }
        if (!b.demo)
            demo_.active = false;
        if (b.hinted)
            helped_ = true;
        if (helped_ && !b.windowHelped && !b.demo)
            fail("records", QStringLiteral("the game lost its mark of help (after %1)").arg(why));
        if (b.editorShown && (!a.editorShown || a.editorLayout != b.editorLayout)) {
            // The editor shows a position of a game in progress other than its
            // start: its least drags and its way out are no longer the player's own.
            const std::vector<board::PositionCode>& history = b.demo ? demo_.history : b.history;
            const board::Layout home = b.demo ? demo_.home : b.home;
            const bool inGame = b.demo ? (demo_.active && (demo_.history.size() > 1 || demo_.gameTime > 0))
                                       : inProgress(b);
            if (inGame && b.editorLayout != home && shows(history, b.editorLayout))
                (b.demo ? demo_.peeked : peeked_) = true;
        }

        // The clock runs only while a game is in play and its pause is not
        // up, and the time never takes in a pause.
        const double slack = 0.03;
        if (cause == Cause::Time) {
            double dt = double(b.now) - double(a.now);
            if (dt < -43200)
                dt += 86400;
            const double expected = a.gameTime + (clockRuns(a) ? dt : 0.0);
            if (std::abs(b.gameTime - expected) > slack)
                fail("clock", QStringLiteral("the game's time went from %1 to %2 in %3 s (%4)")
                                  .arg(a.gameTime).arg(b.gameTime).arg(dt)
                                  .arg(clockRuns(a) ? "in play" : "not in play"));
        } else if (sameGameBack) {
            if (std::abs(b.gameTime - demo_.gameTime) > slack)
                fail("clock", QStringLiteral("the game came back from the demonstration at %1 s, it was put aside "
                                             "at %2 s (after %3)").arg(b.gameTime).arg(demo_.gameTime).arg(why));
        } else if (!a.demo && !b.demo && std::abs(b.gameTime - a.gameTime) > slack) {
            const bool fresh = b.startTime == 0.0f;
            // A saved game continued (the same one again too) starts its clock afresh.
            const bool continued = b.baseTime != a.baseTime || (commandGiven_ && b.startTime != a.startTime);
            const bool lifted = b.baseTime > 0.0f && std::abs(b.gameTime - b.baseTime) <= slack && a.gameTime < b.baseTime;
            if (!fresh && !continued && !lifted)
                fail("clock", QStringLiteral("the game's time jumped from %1 to %2 (after %3)")
                                  .arg(a.gameTime).arg(b.gameTime).arg(why));
        }
        if (cause == Cause::Timer && timer == w().Timer1 && clockRuns(b)
            && std::floor(b.gameTime) >= std::floor(b.baseTime)) {
            const QString shown = b.seconds;
            const QString low = QString::number(qint64(std::floor(b.gameTime - 0.01)));
            const QString high = QString::number(qint64(std::floor(b.gameTime + 0.01)));
            if (shown != low && shown != high)
                fail("clock", QStringLiteral("the counter shows %1 s, the game's time is %2 s").arg(shown).arg(b.gameTime));
        }

        // While the pause, the panel or a box is up no block moves and the
        // clock does not start.
        const bool upA = a.pause || a.panel || a.box;
        const bool upB = b.pause || b.panel || b.box;
        // (A command that puts another game there, continuing a saved one, may.)
        if (upA && upB && !a.demo && !b.demo && !a.exitGlide && !b.exitGlide && !commandGiven_) {
            const Change c = changeOf(a, b);
            QString moved;
            if (c == Change::Move || c == Change::Step)
                moved = c == Change::Move ? QStringLiteral("a move was made") : QStringLiteral("the history stepped");
            else if (c == Change::Same && (a.left != b.left || a.top != b.top))
                moved = QStringLiteral("blocks moved");
            else if (c == Change::Same && a.startTime == 0.0f && b.startTime != 0.0f)
                moved = QStringLiteral("the clock started");
            if (!moved.isEmpty())
                fail("still under the panel", QStringLiteral("%1 while %2 was up (after %3)")
                                                  .arg(moved, a.box ? "a box" : a.pause ? "the pause" : "the panel", why));
        }

        // The panel's content changes only through OK or a command that
        // draws on it; a won game's result is on it when its glide ends.
        if (a.panelView != b.panelView && !panelMayChange(cause, timer, a, b))
            fail("panel", QStringLiteral("the panel went from \"%1\" to \"%2\" (after %3)")
                              .arg(a.panelView.left(40), b.panelView.left(40), why));
        if (a.exitGlide && !b.exitGlide && win_.gliding) {
            win_.gliding = false;
            ++figures_.wins;
            // The result begins with the greeting of the winner.
            shell::MessagePanel heading;
            shell::drawWinHeading(heading, win_.player);
            if (b.panelView.isEmpty() || b.panelMode != 2 || !b.panelText.startsWith(heading.text()))
                fail("result", QStringLiteral("the glide out has ended and the panel shows \"%1\", not the "
                                              "result").arg(b.panelView.left(40)));
        }

        // The name the player typed is the name that logs in.
        // (Typed: the text changed by the player's own keys; once typed, the
        // player's keys and clicks in the box move its cursor too.)
        if (cause == Cause::Action && step_ && (a.nameFocused || keysIntoName_) && b.nameShown && isEdit(*step_, a)
            && (typed_.active || b.nameText != a.nameText)) {
            typed_.active = true;
            typed_.text = b.nameText;
            typed_.selected = b.nameSelected;
            typed_.cursor = b.nameCursor;
        } else if (typed_.active && b.nameShown) {
            if (playerChanged_)
                typed_.active = false;  // the prompt anew, its text selected
            else if (b.nameText != typed_.text)
                fail("name", QStringLiteral("the name typed, \"%1\", became \"%2\" (after %3)")
                                 .arg(typed_.text, b.nameText, why));
            else if (a.nameFocused && b.nameFocused && keepsFocus(cause)
                     && (b.nameSelected != typed_.selected || b.nameCursor != typed_.cursor))
                fail("name", QStringLiteral("the name typed, \"%1\", was selected as \"%2\" (after %3)")
                                 .arg(typed_.text, b.nameSelected, why));
            else if (!a.nameFocused || !b.nameFocused) {
                typed_.selected = b.nameSelected;
                typed_.cursor = b.nameCursor;
            }
        }
        if (a.nameShown && !b.nameShown && b.passwordShown) {
            if (typed_.active && step_ && step_->op == Op::Key
                && (step_->text == u"Return" || step_->text == u"Enter") && b.playerName != takenName(typed_.text))
                fail("name", QStringLiteral("\"%1\" was typed and \"%2\" logged in").arg(typed_.text, b.playerName));
            ++figures_.logins;
        }
        if (!b.nameShown)
            typed_.active = false;
    }

    // A cause that moves no focus: a timer, a resize, a command (a click or a
    // key elsewhere may take the focus away and give it back, text selected
    // as a box given the focus by Tab selects it).
    bool keepsFocus(Cause cause) const
    {
        if (cause == Cause::Timer || cause == Cause::Time)
            return true;
        return step_ && (step_->op == Op::Size || step_->op == Op::Command
                         || (step_->op == Op::Key && step_->text.startsWith(u"Ctrl+")));
    }

    // What the name box, with the keyboard's focus, takes as the player's
    // editing of its text: characters, the editing keys (the keys of the
    // commands it keeps as its own among them), a click into it.
    bool isEdit(const Step& s, const Snap& a)
    {
        if (s.op == Op::Type || (s.op == Op::Click && s.text == u"cboNimi"))
            return true;
        QString keys = s.op == Op::Key ? s.text : QString();
        if (s.op == Op::Command && s.a > 0)
            if (const shell::GateCommand* c = commandNamed(s.text))
                if (auto* action = qobject_cast<QAction*>(c->trigger.data()); action && !action->shortcuts().isEmpty())
                    keys = action->shortcuts()[std::min<qsizetype>(s.a - 1, action->shortcuts().size() - 1)]
                               .toString(QKeySequence::PortableText);
        static const QStringList kEdits = {"Backspace", "Del", "Left", "Right", "Home", "End", "Space",
                                           "Ctrl+A", "Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z", "Ctrl+E",
                                           "Ctrl+Shift+C", "Ctrl+L"};
        return (a.nameFocused || keysIntoName_) && (kEdits.contains(keys) || (keys.size() == 1 && keys.at(0).isLetterOrNumber()));
    }

    // The history holds the layout at some entry.
    static bool shows(const std::vector<board::PositionCode>& history, const board::Layout& p)
    {
        for (const board::PositionCode& code : history) {
            board::Board b;
            board::decode(code, b);
            if (board::layoutOf(b) == p)
                return true;
        }
        return false;
    }

    // ---- The data files --------------------------------------------------------------------------

    QByteArray readFile(const QString& name)
    {
        QFile f(dataFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Every player's wins of every puzzle, by player and layout.
    static std::map<std::pair<QString, records::LayoutKey>, records::PuzzleBest> puzzleWins(const QByteArray& json)
    {
        std::map<std::pair<QString, records::LayoutKey>, records::PuzzleBest> all;
        if (json.isEmpty())
            return all;
        const records::PuzzleResultsParse read = records::parsePuzzleResults(json);
        for (const auto& [player, bests] : read.results.players)
            for (const auto& [layout, best] : bests)
                all[{player, layout}] = best;
        return all;
    }

    // The records of a file of fixed-size records that are not in `before`.
    static std::vector<QByteArray> gained(const QByteArray& before, const QByteArray& after, int size)
    {
        std::multiset<QByteArray> old;
        for (qsizetype at = 0; at + size <= before.size(); at += size)
            old.insert(before.mid(at, size));
        std::vector<QByteArray> added;
        for (qsizetype at = 0; at + size <= after.size(); at += size) {
            const QByteArray r = after.mid(at, size);
            if (const auto found = old.find(r); found != old.end())
                old.erase(found);
            else
                added.push_back(r);
        }
        return added;
    }

    int leastDrags(const board::Layout& start) { return solver().distance(start); }

    // After each step: the records gained, the games saved, a game continued.
    void checkRecords(const Snap& before)
    {
        if (!w_)
            return;
        w().puzzle().finishRecords();
        const QByteArray tulos = readFile(QStringLiteral("Tulos.dat"));
        const auto puzzles = puzzleWins(readFile(QStringLiteral("Tehtavat.json")));
        const QByteArray vipa = readFile(QStringLiteral("Vipa1.dat"));

        // Tulos.dat and Tehtavat.json gain a record only at a win: of that
        // game's moves, no fewer than its start's least drags, never for a
        // helped game nor for one whose position the editor showed.
        auto takeWin = [this](bool puzzle, auto&& matches) -> std::optional<WinSeen> {
            for (auto it = win_.pending.begin(); it != win_.pending.end(); ++it)
                if (it->puzzle == puzzle && matches(*it)) {
                    WinSeen won = *it;
                    win_.pending.erase(it);
                    return won;
                }
            return std::nullopt;
        };
        auto judge = [this](const WinSeen& won, int moves, const char* file) {
            ++figures_.results;
            const int least = leastDrags(won.start);
            if (won.helped)
                fail("records", QStringLiteral("%1 gained a record of a game won with help").arg(file));
            else if (won.peeked)
                fail("records", QStringLiteral("%1 gained a record of a game whose position the editor showed").arg(file));
            else if (moves < least)
                fail("records", QStringLiteral("%1 gained a record of %2 moves, its start needs %3").arg(file).arg(moves).arg(least));
        };
        for (const QByteArray& r : gained(tulos_, tulos, records::ResultRecord::kSize)) {
            const int moves = records::verify(records::ResultRecord::fromBytes(r.constData())).moves;
            if (const std::optional<WinSeen> won = takeWin(false, [moves](const WinSeen& s) { return s.moves == moves; }))
                judge(*won, moves, "Tulos.dat");
            else
                fail("records", QStringLiteral("Tulos.dat gained a record of %1 moves with no such win").arg(moves));
        }
        for (const auto& [key, best] : puzzles) {
            const auto old = puzzleWins_.find(key);
            const int more = best.wins - (old == puzzleWins_.end() ? 0 : old->second.wins);
            for (int k = 0; k < more; ++k) {
                const records::LayoutKey layout = key.second;
                if (const std::optional<WinSeen> won = takeWin(true, [layout](const WinSeen& s) {
                        return board::classKey(s.start) == layout;
                    }))
                    judge(*won, best.moves, "Tehtavat.json");
                else
                    fail("records", QStringLiteral("Tehtavat.json gained a win with no such win"));
            }
        }
        // A win looked at once: a record not gained for it now is not gained later.
        win_.pending.clear();
        tulos_ = tulos;
        puzzleWins_ = puzzles;

        // A save writes the game on the board as it stood: its positions (up
        // to the record's 200) and its time, frozen at a pause.
        for (const QByteArray& r : gained(vipa_, vipa, records::SavedGame::kSize)) {
            ++figures_.saves;
            const records::SavedGame saved = records::SavedGame::fromBytes(r.constData());
            const QByteArray moves = records::storedMovesText(saved);
            bool found = false;
            QString seen;
            for (const Snap& c : stepSnaps_) {
                const std::size_t kept = std::min<std::size_t>(c.history.size(), 200);
                if (records::movesText(std::span(c.history.data(), kept)) != moves)
                    continue;
                const float expected = std::max(records::saveTimeOf(float(c.gameTime)), c.baseTime);
                seen = QStringLiteral("the game's time was %1 s").arg(expected);
                if (std::abs(expected - saved.savedTime) <= 0.11f)
                    found = true;
            }
            if (!found)
                fail("save", QStringLiteral("the save holds %1 positions at %2 s; %3")
                                 .arg(moves.size() / 6).arg(saved.savedTime)
                                 .arg(seen.isEmpty() ? QStringLiteral("no position of the game was that") : seen));
        }
        vipa_ = vipa;

        // A game continued comes back as it was saved, showing the saved whole
        // seconds, its clock going on from the saved time less two.
        const Snap& after = last_;
        if (!after.demo && !before.demo && after.baseTime > 0.0f
            && (after.baseTime != before.baseTime || (commandGiven_ && after.startTime != before.startTime))) {
            ++figures_.continued;
            bool found = false;
            for (qsizetype at = 0; at + records::SavedGame::kSize <= vipa.size(); at += records::SavedGame::kSize) {
                const records::SavedGame saved = records::SavedGame::fromBytes(vipa.constData() + at);
                if (records::storedMovesText(saved) != records::movesText(after.history)
                    || std::abs(saved.savedTime + 2.0f - after.baseTime) > 0.01f)
                    continue;
                found = true;
                const QString seconds = QString::number(std::floor(saved.savedTime), 'f', 0);
                if (after.seconds != seconds || std::abs(after.gameTime - (saved.savedTime - 2.0)) > 0.05
                    || !after.timer1 || !after.taukoShown || after.pos + 1 != int(after.history.size()))
                    fail("continue", QStringLiteral("a game saved at %1 s came back showing %2 s at %3 s")
                                         .arg(saved.savedTime).arg(after.seconds).arg(after.gameTime));
                break;
            }
            if (!found)
                fail("continue", QStringLiteral("a game was continued that no save holds"));
        }
    }

    // ---- What the walk keeps ------------------------------------------------------------------------

    struct WinSeen {
        int moves = 0;
        board::Layout start;
        bool helped = false;
        bool peeked = false;
        bool puzzle = false;
    };
    struct Wins {
        std::vector<WinSeen> pending;  // won since the files were last looked at
        QString player;                // who won
        bool gliding = false;
    };
    struct DemoAside {
        bool active = false;
        QString moves;
        double gameTime = 0;
        std::vector<board::PositionCode> history;
        board::Layout home;
        bool helped = false;
        bool peeked = false;
    };
    struct Typed {
        bool active = false;
        QString text;
        QString selected;
        int cursor = 0;
    };

    std::unique_ptr<TimerDriver> driver_;
    double vt_ = 0;  // the walk's time, ms
    Failure failure_;
    Figures figures_;
    int index_ = 0;
    const Step* step_ = nullptr;
    std::mt19937 stepRandom_;
    int boxesInStep_ = 0;
    bool keysIntoName_ = false;  // this step's keys went into the name box
    bool commandGiven_ = false;  // a command that draws on the panel or replaces the game
    bool anyCommand_ = false;    // any command of the gate
    bool okClicked_ = false;     // OK on the panel
    bool playerChanged_ = false; // Vaihda pelaajaa ran, however it was reached
    int boxDepth_ = 0;
    QTimer* firing_ = nullptr;
    Snap last_;
    std::vector<Snap> stepSnaps_;
    std::optional<Snap> swallowed_;
    QPoint pointer_;
    bool helped_ = false;
    bool peeked_ = false;
    DemoAside demo_;
    Wins win_;
    Typed typed_;
    QByteArray tulos_;
    QByteArray vipa_;
    std::map<std::pair<QString, records::LayoutKey>, records::PuzzleBest> puzzleWins_;
};

}  // namespace walk
