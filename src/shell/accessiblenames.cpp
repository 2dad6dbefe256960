#include "shell/accessiblenames.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "shell/messagepanel.h"
#include "shell/widgets.h"

namespace shell {

namespace {

// Everything this room says, in one place.
const char* const kBlockName = "Pala %1";
const char* const kKinds[] = {"pieni pala", "pystypala", "vaakapala", "iso pala"};
const char* const kColumn = "sarake %1";
const char* const kColumns = "sarakkeet %1–%2";
const char* const kRow = "rivi %1";
const char* const kRows = "rivit %1–%2";
const char* const kHeld = "otteessa";
const char* const kMoves = "Siirrot: %1";
const char* const kSeconds = "Aika: %1 s";
const char* const kBoard = "Pelilauta";
const char* const kNameBox = "Nimi";
const char* const kPasswordBox = "Salasana";
const char* const kNewGame = "Uusi peli alusta";
const char* const kPause = "Tauko: aika pysähtyy";
const char* const kSavedGames = "Tallennetut pelit";

// The property that gives a counter its sentence: the format of its name,
// the value in place of %1.
const char* const kCounterName = "tolvaCounterName";

QString tr8(const char* text)
{
    return QString::fromUtf8(text);
}

// The kind of a block by its index: small squares, uprights, the lying
// block, the big one.
const char* kindOf(int piece)
{
    return piece < 4 ? kKinds[0] : piece < 8 ? kKinds[1] : piece == 8 ? kKinds[2] : kKinds[3];
}

// A stretch of one or two columns or rows, counted from 1.
QString stretch(int first, int size, const char* one, const char* two)
{
    return size == 1 ? tr8(one).arg(first + 1) : tr8(two).arg(first + 1).arg(first + size);
}

// The cell nearest to a block's edge at `units`, on the board.
int nearestCell(int units, int size, int cells)
{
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
        return label->property(kCounterName).toString().arg(label->text());
    }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    if (className == QLatin1String(BlockWidget::staticMetaObject.className()))
        return new BlockInterface(static_cast<BlockWidget*>(object));
    if (className == QLatin1String(MessagePanel::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    if (className == QLatin1String(CounterLabel::staticMetaObject.className()) && object->property(kCounterName).isValid())
        return new CounterInterface(static_cast<QLabel*>(object));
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
    for (int i = 0; i < board::kPieces; ++i)
        controls_.blocks[i]->setAccessibleName(name(i));
    controls_.board->setAccessibleName(tr8(kBoard));
    controls_.moves->setProperty(kCounterName, tr8(kMoves));
    controls_.seconds->setProperty(kCounterName, tr8(kSeconds));
    controls_.nameBox->setAccessibleName(tr8(kNameBox));
    controls_.passwordBox->setAccessibleName(tr8(kPasswordBox));
    controls_.newGame->setAccessibleDescription(tr8(kNewGame));
    controls_.pause->setAccessibleDescription(tr8(kPause));
    controls_.savedGames->setAccessibleName(tr8(kSavedGames));
    blocksPlaced();
}

QString AccessibleNames::name(int piece)
{
    return tr8(kBlockName).arg(piece + 1);
}

QString AccessibleNames::description(int piece, int col, int row, bool held)
{
    QString text = tr8(kindOf(piece)) + QStringLiteral(", ") +
                   stretch(col, board::widthCells(piece), kColumn, kColumns) + QStringLiteral(", ") +
                   stretch(row, board::heightCells(piece), kRow, kRows);
    if (held)
        text += QStringLiteral(", ") + tr8(kHeld);
    return text;
}

void AccessibleNames::blocksPlaced()
{
    for (int i = 0; i < board::kPieces; ++i) {
        BlockWidget* block = controls_.blocks[i];
        const Shown now{nearestCell(board_.left[i], board::widthCells(i), board::kCols),
                        nearestCell(board_.top[i], board::heightCells(i), board::kRows),
                        block->frame() == BlockWidget::Frame::Held};
        const Shown before = std::exchange(shown_[i], now);
        if (now == before)
            continue;
        // Qt tells assistive technology of a new description itself.
        block->setAccessibleDescription(description(i, now.col, now.row, now.held));
        if (listener_)
            listener_(block, QAccessible::DescriptionChanged);
        if (now.held != before.held) {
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
