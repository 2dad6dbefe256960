#include "shell/puzzles/puzzlechooser.h"

#include "shell/screenfit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "board/layouttable.h"
#include "records/fileio.h"
#include "records/puzzleresultsfile.h"
#include "records/resultlists.h"
#include "records/resultsfile.h"

namespace shell {

namespace {


// The best result of the player in Tulos.dat that passes its check: the
// own results list's first valid row.  A missing file is not made here.
std::optional<records::OwnRow> ownBest(const QString& dataDir, QStringView playerName)
{
    if (!QFileInfo::exists(records::dataPath(dataDir, records::kResultsFile)))
        return std::nullopt;
    const records::ResultsRead read = records::readResults(dataDir);
    for (const records::OwnRow& row : records::ownResultRows(read.records, playerName).rows)
        if (row.valid)
            return row;
    return std::nullopt;
}

}  // namespace

PuzzleChooser::PuzzleChooser(PuzzleGame& puzzles, LayoutPictures pictures, QWidget* parent)
    : QDialog(parent), puzzles_(puzzles), pictures_(std::move(pictures))
{
    setObjectName(QStringLiteral("PuzzleChooser"));
    setWindowTitle(tr("Tehtävät"));
    setModal(false);

    list_ = new QListWidget(this);
    list_->setIconSize(pictures_.size());
    list_->setUniformItemSizes(true);
    list_->setSpacing(2);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setAccessibleName(tr("Tehtävät"));

    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #a00000;"));
    problem_->hide();

    play_ = new QPushButton(tr("Pelaa"), this);
    play_->setDefault(true);
    difficulty_ = new QComboBox(this);
    difficulty_->setAccessibleName(tr("Vaikeus"));
    draw_ = new QPushButton(tr("Arvo tehtävä"), this);
    close_ = new QPushButton(tr("Sulje"), this);

    // The box is named by its label, read before its value.
    auto* difficultyLabel = new QLabel(tr("Vaikeus"), this);
    difficultyLabel->setBuddy(difficulty_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(play_);
    buttons->addStretch();
    buttons->addWidget(difficultyLabel);
    buttons->addWidget(difficulty_);
    buttons->addWidget(draw_);
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(problem_);
    layout->addLayout(buttons);

    connect(play_, &QPushButton::clicked, this, &PuzzleChooser::playRow);
    connect(list_, &QListWidget::itemDoubleClicked, this, &PuzzleChooser::playRow);
    connect(draw_, &QPushButton::clicked, this, [this] {
        emit chosen({.kind = PuzzleChoice::Kind::Random,
                     .difficulty = board::kDifficulties[std::max(0, difficulty_->currentIndex())]});
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    buildRows();
    resize(460, 480);
}

PuzzleChooser::~PuzzleChooser() = default;

void PuzzleChooser::buildRows()
{
    const std::vector<board::Puzzle>& ladder = puzzles_.puzzles().ladder();
    auto row = [&](const board::Layout& layout) {
        auto* item = new QListWidgetItem(QIcon(pictures_.picture(layout)), QString(), list_);
        item->setSizeHint(QSize(pictures_.size().width() + 300, pictures_.size().height() + 4));
    };
    row(board::Layout::design());
    for (const board::Puzzle& p : ladder)
        row(p.layout());

    const int hardest = ladder.empty() ? board::Puzzles::kEasiest : ladder.back().leastDrags;
    const QString names[] = {tr("Helppo"), tr("Keskivaikea"), tr("Vaikea"), tr("Mestari")};
    for (std::size_t d = 0; d < std::size(board::kDifficulties); ++d) {
        const board::DragBand band = board::dragBand(board::kDifficulties[d]);
        difficulty_->addItem(tr("%1 (%2–%3 siirtoa)").arg(names[d]).arg(band.least).arg(std::min(band.most, hardest)));
    }
}

QString PuzzleChooser::bestText(int moves, float seconds, int leastDrags) const
{
    const int whole = int(std::floor(seconds));
    const QString time = QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
    // The mark: no win can take fewer drags than the least.
    const QString mark = moves <= leastDrags ? QStringLiteral(" ★") : QString();
    return tr("Paras %1 siirtoa%2, %3").arg(moves).arg(mark, time);
}

void PuzzleChooser::showFor(const QString& dataDir, QStringView playerName, const PuzzleChoice& selected)
{
    puzzles_.finishRecords();   // a win just written shows as the best
    const records::PuzzleBestsRead read = records::readPuzzleBests(dataDir, playerName);
    const QString unsolved = tr("Ei vielä ratkaistu");
    auto fill = [&](int row, const QString& name, int leastDrags, const QString& best) {
        list_->item(row)->setText(tr("%1   %2 siirtoa").arg(name).arg(leastDrags) + QLatin1Char('\n') + best);
    };

    const int own = board::layoutEntry(board::Layout::design()).leastDrags;
    const std::optional<records::OwnRow> ownRow = ownBest(dataDir, playerName);
    fill(0, PuzzleGame::ownName(), own, ownRow ? bestText(ownRow->moves, ownRow->seconds, own) : unsolved);

    const std::vector<board::Puzzle>& ladder = puzzles_.puzzles().ladder();
    for (std::size_t k = 0; k < ladder.size(); ++k) {
        const auto best = read.bests.find(ladder[k].key);
        fill(int(k) + 1, PuzzleGame::ladderName(k), ladder[k].leastDrags,
             best == read.bests.end() ? unsolved
                                      : bestText(best->second.moves, best->second.seconds, ladder[k].leastDrags));
    }

    problem_->setText(read.error);
    problem_->setVisible(!read.error.isEmpty());

    int row = 0;
    if (selected.kind == PuzzleChoice::Kind::Ladder)
        row = int(std::min(selected.ladder, ladder.size() - 1)) + 1;
    if (selected.kind == PuzzleChoice::Kind::Random)
        difficulty_->setCurrentIndex(int(std::find(std::begin(board::kDifficulties), std::end(board::kDifficulties),
                                                   selected.difficulty) -
                                         std::begin(board::kDifficulties)));
    list_->setCurrentRow(row);
    list_->scrollToItem(list_->item(row), QAbstractItemView::PositionAtCenter);

    show();
    keepOnScreen(this);
    raise();
    activateWindow();
    // The list has the keys, at every opening: a window manager gives the
    // focus back to the button used last when it activates the window, so
    // the list takes it again then.
    list_->setFocus();
    focusListOnActivation_ = true;
}

bool PuzzleChooser::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && std::exchange(focusListOnActivation_, false))
        list_->setFocus(Qt::ActiveWindowFocusReason);
    return handled;
}

QString PuzzleChooser::problem() const
{
    return problem_->isHidden() ? QString() : problem_->text();
}

void PuzzleChooser::playRow()
{
    const int row = list_->currentRow();
    if (row < 0)
        return;
    if (row == 0)
        emit chosen({.kind = PuzzleChoice::Kind::Own});
    else
        emit chosen({.kind = PuzzleChoice::Kind::Ladder, .ladder = std::size_t(row - 1)});
}

}  // namespace shell
