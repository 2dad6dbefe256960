// Saved games: saving the moves, the list of the player's saved games,
// continuing one, and the save question when the window closes.
#include "shell/form/frmvipa1.h"

#include <QKeyEvent>
#include <QLabel>
#include <cmath>
#include <span>

#include "records/helpmarks.h"
#include "records/scoring.h"
#include "shell/keycodes.h"
#include "shell/look/widgets.h"

namespace shell {

namespace {

constexpr int kFewestMovesSaved = 6;
// An entry of the saved-games list keeps its record number (Qt::UserRole)
// and the record's date of saving, which tells that the record is still
// the game listed.
constexpr int kListedDate = Qt::UserRole + 1;

// The time a save writes: the time frozen at the pause while one is
// pending, else the game's time now.
float timeToSave(board::Game& game, float now)
{
    return game.paused ? game.pauseTime : game.elapsedAt(now);
}

// The keys of the saved-games list.  The arrows, Home and End move the
// selection, and Enter chooses the entry selected, as a click chooses the
// entry clicked; Esc puts the list away.
class SavedListKeys : public QObject {
public:
    SavedListKeys(QListWidget* list, frmVipa1* window) : QObject(list), list_(list), window_(window)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != list_ || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        int keyAscii = keyAsciiOf(key);
        if (keyAscii == keys::kEnter) {
            if (list_->currentItem())
                window_->gate().run(CommandKind::Replacing, [this] { window_->List1_Click(); });
            return true;
        }
        if (keyAscii != 0) {
            window_->List1_KeyPress(keyAscii);
            return keyAscii == 0 || list_->isHidden();
        }
        return false;
    }

private:
    QListWidget* list_;
    frmVipa1* window_;
};

// A marks file of helped games that does not read is told once a run: the
// window keeps a child object as the sign that it has been.
void tellMarksNoticeOnce(QObject* window, Dialogs& dialogs, const QString& notice)
{
    static const QString kTold = QStringLiteral("helpMarksNoticeTold");
    if (notice.isEmpty() || window->findChild<QObject*>(kTold, Qt::FindDirectChildrenOnly))
        return;
    (new QObject(window))->setObjectName(kTold);
    dialogs.ok(notice);
}

}  // namespace

void frmVipa1::connectSavedList()
{
    new SavedListKeys(List1, this);
    // By the mouse: a click on any entry, the current one too.  The press
    // before it makes the entry current, which chooses nothing yet.
    // Choosing replaces the game: a command.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        List1->setCurrentItem(item);
        gate().run(CommandKind::Replacing, [this] { List1_Click(); });
    });
}

void frmVipa1::mnuSave_Click()
{
    endDemoOverGame();
    if (game.startTime == 0.0f) {
        platform.dialogs.ok(tr("Ei tallennettavaa!"));
        return;
    }
    if (game.hist.moveCount < kFewestMovesSaved) {
        platform.dialogs.ok(tr("Liian vähän siirtoja!"));
        return;
    }
    if (playerName.isEmpty()) {
        platform.dialogs.ok(tr("Nimi puuttuu!"));
        return;
    }
    if (module.password.isEmpty()) {
        platform.dialogs.ok(tr("Salasana puuttuu!"));
        return;
    }
    module.saveTime = records::saveTimeOf(timeToSave(game, now()));
    if (Tall()) {
        game.savedFlag = 1;
        // Told on the instruction label, which the next grab hides.
        rooms_.note->show(InstructionNote::Owner::Saved, tr("Peli tallennettu"));
    }
}

bool frmVipa1::Tall()
{
    const std::span<const board::PositionCode> entries(game.hist.entries.data(),
                                                       std::size_t(game.hist.moveCount) + 1);
    const records::TallResult written = records::Tall(platform.dataDir, playerName, module, game.baseTime,
                                                      entries, platform.clock.now(), hints().helped());
    tellMarksNoticeOnce(this, platform.dialogs, written.notice);
    // A list of saved games left open would now open other games than it
    // names (a save may move the player's games one slot along): it shows
    // the file as it is now.
    if (!List1->isHidden()) {
        fillSavedList();
        if (List1->count() == 0)
            List1->hide();
    }
    if (!written.error.isEmpty()) {
        platform.dialogs.ok(written.error);
        return false;
    }
    if (!written.cut.isEmpty())
        platform.dialogs.ok(written.cut);
    return true;
}

bool frmVipa1::movesToKeep() const
{
    // A won game gliding out through the gate is over and its result is
    // recorded; there is nothing to save (pauseTime holds its points now).
    return game.savedFlag != 1 && game.hist.moveCount >= kFewestMovesSaved && game.board.boardEnabled;
}

