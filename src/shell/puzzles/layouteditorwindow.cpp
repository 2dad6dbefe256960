/*
 * Implements the layout editor: a board widget on which the ten blocks are dragged or moved by
 * keys between the board picture and a tray beside it, and the dialog around it that shows the
 * layout's figures and code, notes, and plays or copies the layout. EditorBoard reads and changes
 * a board::LayoutEditor it references and emits changed or refused; the dialog answers changed
 * with refresh, which rebuilds the figures and then has the board describe its parts anew.
 * Accessible interfaces, installed through a factory, present each block and the tray as children
 * of the board and the note as a notification. The board reports focus and description changes
 * both to Qt and to an optional listener.
 */
#include "shell/puzzles/layouteditorwindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "board/puzzlecode.h"
#include "shell/accessiblenames.h"
#include "shell/look/drawing.h"
#include "shell/puzzles/puzzlecodebox.h"
#include "shell/puzzles/puzzlegame.h"

namespace shell {

namespace {

// The tray lies right of the board picture, as large as the playing area.
constexpr int kTrayGap = 16;
constexpr int kTrayLeft = 232 + kTrayGap;
constexpr int kTrayTop = kFrame;

// Each block's own place in the tray, in cells: the big block top left, the
// lying block beside it, the upright blocks in a row, the small squares under
// them; no two overlap, so a block in the tray is always where it belongs.
constexpr std::array<QPoint, board::kPieces> kTraySlots{
    QPoint(0, 4), QPoint(1, 4), QPoint(2, 4), QPoint(3, 4), QPoint(0, 2),
    QPoint(1, 2), QPoint(2, 2), QPoint(3, 2), QPoint(2, 0), QPoint(0, 0)};

// Used directly as the block's size in the widget's pixels, both for drawing and for hit tests.
QSize blockSize(int i)
{
    return {board::widthUnits(i), board::heightUnits(i)};
}

// The property of the note under the board: assistive technology hears it
// as a notification when it comes up.
const char* const kNotification = "tolvaNotification";

// A part of the editor's board, a block or the tray, for assistive
// technology: it has no widget of its own, the board draws it.
class EditorPartInterface : public QAccessibleInterface {
public:
    // board_ is a QPointer, so once the board is deleted the interface turns invalid and every
    // query below returns empty instead of touching freed memory.
    EditorPartInterface(EditorBoard* board, int part) : board_(board), part_(part) {}

