/*
 * Gives the game's controls names and descriptions for assistive technology, and installs a
 * factory that replaces Qt's accessible interfaces for a few widget classes. Blocks become buttons
 * that show pressed while held, and counters carry their value in their name. Counter captions are
 * hidden from screen readers, and the help window's text browser becomes a read-only document with
 * text and caret access. AccessibleNames tags the widgets in its constructor with names,
 * descriptions and the two dynamic properties that the factory tests. blocksPlaced is called again
 * after blocks move or are grabbed, and it updates and announces only the blocks whose cell or
 * held state changed.
 */
#include "shell/accessiblenames.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QTextBrowser>
#include <QTextCursor>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "shell/panels/helpwindow.h"
#include "shell/panels/messagepanel.h"
#include "shell/look/widgets.h"

namespace shell {

namespace {

// Everything this room says, in one place, for the translations.
const char* const kBlockName = QT_TRANSLATE_NOOP("shell::AccessibleNames", "Pala %1");
// Indexed by kindOf, so the order here must follow its ranges.
const char* const kKinds[] = {
    QT_TRANSLATE_NOOP("shell::AccessibleNames", "pieni neliö"), QT_TRANSLATE_NOOP("shell::AccessibleNames", "pystypala"),
    QT_TRANSLATE_NOOP("shell::AccessibleNames", "vaakapala"), QT_TRANSLATE_NOOP("shell::AccessibleNames", "iso neliö")};
const char* const kColumn = QT_TRANSLATE_NOOP("shell::AccessibleNames", "sarake %1");
const char* const kColumns = QT_TRANSLATE_NOOP("shell::AccessibleNames", "sarakkeet %1–%2");
const char* const kRow = QT_TRANSLATE_NOOP("shell::AccessibleNames", "rivi %1");
const char* const kRows = QT_TRANSLATE_NOOP("shell::AccessibleNames", "rivit %1–%2");
const char* const kHeld = QT_TRANSLATE_NOOP("shell::AccessibleNames", "otteessa");
const char* const kMoves = QT_TRANSLATE_NOOP("shell::AccessibleNames", "Siirrot: %1");
const char* const kSeconds = QT_TRANSLATE_NOOP("shell::AccessibleNames", "Aika: %1 s");
const char* const kBoard = QT_TRANSLATE_NOOP("shell::AccessibleNames", "Pelilauta");
const char* const kNameBox = QT_TRANSLATE_NOOP("shell::AccessibleNames", "Nimi");
const char* const kPasswordBox = QT_TRANSLATE_NOOP("shell::AccessibleNames", "Salasana");
const char* const kNewGame = QT_TRANSLATE_NOOP("shell::AccessibleNames", "Uusi peli alusta");
const char* const kPause = QT_TRANSLATE_NOOP("shell::AccessibleNames", "Tauko: aika pysähtyy");
const char* const kSavedGames = QT_TRANSLATE_NOOP("shell::AccessibleNames", "Tallennetut pelit");

// The property that gives a counter its sentence: the format of its name,
// the value in place of %1.
const char* const kCounterName = "tolvaCounterName";
// The property of a counter's caption ("SIIRROT", "AIKA"): the counter's
// own name says it, so a screen reader passes the caption by.
const char* const kCounterCaption = "tolvaCounterCaption";

// Looks the text up under the shell::AccessibleNames context, the same one the QT_TRANSLATE_NOOP
// entries above are marked with.
QString translated(const char* text)
{
    return AccessibleNames::tr(text);
}

// The kind of a block by its index: small squares, uprights, the lying
// block, the big one.
const char* kindOf(int piece)
{
    // Pieces 0–3 are small squares, 4–7 uprights and 8 the lying block; any other index gives the
    // big square.
    return piece < 4 ? kKinds[0] : piece < 8 ? kKinds[1] : piece == 8 ? kKinds[2] : kKinds[3];
}

// A stretch of one or two columns or rows, counted from 1.
QString stretch(int first, int size, const char* one, const char* two)
{
    // first 2 and size 2 fill the two-number format with 3 and 4, giving sarakkeet 3–4; size 1
    // gives sarake 3.
    return size == 1 ? translated(one).arg(first + 1) : translated(two).arg(first + 1).arg(first + size);
}

// The cell nearest to a block's edge at `units`, on the board.
int nearestCell(int units, int size, int cells)
{
    // Rounds to the nearest cell: were kCell 100, 149 units would give cell 1 and 150 cell 2.
    // Negative units count as cell 0, and the clamp keeps the whole block on the board.
    const int cell = units >= 0 ? (units + board::kCell / 2) / board::kCell : 0;
    return std::clamp(cell, 0, cells - size);
}

// A block: a button with the block's name, that shows itself pressed while
// it is held by keys.
class BlockInterface : public QAccessibleWidget {
public:
    explicit BlockInterface(BlockWidget* block) : QAccessibleWidget(block, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Pressed mirrors the held frame, so a screen reader hears a block held by keys as
        // pressed.
        s.pressed = static_cast<const BlockWidget*>(widget())->frame() == BlockWidget::Frame::Held;
        return s;
    }
};

// A counter: its name carries the value it shows.
class CounterInterface : public QAccessibleWidget {
public:
    explicit CounterInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* label = static_cast<const QLabel*>(widget());
        // The stored format gets the label's visible text: for the format Siirrot: %1 and a label
        // showing 12, the name is Siirrot: 12.
        return label->property(kCounterName).toString().arg(label->text());
    }
};

// A counter's caption: there for the eye, invisible to a screen reader,
// which hears the caption in the counter's own name ("Siirrot: 12").
class CaptionInterface : public QAccessibleWidget {
public:
    explicit CaptionInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Marked invisible for assistive technology only; the caption still shows on screen.
        s.invisible = true;
        return s;
    }
};

