/*
 * Keeps the own-puzzle commands and opens the editor window and the code box, each made on first
 * use and held by QPointer. The editor, the code box and `playCode` all end in `playLayout`, which
 * goes through the window's play hook and judges success by the game's title changing during that
 * call. Each of the two windows hides itself only on success. A code given before login waits in
 * `codeAfterLogin_` until `loggedIn`.
 */
#include "shell/puzzles/ownpuzzles.h"

#include <utility>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include "board/puzzlecode.h"
#include "shell/puzzles/layouteditorwindow.h"
#include "shell/puzzles/puzzlecodebox.h"

namespace shell {

namespace {

// Lets a text box keep the keys of the given commands: their shortcuts do
// not fire there, the box edits its text (Ctrl+E to the end of the line).
class TextBoxKeys : public QObject {
public:
    // Parented to the box, so the filter is deleted along with it.
    TextBoxKeys(QObject* box, std::initializer_list<const QAction*> actions) : QObject(box), actions_(actions)
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Accepting ShortcutOverride makes Qt deliver the key to the box as an ordinary key press
        // instead of firing the matching action.
        if (event->type() == QEvent::ShortcutOverride) {
            // Only a single-key shortcut can match a sequence built from one key combination.
            const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
            for (const QAction* a : actions_) {
                if (pressed == a->shortcut()) {
                    event->accept();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<const QAction*> actions_;
};

}  // namespace

OwnPuzzles::OwnPuzzles(PuzzleGame& puzzle, const QImage& frame, const std::array<QImage, board::kPieces>& faces,
                       OwnPuzzlesHooks hooks, QWidget* window)
    : QObject(window), puzzle_(puzzle), frame_(frame), faces_(faces), hooks_(std::move(hooks)), window_(window)
{
    editorAction_ = new QAction(tr("Oma tehtävä…"), this);
    editorAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    copyAction_ = new QAction(tr("Kopioi tehtävän koodi"), this);
    copyAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Not Ctrl+Shift+V: on X11 it can reach Ctrl+V, Vaihda pelaajaa.
    codeAction_ = new QAction(tr("Pelaa koodista…"), this);
    codeAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
}

OwnPuzzles::~OwnPuzzles() = default;

LayoutEditorWindow* OwnPuzzles::editor() const
{
    return editor_;
}

PuzzleCodeBox* OwnPuzzles::codeBox() const
{
    return codeBox_;
}

void OwnPuzzles::openEditor()
{
    // Made once; later calls reuse the same window.
    if (!editor_) {
        editor_ = new LayoutEditorWindow(puzzle_, frame_, faces_, window_);
        connect(editor_, &LayoutEditorWindow::chosen, this, [this](const board::Layout& layout) {
            // A cancelled question about unsaved moves leaves the editor open with its layout.
            if (playLayout(layout))
                editor_->hide();
        });
    }
    // An open editor is only brought forward; what is set up in it is not reset to the board's
    // layout.
    if (editor_->isVisible()) {
        editor_->raise();
        editor_->activateWindow();
        return;
    }
    editor_->showFor(hooks_.boardLayout());
}

void OwnPuzzles::copyCode()
{
    // The code is of the puzzle's start, not of the current position.
    const QString code = QString::fromStdString(board::puzzleCode(puzzle_.start()));
    QGuiApplication::clipboard()->setText(code);
    hooks_.tell(tr("Tehtävän koodi %1 on kopioitu leikepöydälle.").arg(code));
}

void OwnPuzzles::openCodeBox()
{
    if (!codeBox_) {
        codeBox_ = new PuzzleCodeBox(puzzle_, LayoutPictures(frame_, faces_), window_);
        connect(codeBox_, &PuzzleCodeBox::chosen, this, [this](const board::Layout& layout) {
            if (playLayout(layout))
                codeBox_->hide();
        });
    }
    // The clipboard's text is passed as it stands, every time the box is opened.
    codeBox_->showFor(QGuiApplication::clipboard()->text());
}

void OwnPuzzles::loggedIn()
{
    // The code is cleared before it is played, so a later login never plays it again, even when it
    // failed.
    if (const QString code = std::exchange(codeAfterLogin_, QString()); !code.isEmpty())
        playCode(code);
}

bool OwnPuzzles::playCode(const QString& code)
{
    board::Layout layout;
    // An empty problem means the code was read into `layout`.
    const QString problem = PuzzleCodeBox::readCode(code, layout);
    if (!problem.isEmpty()) {
        hooks_.tell(tr("Tehtävää ei voi aloittaa koodista %1.").arg(code.trimmed()) + QLatin1Char('\n') + problem);
        return false;
    }
    return playLayout(layout);
}

bool OwnPuzzles::playLayout(const board::Layout& layout)
{
    // The puzzle changes only once the game may be replaced.
    bool played = false;
    // `played` is set only if the title changes inside the play hook; the connection must be
    // dropped before returning, since the lambda refers to this local.
    const QMetaObject::Connection watch =
        connect(&puzzle_, &PuzzleGame::titleChanged, this, [&played] { played = true; });
    hooks_.play({.kind = PuzzleChoice::Kind::Layout, .layout = layout});
    disconnect(watch);
    return played;
}

void OwnPuzzles::keepKeysInTextBoxes(std::initializer_list<QWidget*> boxes)
{
    // The filter goes on the box and on every widget inside it, since keys reach whichever inner
    // widget has the focus.
    for (QWidget* box : boxes) {
        new TextBoxKeys(box, {editorAction_, copyAction_, codeAction_});
        for (QWidget* inner : box->findChildren<QWidget*>())
            new TextBoxKeys(inner, {editorAction_, copyAction_, codeAction_});
    }
}

}  // namespace shell