    bool isValid() const override { return board_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    // The factory below hands back an EditorBoardInterface for the board, so parts report it as
    // their parent.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(board_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!board_)
            return {};
        if (t == QAccessible::Name)
            return board_->partName(part_);
        if (t == QAccessible::Description)
            return board_->partDescription(part_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!board_)
            return {};
        const QRect r = board_->partRect(part_);
        // partRect is in the board's coordinates; only the top-left corner is mapped, which holds
        // as long as the board is not transformed.
        return {board_->mapToGlobal(r.topLeft()), r.size()};
    }
    // A block is a button, as on the game's board.
    QAccessible::Role role() const override
    {
        return part_ == EditorBoard::kTrayPart ? QAccessible::Grouping : QAccessible::Button;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!board_)
            return s;
        s.focusable = part_ != EditorBoard::kTrayPart;
        // A block counts as focused only while it is the chosen one and the board itself holds the
        // keyboard focus.
        s.focused = part_ == board_->chosen() && board_->hasFocus();
        s.invisible = !board_->isVisible();
        return s;
    }

private:
    QPointer<EditorBoard> board_;
    int part_;
};

// The board: its parts as children, the chosen block its focus.
class EditorBoardInterface : public QAccessibleWidget {
public:
    explicit EditorBoardInterface(EditorBoard* board) : QAccessibleWidget(board, QAccessible::Client) {}
    // The part interfaces are registered lazily in child() and kept in Qt's registry, so they are
    // deleted here with the board's interface.
    ~EditorBoardInterface() override
    {
        for (const QAccessible::Id id : parts_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return EditorBoard::kParts; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= EditorBoard::kParts)
            return nullptr;
        // A zero id marks a part not yet registered; parts_ is mutable because this const method
        // fills it in on first request.
        QAccessible::Id& id = parts_[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new EditorPartInterface(board(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* part) const override
    {
        // Finds only parts already created through child(); a part never asked for yields -1.
        for (int i = 0; i < EditorBoard::kParts; ++i)
            if (parts_[std::size_t(i)] && QAccessible::accessibleInterface(parts_[std::size_t(i)]) == part)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = board()->mapFromGlobal(QPoint(x, y));
        // Searches from the highest number down, the same order as blockUnder, so the block drawn
        // on top wins; the tray is tried last because blocks lie over it.
        for (int i = board::kPieces - 1; i >= 0; --i)
            if (board()->partRect(i).contains(at))
                return child(i);
        return board()->partRect(EditorBoard::kTrayPart).contains(at) ? child(EditorBoard::kTrayPart) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // No focus child while nothing is chosen or the board lacks focus.
        return board()->hasFocus() && board()->chosen() >= 0 ? child(board()->chosen()) : nullptr;
    }

private:
    EditorBoard* board() const { return static_cast<EditorBoard*>(widget()); }

    mutable std::array<QAccessible::Id, EditorBoard::kParts> parts_{};
};

// The note under the board: its text is its name, and it comes up as a
// notification, which a screen reader reads out.
class NoteInterface : public QAccessibleWidget {
public:
    explicit NoteInterface(QLabel* note) : QAccessibleWidget(note, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        // Only the name is taken from the label's text; other texts keep the default widget
        // behaviour.
        return t == QAccessible::Name ? static_cast<const QLabel*>(widget())->text() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* editorInterface(const QString& className, QObject* object)
{
    // Returns null for every other class, so Qt falls back to its own interfaces; a QLabel gets
    // NoteInterface only when it carries the notification property.
    if (className == QLatin1String(EditorBoard::staticMetaObject.className()))
        return new EditorBoardInterface(static_cast<EditorBoard*>(object));
    if (className == QLatin1String(QLabel::staticMetaObject.className()) && object->property(kNotification).toBool())
        return new NoteInterface(static_cast<QLabel*>(object));
    return nullptr;
}

}  // namespace

EditorBoard::EditorBoard(board::LayoutEditor& model, const QImage& frame,
                         const std::array<QImage, board::kPieces>& faces, QWidget* parent)
    : QWidget(parent), model_(model), frame_(frame), faces_(faces)
{
    QAccessible::installFactory(editorInterface);   // once: Qt keeps no second copy
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Laudan ja sivuun pantujen palojen asettelu"));
    setFixedSize(sizeHint());
}

QSize EditorBoard::sizeHint() const
{
    // Width runs from the board picture through the tray (kTrayLeft plus the playing area) plus a
    // closing frame; height is the board picture's.
    return {kTrayLeft + board::kCols * board::kCell + kFrame, kBoardPictureSize.height()};
}

QPoint EditorBoard::cellPoint(int col, int row) const
{
    // Column 2, row 1 lies at (kFrame + 2 × kCell, kFrame + kCell).
    return {kFrame + board::kCell * col, kFrame + board::kCell * row};
}

QRect EditorBoard::trayRect() const
{
    return {kTrayLeft, kTrayTop, board::kCols * board::kCell, board::kRows * board::kCell};
}

QRect EditorBoard::blockRect(int i) const
{
    // The dragged block follows the pointer, whatever the model says, until it is released.
    if (i == dragging_)
        return {dragAt_, blockSize(i)};
    if (model_.onBoard(i))
        return {cellPoint(model_.col(i), model_.row(i)), blockSize(i)};
    // A block off the board sits in its own tray slot, scaled from cells to pixels from the tray's
    // corner.
    const QPoint slot = kTraySlots[std::size_t(i)];
    return {QPoint(kTrayLeft + board::kCell * slot.x(), kTrayTop + board::kCell * slot.y()), blockSize(i)};
}

void EditorBoard::choose(int i)
{
    chosen_ = i;
    tellFocus();
    update();
}

QString EditorBoard::partName(int part) const
{
    return part == kTrayPart ? tr("Sivussa") : AccessibleNames::name(part);
}

QString EditorBoard::partDescription(int part) const
{
    if (part == kTrayPart) {
        QStringList lying;
        for (int i = 0; i < board::kPieces; ++i)
            if (!model_.onBoard(i))
                lying << AccessibleNames::name(i);
        // An empty tray is described as "tyhjä" rather than as an empty string.
        return lying.isEmpty() ? tr("tyhjä") : lying.join(QStringLiteral(", "));
    }
    if (!model_.onBoard(part))
        return tr("%1, sivussa").arg(AccessibleNames::kindName(part));
    return AccessibleNames::description(part, model_.col(part), model_.row(part), false);
}

QRect EditorBoard::partRect(int part) const
{
    return part == kTrayPart ? trayRect() : blockRect(part);
}

void EditorBoard::describe()
{
    // Only parts whose description differs from the one last sent raise DescriptionChanged, so a
    // refresh that moves one block announces just what changed.
    for (int part = 0; part < kParts; ++part) {
        QString now = partDescription(part);
        if (now == described_[std::size_t(part)])
            continue;
        described_[std::size_t(part)] = std::move(now);
        tell(this, part, QAccessible::DescriptionChanged);
    }
}

void EditorBoard::tell(QObject* object, int part, QAccessible::Event change)
{
    // A widget's own showing Qt tells itself.
    if (change != QAccessible::ObjectShow) {
        QAccessibleEvent event(object, change);
        event.setChild(part);
        QAccessible::updateAccessibility(&event);
    }
    if (listener_)
        listener_(object, part, change);
}

void EditorBoard::tellFocus()
{
    // Both choose and focusInEvent pass through here, so focus is reported only when a block is
    // chosen and the board holds focus.
    if (chosen_ >= 0 && hasFocus())
        tell(this, chosen_, QAccessible::Focus);
}

void EditorBoard::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    tellFocus();
}

int EditorBoard::blockUnder(QPoint at) const
{
    // Highest number first, matching the drawing order in which later blocks lie over earlier
    // ones.
    for (int i = board::kPieces - 1; i >= 0; --i)
        if (blockRect(i).contains(at))
            return i;
    return -1;
}

void EditorBoard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!frame_.isNull())
        p.drawImage(QPoint(0, 0), frame_);
    const QRect tray = trayRect();
    // A two-pixel grey border around the tray, then its lighter face inside.
    p.fillRect(tray.adjusted(-2, -2, 2, 2), QColor(128, 128, 128));
    p.fillRect(tray, QColor(192, 192, 192));
    p.setPen(QColor(96, 96, 96));
    p.drawText(tray.adjusted(4, 4, -4, -4), Qt::AlignRight | Qt::AlignTop, tr("Sivussa"));
    auto draw = [&](int i) {
        const QRect r = blockRect(i);
        if (!faces_[std::size_t(i)].isNull())
            p.drawImage(r.topLeft(), faces_[std::size_t(i)]);
        else
            p.fillRect(r, blockBackground(i));
    };
    // The dragged block is skipped here and drawn last so that it lies above all others.
    for (int i = 0; i < board::kPieces; ++i)
        if (i != dragging_)
            draw(i);
    if (dragging_ >= 0)
        draw(dragging_);
    if (chosen_ >= 0) {
        QPen pen(Qt::black, 1, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The dashed outline is inset by one pixel so it stays inside the block's face.
        p.drawRect(blockRect(chosen_).adjusted(1, 1, -2, -2));
    }
}

void EditorBoard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const int i = blockUnder(at);
    // A click on empty space clears the choice, since blockUnder then gives -1.
    chosen_ = i;
    if (i >= 0) {
        // grip_ keeps the pointer's offset inside the block, so the block does not jump to put its
        // corner under the pointer.
        grip_ = at - blockRect(i).topLeft();
        dragAt_ = blockRect(i).topLeft();
        dragging_ = i;
    }
    update();
}

void EditorBoard::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_ < 0)
        return;
    dragAt_ = event->position().toPoint() - grip_;
    update();
}