// The help's page: a document to read, its text and its caret, where Qt
// would present a page that cannot be edited as a label.
class DocumentInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DocumentInterface(QTextBrowser* page) : QAccessibleWidget(page, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Only the text interface is answered here; every other kind goes to the base class.
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                               : QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    void selection(int index, int* start, int* end) const override
    {
        // Only selection 0 exists; any other index, or no selection, gives 0 and 0.
        const QTextCursor c = page()->textCursor();
        *start = index == 0 && c.hasSelection() ? c.selectionStart() : 0;
        *end = index == 0 && c.hasSelection() ? c.selectionEnd() : 0;
    }
    int selectionCount() const override { return page()->textCursor().hasSelection() ? 1 : 0; }
    // Adding a selection replaces the current one, since the browser keeps only one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        QTextCursor c = page()->textCursor();
        c.clearSelection();
        page()->setTextCursor(c);
    }
    void setSelection(int, int start, int end) override
    {
        QTextCursor c = page()->textCursor();
        c.setPosition(start);
        // The anchor goes to start and the position to end, so an end before the start selects
        // backwards.
        c.setPosition(end, QTextCursor::KeepAnchor);
        page()->setTextCursor(c);
    }
    int cursorPosition() const override { return page()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor c = page()->textCursor();
        c.setPosition(position);
        page()->setTextCursor(c);
    }
    // Offsets are positions in the plain text; mid clips a range that runs past the end.
    QString text(int start, int end) const override { return page()->toPlainText().mid(start, end - start); }
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    int characterCount() const override { return int(page()->toPlainText().size()); }
    QRect characterRect(int offset) const override
    {
        QTextCursor c(page()->document());
        // Clamped, so an offset out of range still gives a rectangle at the nearer end.
        c.setPosition(std::clamp(offset, 0, characterCount()));
        const QRect r = page()->cursorRect(c);
        // cursorRect is in viewport coordinates, so its corner is mapped to global screen
        // coordinates.
        return QRect(page()->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // The reverse of characterRect: the global point is mapped into the viewport before the
        // lookup.
        return page()->cursorForPosition(page()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override
    {
        QTextCursor c(page()->document());
        // Moving the caret there and ensureCursorVisible bring the start into view; the end offset
        // is ignored.
        c.setPosition(std::clamp(start, 0, characterCount()));
        page()->setTextCursor(c);
        page()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    QTextBrowser* page() const { return static_cast<QTextBrowser*>(widget()); }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    // Matched by exact class name, so subclasses of these widgets get Qt's default interfaces.
    if (className == QLatin1String(BlockWidget::staticMetaObject.className()))
        return new BlockInterface(static_cast<BlockWidget*>(object));
    // The help: a window, holding its page as a document.
    if (className == QLatin1String(HelpWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Only a text browser whose parent is the help window becomes a document; other text browsers
    // keep Qt's interface.
    if (className == QLatin1String(QTextBrowser::staticMetaObject.className()) && qobject_cast<HelpWindow*>(object->parent()))
        return new DocumentInterface(static_cast<QTextBrowser*>(object));
    if (className == QLatin1String(MessagePanel::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    // A counter label becomes a counter only after the constructor has set its format property,
    // and a caption only with the caption flag; a label with neither falls through.
    if (className == QLatin1String(CounterLabel::staticMetaObject.className()) && object->property(kCounterName).isValid())
        return new CounterInterface(static_cast<QLabel*>(object));
    if (className == QLatin1String(CounterLabel::staticMetaObject.className()) && object->property(kCounterCaption).toBool())
        return new CaptionInterface(static_cast<QLabel*>(object));
    // nullptr lets Qt fall back to its own interfaces.
    return nullptr;
}

}  // namespace

void AccessibleNames::installInterfaces()
{
    QAccessible::installFactory(interfaceFor);  // once: Qt keeps no second copy
}

AccessibleNames::AccessibleNames(const board::Board& board, const Controls& controls, QObject* parent)
    : QObject(parent), board_(board), controls_(controls)
{
    // Block names stay fixed by index, from Pala 1 up; only their descriptions change later.
    for (int i = 0; i < board::kPieces; ++i)
        controls_.blocks[i]->setAccessibleName(name(i));
    controls_.board->setAccessibleName(translated(kBoard));
    // The counters get a format property instead of a name; CounterInterface fills it in each time
    // the name is asked for.
    controls_.moves->setProperty(kCounterName, translated(kMoves));
    controls_.seconds->setProperty(kCounterName, translated(kSeconds));
    // Either caption may be absent, and is then skipped.
    for (QLabel* caption : {controls_.movesCaption, controls_.secondsCaption})
        if (caption)
            caption->setProperty(kCounterCaption, true);
    controls_.nameBox->setAccessibleName(translated(kNameBox));
    controls_.passwordBox->setAccessibleName(translated(kPasswordBox));
    // New game and pause keep their visible text as their name; these texts are added as
    // descriptions.
    controls_.newGame->setAccessibleDescription(translated(kNewGame));
    controls_.pause->setAccessibleDescription(translated(kPause));
    controls_.savedGames->setAccessibleName(translated(kSavedGames));
    // Sets the starting descriptions through the same path that later moves take.
    blocksPlaced();
}

QString AccessibleNames::name(int piece)
{
    // Numbered from 1, so piece 0 is Pala 1.
    return translated(kBlockName).arg(piece + 1);
}

QString AccessibleNames::kindName(int piece)
{
    return translated(kindOf(piece));
}

QString AccessibleNames::description(int piece, int col, int row, bool held)
{
    // An upright block 1 cell wide and 2 high at col 0, row 1 reads pystypala, sarake 1, rivit
    // 2–3, with otteessa added while it is held.
    QString text = translated(kindOf(piece)) + QStringLiteral(", ") +
                   stretch(col, board::widthCells(piece), kColumn, kColumns) + QStringLiteral(", ") +
                   stretch(row, board::heightCells(piece), kRow, kRows);
    if (held)
        text += QStringLiteral(", ") + translated(kHeld);
    return text;
}

void AccessibleNames::blocksPlaced()
{
    for (int i = 0; i < board::kPieces; ++i) {
        BlockWidget* block = controls_.blocks[i];
        // Positions come from the board in units and are rounded to cells, so a block gliding
        // between cells is announced only when its nearest cell changes.
        const Shown now{nearestCell(board_.left[i], board::widthCells(i), board::kCols),
                        nearestCell(board_.top[i], board::heightCells(i), board::kRows),
                        block->frame() == BlockWidget::Frame::Held};
        // Stores the new state and returns the old one for the comparison.
        const Shown before = std::exchange(shown_[i], now);
        if (now == before)
            continue;
        // Qt tells assistive technology of a new description itself.
        block->setAccessibleDescription(description(i, now.col, now.row, now.held));
        // The listener, when set, hears the same change that Qt announces.
        if (listener_)
            listener_(block, QAccessible::DescriptionChanged);
        if (now.held != before.held) {
            // The event names pressed as the state that changed, on both grab and release; readers
            // ask the interface for the new value.
            QAccessible::State pressed;
            pressed.pressed = true;
            QAccessibleStateChangeEvent change(block, pressed);
            QAccessible::updateAccessibility(&change);
            if (listener_)
                listener_(block, QAccessible::StateChanged);
        }
    }
}

}  // namespace shell
