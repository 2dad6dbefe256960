// Player login: the name box, the password box and changing player.
#include "shell/form/frmvipa1.h"

#include <QLineEdit>
#include <QTimer>
#include <QValidator>
#include <functional>

#include "records/codec.h"
#include "shell/keycodes.h"
#include "shell/panels/messagepanel.h"
#include "shell/puzzles/ownpuzzles.h"
#include "shell/puzzles/puzzlechooser.h"
#include "shell/look/widgets.h"

namespace shell {

namespace {

constexpr int kMaxName = 16;
constexpr int kMaxPassword = 6;
constexpr int kMinPassword = 3;

// A character key that types something the data files cannot hold.  Control
// keys (Backspace, Esc, Enter) are not text and pass.
bool unstorable(int keyAscii)
{
    return keyAscii >= 32 && !records::canStore(QChar(char16_t(keyAscii)));
}

// Text that reaches a box without key presses (pasting) keeps only what the
// data files can hold, cut to the box's length when it has one; `refused`
// hears of a character left out.  Typed keys have been through the key
// handlers already.
class StorableText : public QValidator {
public:
    StorableText(int maxLength, std::function<void()> refused, QObject* parent)
        : QValidator(parent), maxLength_(maxLength), refused_(std::move(refused))
    {
    }

    State validate(QString& input, int& pos) const override
    {
        QString kept;
        kept.reserve(input.size());
        int keptBeforeCursor = 0;
        for (int i = 0; i < input.size(); ++i) {
            if (!records::canStore(input[i]))
                continue;
            kept.append(input[i]);
            if (i < pos)
                ++keptBeforeCursor;
        }
        if (kept.size() < input.size())
            refused_();
        if (maxLength_ > 0 && kept.size() > maxLength_)
            kept.truncate(maxLength_);
        input = kept;
        pos = qMin(keptBeforeCursor, int(kept.size()));
        return Acceptable;
    }

private:
    int maxLength_;
    std::function<void()> refused_;
};

// Blanks at either end of a name are no part of it ("Anna " is Anna, whose
// saved games and results are stored without them); a longer name is cut to
// 16 characters.
QString takenName(const QString& typed)
{
    auto withoutBlanks = [](QString s) {
        qsizetype from = 0;
        qsizetype to = s.size();
        while (from < to && s[from] == u' ')
            ++from;
        while (to > from && s[to - 1] == u' ')
            --to;
        return s.mid(from, to - from);
    };
    return withoutBlanks(withoutBlanks(typed).left(kMaxName));
}

// A character the data files cannot hold was kept out of a box: the
// instruction label says so.
void tellRefused(InstructionNote& note)
{
    note.show(InstructionNote::Owner::Login, frmVipa1::tr("Merkki ei käy"));
}

}  // namespace

void frmVipa1::connectLogin()
{
    // Every key that produces a character goes to its handler before the
    // box sees it, and Ctrl+V stays "Vaihda pelaajaa" instead of a paste.
    // An editable combo box hands its keys to its edit field by a direct
    // call, past any filter there: its keys are taken at the combo box.
    new KeyPressHook(cboNimi, [this](int& k) { cboNimi_KeyPress(k); }, mnuVP);
    new KeyPressHook(txtNimi, [this](int& k) { txtNimi_KeyPress(k); }, mnuVP);
    InstructionNote& note = *rooms_.note;
    cboNimi->setValidator(new StorableText(0, [&note] { tellRefused(note); }, cboNimi));
    txtNimi->setValidator(new StorableText(kMaxPassword, [&note] { tellRefused(note); }, txtNimi));
    // The name typed is the name taken: no completing it to a longer known
    // name ("Ann" must not become "Anna").
    cboNimi->setCompleter(nullptr);
    connect(cboNimi, &QComboBox::activated, this, [this](int) { cboNimi_Click(); });
}

void frmVipa1::cboNimi_KeyPress(int& keyAscii)
{
    demoOutsideStop();
    if (keyAscii != keys::kEnter) {
        if (unstorable(keyAscii)) {
            keyAscii = 0;
            tellRefused(*rooms_.note);
        }
        return;
    }
    // Enter is the box's no more: it would also pick a list entry of the
    // same text.
    keyAscii = 0;
    const QString typed = cboNimi->currentText();
    const QString name = takenName(typed);
    if (name != typed)
        cboNimi->setEditText(name);
    playerName = name;
    cboNimi->taken();
    cboNimi->hide();
    ssna();
}

void frmVipa1::cboNimi_Click()
{
    const int chosen = cboNimi->currentIndex();
    if (chosen < 0)
        return;
    demoOutsideStop();
    playerName = takenName(cboNimi->itemText(chosen));
    cboNimi->taken();
    cboNimi->hide();
    ssna();
}

void frmVipa1::ssna()
{
    rooms_.note->show(InstructionNote::Owner::Login, tr("Salasana"));
    txtNimi->clear();
    txtNimi->show();
    txtNimi->setFocus();
}

void frmVipa1::txtNimi_KeyPress(int& keyAscii)
{
    demoOutsideStop();
    const QString typed = txtNimi->text();
    if (typed.size() >= kMaxPassword && keyAscii != keys::kEnter) {
        // Backspace too: six characters stand until Enter.
        rooms_.note->say(InstructionNote::Owner::Login, tr("max 6 merkkiä"));
        keyAscii = 0;
        return;
    }
    if (keyAscii != keys::kEnter) {
        if (unstorable(keyAscii)) {
            keyAscii = 0;
            tellRefused(*rooms_.note);
        }
        return;
    }
    keyAscii = 0;
    if (typed.size() < kMinPassword) {
        platform.dialogs.ok(tr("Vähintään 3 merkkiä !!"));
        return;
    }
    module.password = records::toCp1252(typed);
    txtNimi->clear();
    txtNimi->hide();
    rooms_.note->say(InstructionNote::Owner::Ready, tr("Voit aloittaa"));
    game.board.pieceEnabled.fill(true);
    placeBlocks();
    // A chooser opened before the login shows no one's bests: it goes, as
    // at a change of player, and comes back with this player's.
    if (rooms_.chooser)
        rooms_.chooser->hide();
    // A puzzle given on the command line waits for the player.
    if (rooms_.ownPuzzles)
        QTimer::singleShot(0, rooms_.ownPuzzles, &OwnPuzzles::loggedIn);
}

void frmVipa1::mnuVP_Click()
{
    demoOutsideStop();
    Frame1->hide();
    if (!mayReplaceGame())
        return;
    // The next player starts from the start layout with a clock of their
    // own, which their first grab starts.
    replaceGame({.start = game.home()});
    // The saved games listed, and the bests in the puzzle chooser, are the
    // previous player's.
    List1->hide();
    if (rooms_.chooser)
        rooms_.chooser->hide();

    // A password prompt left open would lie over the middle of the name
    // box; the next name brings it back, emptied.
    txtNimi->hide();
    rooms_.note->show(InstructionNote::Owner::Login, tr(" Syötä nimesi "));
    cboNimi->show();
    cboNimi->lineEdit()->selectAll();
    cboNimi->setFocus();
    Tulos->hide();
    panelMode = 0;
}

}  // namespace shell