void EditorBoard::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragging_ < 0 || event->button() != Qt::LeftButton)
        return;
    const int i = dragging_;
    dragAt_ = event->position().toPoint() - grip_;
    dragging_ = -1;
    // The block's centre decides between tray and board: a block more than half over the tray goes
    // to the tray.
    const QPoint centre = QRect(dragAt_, blockSize(i)).center();
    if (trayRect().contains(centre)) {
        model_.toTray(i);
        emit changed();
    } else {
        // The nearest cells; refused there, the block goes back.
        const int col = int(std::lround(double(dragAt_.x() - kFrame) / board::kCell));
        const int row = int(std::lround(double(dragAt_.y() - kFrame) / board::kCell));
        // A drop on the cell the block already holds skips place and still emits changed.
        const bool moved = model_.onBoard(i) && col == model_.col(i) && row == model_.row(i);
        if (moved || model_.place(i, col, row))
            emit changed();
        else
            emit refused();
    }
    update();
}

void EditorBoard::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Keys with Ctrl, Alt or Meta go on to the parent, so shortcuts keep working.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Keys 1 to 9 choose blocks 0 to 8 and key 0 chooses block 9, following the blocks'
        // numbers.
        choose(key == Qt::Key_0 ? 9 : key - Qt::Key_1);
        return;
    }
    if (std::ranges::find(kEditorTrayKeys, QKeyCombination(Qt::Key(key))) != std::end(kEditorTrayKeys)) {
        // A chosen block already in the tray is left as it is and nothing is emitted.
        if (chosen_ >= 0 && model_.onBoard(chosen_)) {
            model_.toTray(chosen_);
            emit changed();
            update();
        }
        return;
    }
    int dc = 0;
    int dr = 0;
    switch (key) {
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    default:
        QWidget::keyPressEvent(event);   // Enter and Esc go on to the window
        return;
    }
    // Arrows do nothing while no block is chosen.
    if (chosen_ < 0)
        return;
    // The model decides whether the step fits; a refused step emits refused so the dialog can show
    // its note.
    if (model_.step(chosen_, dc, dr))
        emit changed();
    else
        emit refused();
    update();
}

