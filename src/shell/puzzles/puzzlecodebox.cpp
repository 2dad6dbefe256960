/*
 * Keeps the code box's picture and figures in step with its field and plays the code given. Every
 * change of the field's text runs showLayout, which reads the code, shows the layout's picture,
 * its least drags or why it cannot be played, and its names from PuzzleGame. Pelaa goes through
 * readCode, the same reading with the layout's checks, and emits chosen only when no problem is
 * found; otherwise the problem stays under the field until the player edits the text. Each change
 * of a wrapped text is followed by fitToText, so the box grows to the height the texts need.
 */
#include "shell/puzzles/puzzlecodebox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "board/layouttable.h"
#include "shell/puzzles/puzzlegame.h"

namespace shell {

PuzzleCodeBox::PuzzleCodeBox(PuzzleGame& puzzles, LayoutPictures pictures, QWidget* parent)
    : QDialog(parent), puzzles_(puzzles), pictures_(std::move(pictures))
{
    setObjectName(QStringLiteral("PuzzleCodeBox"));
    setWindowTitle(tr("Pelaa koodista"));
    setModal(false);

    auto* label = new QLabel(tr("Tehtävän koodi:"), this);
    field_ = new QLineEdit(this);
    field_->setAccessibleName(tr("Tehtävän koodi"));
    field_->setMaxLength(40);
    label->setBuddy(field_);
    picture_ = new QLabel(this);
    picture_->setFixedSize(pictures_.size());
    picture_->setAccessibleName(tr("Koodin asetelma"));
    figures_ = new QLabel(this);
    figures_->setWordWrap(true);
    figures_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #a00000;"));
    problem_->hide();
    play_ = new QPushButton(tr("Pelaa"), this);
    // As the default button, Pelaa is pressed by Enter in the field, which is how Enter plays the
    // code.
    play_->setDefault(true);
    cancel_ = new QPushButton(tr("Peruuta"), this);

    auto* shown = new QHBoxLayout;
    shown->addWidget(picture_, 0, Qt::AlignTop);
    shown->addWidget(figures_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(play_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(field_);
    layout->addLayout(shown);
    layout->addWidget(problem_);
    layout->addLayout(buttons);

    connect(play_, &QPushButton::clicked, this, &PuzzleCodeBox::playCode);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // A problem told stays until the code is changed.
    connect(field_, &QLineEdit::textEdited, this, [this] { setProblem({}); });
    // textChanged also fires on setText from showFor, so a pasted code is pictured at once, while
    // the problem is cleared only by the player's own typing.
    connect(field_, &QLineEdit::textChanged, this, &PuzzleCodeBox::showLayout);
    // With the field still empty, this shows the empty board and no figures.
    showLayout();
    // The height is only a start: fitToText raises it as the wrapped texts need.
    resize(320, sizeHint().height());
}

void PuzzleCodeBox::showFor(const QString& clipboard)
{
    // Only whether the text reads as a playable code matters here; the layout it gives is dropped.
    board::Layout unused;
    const QString text = clipboard.trimmed();
    // A clipboard text that is no playable code empties the field, so an earlier code does not
    // linger.
    field_->setText(!text.isEmpty() && readCode(text, unused).isEmpty() ? text : QString());
    // Selected, the text is replaced by the first key the player types.
    field_->selectAll();
    setProblem({});
    showLayout();   // today's puzzle may have changed since the text did
    show();
    raise();
    // The box is not modal, so it is raised and the field given the keyboard by hand.
    activateWindow();
    field_->setFocus();
}

QString PuzzleCodeBox::problem() const
{
    // A hidden label means no problem, whatever text it last held.
    return problem_->isHidden() ? QString() : problem_->text();
}

void PuzzleCodeBox::setProblem(const QString& text)
{
    problem_->setText(text);
    problem_->setVisible(!text.isEmpty());
    // A problem shown or hidden changes the height the box needs.
    fitToText();
}

QString PuzzleCodeBox::shownFigures() const
{
    return figures_->text();
}

void PuzzleCodeBox::showLayout()
{
    // The code is read directly, not through readCode, so a won or unwinnable layout is still
    // pictured, its problem told in place of the least drags.
    const board::CodeRead read = board::readPuzzleCode(field_->text().toStdString());
    // Cleared first, so a text that is no code shows the empty board and no figures.
    shown_.reset();
    QStringList lines;
    if (read.ok()) {
        const board::Layout p = board::fromClassKey(read.key);
        shown_ = p;
        const QString problem = layoutProblem(p);
        lines << (problem.isEmpty() ? tr("Vähintään %n siirtoa", nullptr, board::layoutEntry(p).leastDrags) : problem);
        lines << puzzles_.namesOf(p);
    }
    picture_->setPixmap(shown_ ? pictures_.picture(*shown_) : pictures_.emptyBoard());
    const QString figures = lines.join(QLatin1Char('\n'));
    figures_->setText(figures);
    // Read with the field, as the eye reads it beside the field.
    field_->setAccessibleDescription(figures);
    fitToText();
}

void PuzzleCodeBox::fitToText()
{
    // Activated first, so the height asked for reflects the texts just set.
    layout()->activate();
    const int needed = heightForWidth(width());
    // With no height to go by, the box is left as it is.
    if (needed <= 0)
        return;
    // The box only grows here: a shorter text lowers the minimum but does not shrink the window.
    setMinimumHeight(needed);
    if (height() < needed)
        resize(width(), needed);
}

void PuzzleCodeBox::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Only a new width changes the height the wrapped texts need; fitToText's own resize keeps the
    // width, so it does not run again from here.
    if (event->size().width() != event->oldSize().width())
        fitToText();
}

QString PuzzleCodeBox::codeProblem(const board::CodeRead& read)
{
    using Problem = board::CodeRead::Problem;
    switch (read.problem) {
    case Problem::None:
        break;
    case Problem::Empty:
        return tr("Kirjoita tehtävän koodi, esimerkiksi 08FA-W.");
    case Problem::Length:
        return tr("Tehtävän koodissa on viisi merkkiä, esimerkiksi 08FA-W.");
    case Problem::Character: {
        const QString name = QString::fromStdString(board::characterName(read.bad));
        // An invisible character cannot be seen in the field, so it is said to be invisible as
        // well as named.
        if (board::isInvisible(read.bad))
            return tr("Näkymätön merkki %1 ei kuulu tehtävän koodiin.").arg(name);
        return tr("Merkki %1 ei kuulu tehtävän koodiin.").arg(name);
    }
    case Problem::Check:
        return tr("Koodi ei ole oikein: sen tarkistusmerkki ei täsmää. Tarkista koodi.");
    case Problem::NoLayout:
        return tr("Millään asetelmalla ei ole tätä koodia.");
    }
    return {};
}

QString PuzzleCodeBox::layoutProblem(const board::Layout& p)
{
    // A won layout is told as won before it is checked for being winnable.
    if (board::isWon(p))
        return tr("Asetelma on jo ratkaistu: iso neliö on portilla.");
    if (!board::layoutEntry(p).winnable())
        return tr("Tätä asetelmaa ei voi ratkaista.");
    return {};
}

QString PuzzleCodeBox::readCode(const QString& text, board::Layout& layout)
{
    const board::CodeRead read = board::readPuzzleCode(text.toStdString());
    if (!read.ok())
        return codeProblem(read);
    const board::Layout p = board::fromClassKey(read.key);
    const QString problem = layoutProblem(p);
    if (!problem.isEmpty())
        return problem + QLatin1Char(' ') + tr("Koodissa voi olla kirjoitusvirhe.");
    // The layout is written only for a playable code; on any problem the caller's layout is left
    // untouched.
    layout = p;
    return {};
}

void PuzzleCodeBox::playCode()
{
    board::Layout layout;
    const QString problem = readCode(field_->text(), layout);
    setProblem(problem);
    // Only a code with no problem is played; otherwise the keyboard goes back to the field to
    // correct it.
    if (problem.isEmpty())
        emit chosen(layout);
    else
        field_->setFocus();
}

}  // namespace shell
