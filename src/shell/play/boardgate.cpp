#include "shell/play/boardgate.h"

#include <QAbstractButton>
#include <QAction>
#include <utility>

namespace shell {

namespace {

constexpr Verdict T = Verdict::Take;
constexpr Verdict S = Verdict::Swallow;
constexpr Verdict R = Verdict::Refuse;

// One row a fact, in the order of precedence; one column an input:
//                                    Press Step Take Choose Hint Solve
constexpr std::array<std::array<Verdict, kBoardInputs>, kFacts> kRules = {{
    /* MouseDrag: another button, or a key: the drag has the board */
    {R, R, R, R, R, R},
    /* KeyHold: a press, or another block chosen, puts the held block back
       and goes on; the arrows and the space bar are the hold's own */
    {T, R, R, T, R, R},
    /* HintedDrag: a press is used up until its release */
    {S, R, R, R, R, R},
    /* Demo: a grab stops it and is used up */
    {S, R, S, R, R, R},
    /* ExitGlide: the game is over */
    {R, R, R, R, R, R},
    /* Pause */
    {R, R, R, R, R, R},
    /* Panel */
    {R, R, R, R, R, R},
    /* Box */
    {R, R, R, R, R, R},
    /* DemoPending: the board is the player's, once no panel or box lies
       over it; a grab cancels the start */
    {T, T, T, T, T, T},
    /* SavedList: playing on by the mouse or the arrows puts the list away;
       the keys meant for the board go to the list */
    {T, T, R, R, R, R},
}};

// The inputs that grab a block, as a press does.
bool grabs(BoardInput input)
{
    return input == BoardInput::Press || input == BoardInput::Take || input == BoardInput::Hint
           || input == BoardInput::Solve;
}

}  // namespace

BoardFacts& BoardFacts::set(Fact fact, bool holds)
{
    if (holds)
        bits_ |= bit(fact);
    else
        bits_ &= ~bit(fact);
    return *this;
}

const Fact* BoardFacts::deciding() const
{
    static constexpr std::array<Fact, kFacts> kOrder = {
        Fact::MouseDrag, Fact::KeyHold, Fact::HintedDrag, Fact::Demo,        Fact::ExitGlide,
        Fact::Pause,     Fact::Panel,   Fact::Box,        Fact::DemoPending, Fact::SavedList};
    for (const Fact& fact : kOrder)
        if (has(fact))
            return &fact;
    return nullptr;
}

BoardGate::BoardGate(GateHost& host, QObject* parent) : QObject(parent), host_(host) {}

Verdict BoardGate::rule(const BoardFacts& facts, BoardInput input)
{
    const Fact* decides = facts.deciding();
    if (!decides)
        return Verdict::Take;
    return kRules[std::size_t(*decides)][std::size_t(input)];
}

BoardFacts BoardGate::facts()
{
    BoardFacts facts = host_.boardFacts();
    if (pressSwallowed_)
        facts.set(Fact::MouseDrag);
    return facts;
}

Verdict BoardGate::answer(BoardInput input)
{
    return rule(facts(), input);
}

Verdict BoardGate::ask(BoardInput input)
{
    const BoardFacts facts = this->facts();
    const Verdict verdict = rule(facts, input);
    if (!grabs(input))
        return verdict;
    const Fact* decides = facts.deciding();
    if (verdict == Verdict::Swallow && decides && *decides == Fact::Demo)
        host_.grabMeetsDemo(true);
    else if (verdict == Verdict::Take && facts.has(Fact::DemoPending))
        host_.grabMeetsDemo(false);
    if (verdict == Verdict::Swallow && input == BoardInput::Press)
        pressSwallowed_ = true;
    return verdict;
}

void BoardGate::settle()
{
    host_.endDragUnderWay();
    host_.settleHints();
}

bool BoardGate::run(CommandKind kind, const std::function<void()>& body)
{
    settle();
    // The settle may itself have won the game: its result comes first.
    if (kind == CommandKind::Replacing && host_.boardFacts().has(Fact::ExitGlide))
        return false;
    // The pause hides the board, its clock stopped: nothing shows the game meanwhile.
    if (kind == CommandKind::Viewing && host_.boardFacts().has(Fact::Pause))
        return false;
    body();
    emit ran(kind);
    return true;
}

void BoardGate::connect(QAction* action, CommandKind kind, std::function<void()> body)
{
    QObject::connect(action, &QAction::triggered, this, [this, kind, body = std::move(body)] { run(kind, body); });
    commands_.push_back({action, kind});
}

void BoardGate::connect(QAbstractButton* button, CommandKind kind, std::function<void()> body)
{
    QObject::connect(button, &QAbstractButton::clicked, this, [this, kind, body = std::move(body)] { run(kind, body); });
    commands_.push_back({button, kind});
}

}  // namespace shell