bool EditorBoard::focusNextPrevChild(bool next)
{
    // Tab walks the blocks in their numbers' order, then on to the buttons.
    const int to = chosen_ < 0 ? (next ? 0 : board::kPieces - 1) : chosen_ + (next ? 1 : -1);
    if (to >= 0 && to < board::kPieces) {
        choose(to);
        return true;
    }
    choose(-1);
    return QWidget::focusNextPrevChild(next);
}

LayoutEditorWindow::LayoutEditorWindow(PuzzleGame& puzzles, const QImage& frame,
                                       const std::array<QImage, board::kPieces>& faces, QWidget* parent)
    : QDialog(parent), puzzles_(puzzles)
{
    setObjectName(QStringLiteral("LayoutEditor"));
    setWindowTitle(tr("Oma tehtävä"));
    setModal(false);

    board_ = new EditorBoard(model_, frame, faces, this);
    figures_ = new QLabel(this);
    figures_->setAccessibleName(tr("Asetelman siirrot"));
    // refresh writes at most four lines: the drag count and its verdict, a name, and the code.
    figures_->setMinimumHeight(4 * figures_->fontMetrics().lineSpacing());
    figures_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note_ = new QLabel(this);
    // The property makes the factory give this label a NoteInterface.
    note_->setProperty(kNotification, true);
    note_->setWordWrap(true);
    note_->hide();

    play_ = new QPushButton(tr("Pelaa"), this);
    play_->setDefault(true);
    copy_ = new QPushButton(tr("Kopioi koodi"), this);
    design_ = new QPushButton(PuzzleGame::ownName(), this);
    clear_ = new QPushButton(tr("Tyhjennä"), this);
    close_ = new QPushButton(tr("Sulje"), this);
    // The buttons leave Enter to Pelaa, whichever has the focus.
    for (QPushButton* b : {copy_, design_, clear_, close_})
        b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(play_);
    buttons->addWidget(copy_);
    buttons->addStretch();
    buttons->addWidget(design_);
    buttons->addWidget(clear_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(board_);
    layout->addWidget(figures_);
    layout->addWidget(note_);
    layout->addLayout(buttons);

    connect(board_, &EditorBoard::changed, this, [this] {
        setNote({}, false);
        refresh();
    });
    connect(board_, &EditorBoard::refused, this, [this] {
        // Put away first, so that it comes up anew and is heard again.
        note_->hide();
        setNote(tr("Pala ei mahdu siihen."), true);
        // ObjectShow goes only to the listener; Qt reports the label's showing itself.
        board_->tell(note_, -1, QAccessible::ObjectShow);
    });
    connect(play_, &QPushButton::clicked, this, &LayoutEditorWindow::playLayout);
    connect(copy_, &QPushButton::clicked, this, &LayoutEditorWindow::copyCode);
    connect(design_, &QPushButton::clicked, this, [this] {
        model_.setLayout(board::Layout::design());
        setNote({}, false);
        refresh();
    });
    connect(clear_, &QPushButton::clicked, this, [this] {
        model_.clear();
        setNote({}, false);
        refresh();
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

void LayoutEditorWindow::showFor(const board::Layout& start)
{
    model_.setLayout(start);
    // The choice is cleared before the new layout, so no stale block stays chosen.
    board_->choose(-1);
    setNote({}, false);
    refresh();
    show();
    raise();
    activateWindow();
    board_->setFocus();
}

QString LayoutEditorWindow::figures() const
{
    return figures_->text();
}

QString LayoutEditorWindow::note() const
{
    // A hidden note reads as empty, whatever text the label still holds.
    return note_->isHidden() ? QString() : note_->text();
}

void LayoutEditorWindow::setNote(const QString& text, bool problem)
{
    note_->setText(text);
    note_->setStyleSheet(problem ? QStringLiteral("color: #a00000;") : QString());
    // An empty text hides the note, so setNote with an empty string clears it.
    note_->setVisible(!text.isEmpty());
}

void LayoutEditorWindow::refresh()
{
    // The puzzle list is passed so the figures can name the layout as the game's own, a ladder
    // puzzle or its mirror.
    const board::EditorFigures f = model_.figures(&puzzles_.puzzles());
    QStringList lines;
    if (!f.complete) {
        lines << tr("Aseta kaikki kymmenen palaa laudalle.");
    } else {
        if (f.won) {
            lines << tr("Asetelma on jo ratkaistu: iso neliö on portilla.");
        } else if (f.leastDrags == 0) {
            lines << tr("Tätä asetelmaa ei voi ratkaista");
        } else {
            lines << tr("Vähintään %n siirtoa", nullptr, f.leastDrags);
            lines << (f.summit ? tr("Hyvä alku: mikään siirto ei vaikeuta sitä")
                               : tr("Jokin siirto vaikeuttaa sitä"));
        }
        if (f.design)
            lines << PuzzleGame::ownName();
        else if (f.ladder)
            lines << PuzzleGame::ladderName(*f.ladder);
        else if (f.ladderMirror)
            lines << PuzzleGame::mirrorName(*f.ladderMirror);
        // The code line appears only for a complete layout, in every branch.
        lines << tr("Koodi %1").arg(QString::fromStdString(board::puzzleCode(model_.layout())));
    }
    figures_->setText(lines.join(QLatin1Char('\n')));
    // Descriptions follow the model only after it has changed, so describe runs last.
    board_->describe();
    board_->update();
}

void LayoutEditorWindow::playLayout()
{
    if (!model_.complete()) {
        setNote(tr("Aseta ensin kaikki kymmenen palaa laudalle."), true);
        return;
    }
    const QString problem = PuzzleCodeBox::layoutProblem(model_.layout());
    // An empty problem hides the note, clearing any earlier one, and only then is the layout sent
    // on.
    setNote(problem, true);
    if (problem.isEmpty())
        emit chosen(model_.layout());
}

void LayoutEditorWindow::copyCode()
{
    if (!model_.complete()) {
        setNote(tr("Aseta ensin kaikki kymmenen palaa laudalle."), true);
        return;
    }
    // The code is copied only for a complete layout; the note then shows the same code.
    const QString code = QString::fromStdString(board::puzzleCode(model_.layout()));
    QGuiApplication::clipboard()->setText(code);
    setNote(tr("Koodi %1 on leikepöydällä.").arg(code), false);
}

}  // namespace shell