bool frmVipa1::mayReplaceGame()
{
    // The question is about the game as it stays: the command that asks
    // has settled the board first (a hinted drag under way may be the one
    // that wins).
    endDemoOverGame();
    if (!movesToKeep())
        return true;
    module.saveTime = records::saveTimeOf(timeToSave(game, now()));
    switch (platform.dialogs.yesNoCancel(tr("Tallennatko siirrot?"))) {
    case Answer::Yes:
        // Nothing the player plays moves while the box is up, but the
        // game's own timers run: a game they have ended since (won, its
        // board reset) is no game to save.
        if (!movesToKeep())
            return true;
        // A save that failed has been told; the game stays so that it is
        // not lost.
        if (!Tall())
            return false;
        game.savedFlag = 1;
        return true;
    case Answer::No:
        return true;
    default:
        return false;
    }
}

bool frmVipa1::Form_Unload()
{
    // A result that could not be recorded is told before the window goes.
    showWinNotice();
    if (!mayReplaceGame())
        return false;
    // A win still kept for later has its last try, and one lost is told.
    wins().closing();
    return true;
}

QString frmVipa1::fillSavedList()
{
    List1->clear();
    const records::SavedGameList list = records::listSavedGames(platform.dataDir, playerName);
    for (const records::SavedGameEntry& entry : list.entries) {
        auto* item = new QListWidgetItem(entry.text, List1);
        item->setData(Qt::UserRole, qlonglong(entry.recordNumber));
        item->setData(kListedDate, entry.date);
    }
    return list.message;
}

void frmVipa1::mnuAvaa_Click()
{
    // Asked before the list is filled: a save now cannot move the games
    // under the list.
    if (!mayReplaceGame())
        return;
    const QString message = fillSavedList();
    if (!message.isEmpty())
        platform.dialogs.ok(message);
    if (List1->count() > 0) {
        movesUnderList_ = recordedMoves();
        // The first entry selected, where the keys start from.
        List1->setCurrentRow(0);
        List1->show();
        List1->setFocus();
    } else {
        List1->hide();  // a list left open from before has nothing left to offer
    }
}

void frmVipa1::List1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    records::SavedGameEntry listed;
    listed.recordNumber = item->data(Qt::UserRole).toLongLong();
    listed.date = item->data(kListedDate).toDouble();
    List1->hide();
    const records::SavedGameRead read = records::readListedGame(platform.dataDir, listed, playerName);
    if (!read.error.isEmpty()) {
        platform.dialogs.ok(read.error);
        // Another copy saved since the list was filled: it shows the file
        // as it is now, to choose from again.
        if (read.listChanged && fillSavedList().isEmpty() && List1->count() > 0) {
            List1->setCurrentRow(0);
            List1->show();
            List1->setFocus();
        }
        return;
    }
    // Moves made since the list opened (a drag under way then has ended
    // since) were not asked about: they are now.  The chosen game has been
    // read already, so a save that moves the player's games along, or
    // writes over the oldest, does not change what is continued.
    if (recordedMoves() != movesUnderList_ && !mayReplaceGame())
        return;
    savedRecord = read.record;
    jatko();
}

void frmVipa1::List1_KeyPress(int& keyAscii)
{
    if (keyAscii == keys::kEsc)
        List1->hide();
}

void frmVipa1::jatko()
{
    const records::Continuation c = records::jatko(savedRecord, playerName, module);
    if (c.status == records::Continuation::Status::WrongPassword) {
        platform.dialogs.ok(c.message, true);
        ssna();
        return;
    }
    if (!c.ok()) {
        // A damaged record: the game on the board stays as it was.
        platform.dialogs.ok(c.message);
        return;
    }
    // A game saved after help was used stays helped.
    const records::HelpedSave mark = records::helpedSave(platform.dataDir, savedRecord);
    tellMarksNoticeOnce(this, platform.dialogs, mark.notice);
    // The continued game replaces the one on the board, and the
    // demonstration, which moves blocks, with it.  A pause of the replaced
    // game is no pause of this one.
    demoOutsideStop();
    // The first position tells the puzzle that was saved.
    replaceGame({.start = puzzle().continued(c.entries.front()),
                 .history = c.entries,
                 .startTime = now() - c.savedTime + 2.0f,
                 .baseTime = c.baseTime,
                 .clockShown = true,
                 .taukoShown = true,
                 .uusiShown = true,
                 .moves = QString::number(c.moveCount),
                 .seconds = QString::number(std::floor(c.savedTime), 'f', 0),
                 .helped = mark.helped});
    // The pause's panel was the replaced game's: the continued game, its
    // clock running, comes up on the board, as a puzzle played does.
    if (!Tulos->isHidden() && panelMode == 1) {
        Tulos->hide();
        panelMode = 0;
    }
    Pala[0]->setFocus();
}

}  // namespace shell
