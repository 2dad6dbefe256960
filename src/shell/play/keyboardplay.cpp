#include "shell/play/keyboardplay.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "board/game.h"
#include "shell/play/instructionnote.h"
#include "shell/play/moveplayer.h"
#include "shell/keycodes.h"
#include "shell/look/widgets.h"

namespace shell {

namespace {

using keys::kDigit0;

// What the instruction label tells a keyboard player, in two lines narrow
// enough for the label's place.
const char* const kKeysNote = QT_TRANSLATE_NOOP("shell::KeyboardPlay", "Välilyönti: tartu, irrota\nNuolet: siirrä\nEsc: pala takaisin");

bool keyIs(int keyCode, BoardKeyUse use)
{
    return boardKeyUse(keyCode) == use;
}

bool isDigit(int keyCode)
{
    return keyIs(keyCode, BoardKeyUse::Choose);
}

// The block with the digit's number on its face; 0 is the big block, 10.
int blockOfDigit(int keyCode)
{
    return keyCode == kDigit0 ? board::kPieces - 1 : keyCode - kDigit0 - 1;
}

board::DragDirection directionOf(int keyCode)
{
    if (!keyIs(keyCode, BoardKeyUse::Move))
        return board::DirNone;
    switch (keyCode) {
    case board::KeyLeft: return board::DirLeft;
    case board::KeyUp: return board::DirUp;
    case board::KeyRight: return board::DirRight;
    case board::KeyDown: return board::DirDown;
    default: return board::DirNone;
    }
}

}  // namespace

std::optional<BoardKeyUse> boardKeyUse(int keyCode)
{
    if (keyCode == 0)
        return std::nullopt;  // a key with no code of its own (Tab among them)
    for (const BoardKey& row : kBoardKeys)
        if (row.key.keyboardModifiers() == Qt::NoModifier && windowsKeyCode(row.key.key()) == keyCode)
            return row.use;
    return std::nullopt;
}

KeyboardPlay::KeyboardPlay(board::Game& game, MovePlayer& moves, BoardGate& gate, InstructionNote& note,
                           KeyboardHost& host, const std::array<BlockWidget*, board::kPieces>& blocks, QWidget* window,
                           QWidget* panel, QWidget* ok, QObject* parent)
    : QObject(parent), game_(game), moves_(moves), gate_(gate), note_(note), host_(host), blocks_(blocks),
      window_(window), panel_(panel), ok_(ok)
{
    // Tab is taken by whichever control has the focus, and a mouse press
    // anywhere puts a held block back: it watches the whole program.
    qApp->installEventFilter(this);
}

KeyboardPlay::~KeyboardPlay()
{
    qApp->removeEventFilter(this);
}

QString KeyboardPlay::keysNote()
{
    return tr(kKeysNote);
}

bool KeyboardPlay::keyDown(int piece, int keyCode, bool repeat)
{
    if (isDigit(keyCode))
        return choose(keyCode);
    const board::DragDirection direction = directionOf(keyCode);
    const bool holdKey = keyIs(keyCode, BoardKeyUse::Hold);
    if (held_ < 0) {
        // The arrows step through the game's moves as ever, and show the
        // frame: the keyboard is in use.
        if (direction != board::DirNone)
            keyboardUsed();
        return holdKey && !repeat && takeHold(piece);
    }
    if (direction != board::DirNone)
        moves_.moveOneCell(direction);  // a key the drag cannot follow does nothing
    else if (holdKey && !repeat)
        putDown();
    else if (keyIs(keyCode, BoardKeyUse::PutBack))
        drop();
    else if (keyIs(keyCode, BoardKeyUse::Help))
        return false;
    return true;
}

bool KeyboardPlay::keyUp()
{
    // Nothing rebuilds the board in the middle of a drag.
    return held_ >= 0;
}

bool KeyboardPlay::choose(int keyCode)
{
    BlockWidget* block = blocks_[blockOfDigit(keyCode)];
    if (gate_.ask(BoardInput::Choose) != Verdict::Take || !block->isEnabled())
        return false;
    keyboardUsed();
    block->setFocus(Qt::ShortcutFocusReason);  // another block held is put back
    offerNote();
    return true;
}

bool KeyboardPlay::takeHold(int piece)
{
    // The first grab of a game hides the label; the keys' note stays up
    // while the player learns them.
    const bool noteUp = note_.shows(InstructionNote::Owner::Keys);
    const Verdict verdict = moves_.takeHold(piece, BoardInput::Take);
    if (verdict == Verdict::Refuse)
        return false;
    keyboardUsed();
    if (verdict == Verdict::Take) {
        // The player's own grab: the drags left the hints told go.
        note_.hide(InstructionNote::Owner::Hints);
        held_ = piece;
        if (noteUp)
            note_.show(InstructionNote::Owner::Keys, keysNote());
        showFrames();
        host_.blocksMoved();
    }
    return true;  // the press it is, even when it only stopped the demonstration
}

void KeyboardPlay::putDown()
{
    forget();
    moves_.putDown();
    note_.hide(InstructionNote::Owner::Keys);
}

void KeyboardPlay::drop()
{
    if (held_ < 0)
        return;
    forget();
    moves_.cancel();
    note_.hide(InstructionNote::Owner::Keys);
}

void KeyboardPlay::forget()
{
    held_ = -1;
    showFrames();
}

void KeyboardPlay::blocksPlaced()
{
    if (held_ >= 0 && !game_.dragging())
        forget();
}

void KeyboardPlay::focusBlockAgain()
{
    // Otherwise the focus would pass on to a button, UUSI perhaps, where the
    // space bar meant for the board would wipe the game.
    const bool inGame = game_.startTime != 0.0f || game_.hist.moveCount > 0;
    if (inGame && focusedLast_ >= 0 && blocks_[focusedLast_]->isEnabled())
        blocks_[focusedLast_]->setFocus();
}

void KeyboardPlay::keyboardUsed()
{
    keyboardUsed_ = true;
    showFrames();
}

void KeyboardPlay::offerNote()
{
    if (noteOffered_ || host_.loginWaits() || note_.shows(InstructionNote::Owner::Hints))
        return;
    noteOffered_ = true;
    note_.show(InstructionNote::Owner::Keys, keysNote());
}

void KeyboardPlay::showFrames()
{
    for (int i = 0; i < board::kPieces; ++i) {
        BlockWidget::Frame frame = BlockWidget::Frame::None;
        if (i == held_)
            frame = BlockWidget::Frame::Held;
        else if (keyboardUsed_ && blocks_[i]->hasFocus())
            frame = BlockWidget::Frame::Focus;
        blocks_[i]->setFrame(frame);
    }
}

bool KeyboardPlay::inWindow(const QObject* watched) const
{
    return watched->isWidgetType() && static_cast<const QWidget*>(watched)->window() == window_;
}

int KeyboardPlay::blockOf(const QObject* watched) const
{
    for (int i = 0; i < board::kPieces; ++i)
        if (watched == blocks_[i])
            return i;
    return -1;
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press anywhere puts a block held by keys back; on a block, the
        // player has gone back to the mouse and the frame goes.
        drop();
        if (keyboardUsed_ && blockOf(watched) >= 0) {
            keyboardUsed_ = false;
            note_.hide(InstructionNote::Owner::Keys);
            showFrames();
        }
        break;
    case QEvent::FocusIn:
        if (const int block = blockOf(watched); block >= 0) {
            focusedLast_ = block;
            showFrames();
        }
        break;
    case QEvent::FocusOut:
        if (const int block = blockOf(watched); block >= 0) {
            if (block == held_)
                drop();  // another block, a box, another window
            showFrames();
        }
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && inWindow(watched)) {
            // The focus walks on as ever; only a Tab the board would take
            // now shows the frames and tells the keys.
            if (gate_.ask(BoardInput::Choose) == Verdict::Take) {
                keyboardUsed();
                offerNote();
            }
        } else if (watched == window_) {
            // Keys that no control of the window took: the digits choose a
            // block, and F1 opens the help wherever the focus is.
            const int keyCode = windowsKeyCode(key->key());
            if (keyIs(keyCode, BoardKeyUse::Help)) {
                host_.helpWanted();
                return true;
            }
            if (isDigit(keyCode) && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
                return choose(keyCode);
        }
        break;
    }
    case QEvent::Show:
        // The panel over a board played by keys: its OK takes the keys.
        if (watched == panel_ && keyboardUsed_ && !panel_->isAncestorOf(QApplication::focusWidget()))
            ok_->setFocus();
        break;
    default:
        break;
    }
    return false;
}

}  // namespace shell
