#pragma once
// Names for assistive technology (Qt's accessibility, AT-SPI on Linux).
// Every control a player reads or operates has a name a screen reader can
// say: the counters' names carry their values ("Siirrot: 12"), the message
// panel's is its text, and every block says its number, its kind, where it
// stands and whether it is held by keys.  A block that moves describes its
// new place, and the change reaches assistive technology.
//
// It owns the names and the blocks' descriptions; the blocks stand where
// the board says, and the window tells when it has placed them.

#include <QAccessible>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "board/board.h"

class QLabel;
class QWidget;

namespace shell {

class BlockWidget;

class AccessibleNames : public QObject {
    Q_OBJECT
public:
    // The controls named here.
    struct Controls {
        std::array<BlockWidget*, board::kPieces> blocks{};
        QWidget* board = nullptr;
        QLabel* moves = nullptr;    // the move counter
        QLabel* seconds = nullptr;  // the seconds counter
        QLabel* movesCaption = nullptr;    // "SIIRROT", read in the counter's name
        QLabel* secondsCaption = nullptr;  // "AIKA"
        QWidget* nameBox = nullptr;
        QWidget* passwordBox = nullptr;
        QWidget* newGame = nullptr;
        QWidget* pause = nullptr;
        QWidget* savedGames = nullptr;
    };

    // Qt asks for the interfaces of the game's own controls here (a role, a
    // held state, a counter's value in its name).  Before any control is made.
    static void installInterfaces();

    AccessibleNames(const board::Board& board, const Controls& controls, QObject* parent = nullptr);

    // The window has placed the blocks: a block that stands on another cell
    // now, or was taken or put down, is described anew.
    void blocksPlaced();

    // What the blocks tell assistive technology: a description or a held
    // state changed.  Qt passes it on only while a screen reader listens;
    // this hears it always.
    using Listener = std::function<void(QObject* object, QAccessible::Event change)>;
    void listen(Listener listener) { listener_ = std::move(listener); }

    // Block `piece`'s name, and its description with its top-left corner on
    // column `col` and row `row` (from 0).
    static QString name(int piece);
    static QString description(int piece, int col, int row, bool held);
    // Its kind alone ("iso neliö"), where it stands on no cell.
    static QString kindName(int piece);

private:
    // What a block's description was made from: its cell and its hold.
    struct Shown {
        int col = -1;
        int row = -1;
        bool held = false;
        bool operator==(const Shown&) const = default;
    };

    const board::Board& board_;
    Controls controls_;
    std::array<Shown, board::kPieces> shown_{};
    Listener listener_;
};

}  // namespace shell
