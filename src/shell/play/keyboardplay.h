#pragma once
// Playing without a mouse.  The digits 1-9 and 0 choose the block with that
// number on its face (0 is the big block 10), Tab and Shift+Tab walk the
// blocks in their numbers' order; the space bar or Enter takes hold of the
// chosen block, each arrow then moves it one cell, and the space bar or
// Enter puts it down again.  Esc puts the blocks back and counts nothing.
// The drag is the game's own, driven through the move player's steps, so a
// key moves the blocks exactly where a mouse drag of one cell would.
//
// The block with the keyboard's focus shows a frame once the keyboard has
// been used, not while the player uses only the mouse; a held block's frame
// is another.  The first time the player chooses a block by keys, the
// instruction label tells what the keys do.
//
// It owns the hold and the frames; the game and the move player are the
// window's, whether a key may act is the gate's, and the window is reached
// through KeyboardHost.

#include <QKeyCombination>
#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "board/board.h"
#include "shell/play/boardgate.h"

class QWidget;

namespace board {
class Game;
}

namespace shell {

class BlockWidget;
class InstructionNote;
class MovePlayer;

// What a key of the board does.
enum class BoardKeyUse {
    Choose,   // the block with the digit's number (0 is the big square, 10)
    Walk,     // the next or the previous block, then the buttons
    Hold,     // take hold of the chosen block, or put the held one down
    Move,     // the held block one cell; with none held, a step through the game
    PutBack,  // the held block back where it was taken, counting nothing
    Help,     // the help, wherever the focus is in the window
};

struct BoardKey {
    QKeyCombination key;
    BoardKeyUse use;
};

// The board's keys, read by the keyboard play to know a key (and by the
// test that finds each of them in the help and manual pages).  Enter on the
// keypad is Enter, and Tab goes on from the blocks to the buttons as Qt
// walks the focus.
inline constexpr BoardKey kBoardKeys[] = {
    {Qt::Key_1, BoardKeyUse::Choose},      {Qt::Key_2, BoardKeyUse::Choose},
    {Qt::Key_3, BoardKeyUse::Choose},      {Qt::Key_4, BoardKeyUse::Choose},
    {Qt::Key_5, BoardKeyUse::Choose},      {Qt::Key_6, BoardKeyUse::Choose},
    {Qt::Key_7, BoardKeyUse::Choose},      {Qt::Key_8, BoardKeyUse::Choose},
    {Qt::Key_9, BoardKeyUse::Choose},      {Qt::Key_0, BoardKeyUse::Choose},
    {Qt::Key_Tab, BoardKeyUse::Walk},      {QKeyCombination(Qt::ShiftModifier, Qt::Key_Tab), BoardKeyUse::Walk},
    {Qt::Key_Space, BoardKeyUse::Hold},    {Qt::Key_Return, BoardKeyUse::Hold},
    {Qt::Key_Left, BoardKeyUse::Move},     {Qt::Key_Right, BoardKeyUse::Move},
    {Qt::Key_Up, BoardKeyUse::Move},       {Qt::Key_Down, BoardKeyUse::Move},
    {Qt::Key_Escape, BoardKeyUse::PutBack}, {Qt::Key_F1, BoardKeyUse::Help},
};

// What the key of code `keyCode` (as the block handlers take it) does on
// the board, whatever modifier is held with it; none for a key not the board's.
std::optional<BoardKeyUse> boardKeyUse(int keyCode);

// What the keyboard play asks of the window around it.
class KeyboardHost {
public:
    virtual ~KeyboardHost() = default;
    // The help (F1).
    virtual void helpWanted() = 0;
    // The name box or the password box is up, with its prompt on the label.
    virtual bool loginWaits() = 0;
    // The blocks have changed: show them.
    virtual void blocksMoved() = 0;
};

class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    // `window` is the game's window: the digits and F1 reach it from
    // wherever the focus is in it; `panel` and `ok` are the message panel
    // and its OK, which takes the focus when the panel comes up over a
    // board played by keys.
    KeyboardPlay(board::Game& game, MovePlayer& moves, BoardGate& gate, InstructionNote& note, KeyboardHost& host,
                 const std::array<BlockWidget*, board::kPieces>& blocks, QWidget* window, QWidget* panel, QWidget* ok,
                 QObject* parent = nullptr);
    ~KeyboardPlay() override;

    // A key pressed on block `piece` (its code as the block handlers take
    // it; `repeat` for a held key's repeat).  True when the key was the
    // keyboard play's: the block's own handler then does nothing with it.
    bool keyDown(int piece, int keyCode, bool repeat);
    // A key released on a block: true while a block is held, when the
    // release does nothing else.
    bool keyUp();

    // Puts a block held by keys down where it was taken, counting nothing:
    // Esc, and whatever ends a drag under way (a box, a reset of the board,
    // the window losing activation, another block chosen, a mouse press).
    void drop();
    // The block held by keys; -1 for none.
    int held() const { return held_; }
    // The window has placed the blocks where the game has them: a drag
    // dropped in the game meanwhile is no longer held.
    void blocksPlaced();
    // After the panel during a game: the keys go to the block that had the
    // keyboard focus last, if any had.
    void focusBlockAgain();

    // What the instruction label tells a keyboard player.
    static QString keysNote();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The block with number key `keyCode` on its face gets the focus.
    bool choose(int keyCode);
    bool takeHold(int piece);
    void putDown();
    // The hold ends, its frame goes.
    void forget();
    void keyboardUsed();
    // The note of the keys, the first time the label is free for it: no
    // prompt of the login on it, nor the drags left the player asked for.
    void offerNote();
    void showFrames();
    int blockOf(const QObject* watched) const;
    bool inWindow(const QObject* watched) const;

    board::Game& game_;
    MovePlayer& moves_;
    BoardGate& gate_;
    InstructionNote& note_;
    KeyboardHost& host_;
    std::array<BlockWidget*, board::kPieces> blocks_;
    QWidget* window_;
    QWidget* panel_;
    QWidget* ok_;
    int held_ = -1;
    int focusedLast_ = -1;
    bool keyboardUsed_ = false;
    bool noteOffered_ = false;
};

}  // namespace shell
