#include "shell/puzzles/puzzlecodebox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "board/layouttable.h"

namespace shell {

PuzzleCodeBox::PuzzleCodeBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PuzzleCodeBox"));
    setWindowTitle(tr("Pelaa koodista"));
    setModal(false);

    auto* label = new QLabel(tr("Tehtävän koodi:"), this);
    field_ = new QLineEdit(this);
    field_->setAccessibleName(tr("Tehtävän koodi"));
    field_->setMaxLength(40);
    label->setBuddy(field_);
    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #a00000;"));
    problem_->hide();
    play_ = new QPushButton(tr("Pelaa"), this);
    play_->setDefault(true);
    cancel_ = new QPushButton(tr("Peruuta"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(play_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(field_);
    layout->addWidget(problem_);
    layout->addLayout(buttons);

    connect(play_, &QPushButton::clicked, this, &PuzzleCodeBox::playCode);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // A problem told stays until the code is changed.
    connect(field_, &QLineEdit::textEdited, this, [this] { setProblem({}); });
    resize(320, sizeHint().height());
}

void PuzzleCodeBox::showFor(const QString& clipboard)
{
    board::Layout unused;
    const QString text = clipboard.trimmed();
    field_->setText(!text.isEmpty() && readCode(text, unused).isEmpty() ? text : QString());
    field_->selectAll();
    setProblem({});
    show();
    raise();
    activateWindow();
    field_->setFocus();
}

QString PuzzleCodeBox::problem() const
{
    return problem_->isHidden() ? QString() : problem_->text();
}

void PuzzleCodeBox::setProblem(const QString& text)
{
    problem_->setText(text);
    problem_->setVisible(!text.isEmpty());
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
    case Problem::Character:
        return tr("Merkki %1 ei kuulu tehtävän koodiin.").arg(QString::fromUcs4(&read.bad, 1));
    case Problem::Check:
        return tr("Koodi ei ole oikein: sen tarkistusmerkki ei täsmää. Tarkista koodi.");
    case Problem::NoLayout:
        return tr("Millään asetelmalla ei ole tätä koodia.");
    }
    return {};
}

QString PuzzleCodeBox::layoutProblem(const board::Layout& p)
{
    if (board::isWon(p))
        return tr("Asetelma on jo ratkaistu: iso pala on portilla.");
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
    if (problem.isEmpty())
        layout = p;
    return problem;
}

void PuzzleCodeBox::playCode()
{
    board::Layout layout;
    const QString problem = readCode(field_->text(), layout);
    setProblem(problem);
    if (problem.isEmpty())
        emit chosen(layout);
    else
        field_->setFocus();
}

}  // namespace shell
