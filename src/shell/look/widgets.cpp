#include "shell/look/widgets.h"

#include <QAction>
#include <QCollator>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "board/board.h"

namespace shell {

ClickWatcher::ClickWatcher(QWidget* control) : QObject(control), control_(control)
{
    control->installEventFilter(this);
}

bool ClickWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != control_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Presses that children pass on reach the control too: only one on
        // the control itself starts a click.
        auto* mouse = static_cast<QMouseEvent*>(event);
        pressed_ = control_->childAt(mouse->position().toPoint()) == nullptr;
        mouse->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        const bool click = pressed_ && control_->childAt(at) == nullptr && control_->rect().contains(at);
        pressed_ = false;
        mouse->accept();
        if (click)
            emit clicked();
        return true;
    }
    default:
        return false;
    }
}

void AutoSizeLabel::setText(const QString& text)
{
    QLabel::setText(text);
    fitToText();
}

void AutoSizeLabel::fitToText()
{
    const QRect old = geometry();
    const QSize size = sizeHint();
    int left = old.left();
    if (alignment() & Qt::AlignRight)
        left = old.right() + 1 - size.width();
    else if (alignment() & Qt::AlignHCenter)
        left = old.left() + (old.width() - size.width()) / 2;
    setGeometry(left, old.top(), size.width(), size.height());
}

NameBox::NameBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Only the player's own edits: text put there by the game is no edit.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { playersOwn_ = true; });
}

int NameBox::compareNames(const QString& a, const QString& b)
{
    // Finnish order whatever the locale the game runs in: Å, Ä and Ö come
    // after Z, and letter case decides only between names otherwise equal.
    static const QCollator finnish(QLocale(QLocale::Finnish, QLocale::Finland));
    return finnish.compare(a, b);
}

void NameBox::addName(const QString& name)
{
    int at = 0;
    while (at < count() && compareNames(itemText(at), name) <= 0)
        ++at;
    // The first name put into an empty list also fills the edit field.
    QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const int selected = edit->selectionStart();
    const int length = edit->selectionLength();
    insertItem(at, name);
    if (playersOwn_ && edit->text() != text) {
        edit->setText(text);
        if (selected >= 0)
            edit->setSelection(selected, length);
        else
            edit->setCursorPosition(cursor);
    }
}

void NameBox::offer(const QString& name)
{
    if (playersOwn_)
        return;
    setEditText(name);
    lineEdit()->selectAll();
}

KeyPressHook::KeyPressHook(QObject* watched, Handler handler, const QAction* menuAction)
    : QObject(watched), handler_(std::move(handler)), menuAction_(menuAction)
{
    watched->installEventFilter(this);
}

bool KeyPressHook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && menuAction_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) == menuAction_->shortcut()) {
            event->ignore();  // not the widget's: the menu's shortcut runs
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (int keyAscii = keyAsciiOf(key); keyAscii != 0) {
            handler_(keyAscii);
            if (keyAscii == 0)
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

int keyAsciiOf(const QKeyEvent* key)
{
    constexpr char16_t kDel = 0x7F;
    if (key->text().isEmpty() || key->key() == Qt::Key_Delete || key->text().at(0) == kDel)
        return 0;
    return key->text().at(0).unicode();
}

int windowsKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    default: break;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;  // Qt uses the same codes here
    return 0;
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawImage(0, 0, picture_);
}

BlockWidget::BlockWidget(int index, QWidget* parent) : QWidget(parent), index_(index)
{
    // Every pointer movement over a block counts, with or without a button:
    // it names the block that a following press grabs.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BlockWidget::setFace(const QImage& face)
{
    face_ = QPixmap::fromImage(face);
    update();
}

void BlockWidget::setFrame(Frame frame)
{
    if (frame == frame_)
        return;
    frame_ = frame;
    update();
}

void BlockWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, face_);
    if (frame_ == Frame::None)
        return;
    // The focus is a dashed black line just inside the edge; a block held
    // by keys has a broad blue band round it instead.
    // A block shown larger than the design draws its frame larger too.
    const QSize design(board::widthUnits(index_), board::heightUnits(index_));
    if (size() != design)
        p.scale(double(width()) / design.width(), double(height()) / design.height());
    const bool held = frame_ == Frame::Held;
    const int width = held ? 4 : 2;
    QPen pen(held ? QColor(0, 0, 160) : QColor(Qt::black), width, held ? Qt::SolidLine : Qt::DashLine);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const int inset = held ? width / 2 : 3;
    p.drawRect(QRectF(QPointF(), QSizeF(design)).adjusted(inset, inset, -inset, -inset));
}

// Button numbers of the handlers (1 left, 2 right, 4 middle) are Qt's own.
void BlockWidget::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if ((event->buttons() & ~event->button()) == Qt::NoButton)
        emit pressAlone(index_);
    emit mouseDown(index_, int(event->button()), shiftState(event->modifiers()), float(at.x()),
                   float(at.y()));
}

void BlockWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    emit mouseMove(index_, int(event->buttons()), shiftState(event->modifiers()), float(at.x()),
                   float(at.y()));
}

void BlockWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    emit mouseUp(index_, int(event->button()), shiftState(event->modifiers()), float(at.x()),
                 float(at.y()));
}

void BlockWidget::keyPressEvent(QKeyEvent* event)
{
    keyRepeats_ = event->isAutoRepeat();
    emit keyDown(index_, windowsKeyCode(event->key()), shiftState(event->modifiers()));
}

void BlockWidget::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats its key-down only; the release comes once, at the end.
    if (event->isAutoRepeat())
        return;
    emit keyUp(index_, windowsKeyCode(event->key()), shiftState(event->modifiers()));
}

}  // namespace shell
