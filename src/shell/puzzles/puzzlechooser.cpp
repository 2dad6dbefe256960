#include "shell/puzzles/puzzlechooser.h"

#include "shell/look/screenfit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "board/layoutindex.h"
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
    // Enter plays the selected row: the other buttons never take it over
    // as the default, even when the focus was left on them.
    draw_->setAutoDefault(false);
    close_->setAutoDefault(false);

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

    // A look at the date each second while the chooser is up: a clock put
    // forward or a machine woken from sleep past midnight is seen too.
    dateTimer_ = new QTimer(this);
    dateTimer_->setInterval(1000);
    connect(dateTimer_, &QTimer::timeout, this, &PuzzleChooser::followTheDate);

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
    row(puzzles_.daily().layout());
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
    return tr("Paras %n siirtoa%1, %2", nullptr, moves).arg(mark, time);
}

void PuzzleChooser::showFor(const QString& dataDir, QStringView playerName, const PuzzleChoice& selected)
{
    dataDir_ = dataDir;
    playerName_ = playerName.toString();
    fillRows();
    select(selected);

    show();
    keepOnScreen(this);
    raise();
    activateWindow();
    // The list has the keys, at every opening: a window manager gives the
    // focus back to the button used last when it activates the window, so
    // the list takes it again then.
    list_->setFocus();
    focusListOnActivation_ = true;
    dateTimer_->start();
}

void PuzzleChooser::hideEvent(QHideEvent* event)
{
    dateTimer_->stop();
    QDialog::hideEvent(event);
}

void PuzzleChooser::followTheDate()
{
    if (puzzles_.today() == shownDate_)
        return;
    const std::optional<PuzzleChoice> selected = rowChoice(list_->currentRow());
    fillRows();
    if (selected)
        select(*selected);
}

void PuzzleChooser::fillRows()
{
    puzzles_.finishRecords();   // a win just written shows as the best
    const records::PuzzleBestsRead read = records::readPuzzleBests(dataDir_, playerName_);
    const QString unsolved = tr("Ei vielä ratkaistu");
    auto fill = [&](int row, const QString& name, int leastDrags, const QString& best) {
        list_->item(row)->setText(tr("%1   %n siirtoa", nullptr, leastDrags).arg(name) + QLatin1Char('\n') + best);
    };

    const int own = board::layoutEntry(board::Layout::design()).leastDrags;
    const std::optional<records::OwnRow> ownRow = ownBest(dataDir_, playerName_);
    fill(0, PuzzleGame::ownName(), own, ownRow ? bestText(ownRow->moves, ownRow->seconds, own) : unsolved);

    auto bestOf = [&](board::ClassKey key, int leastDrags) {
        const auto best = read.bests.find(key);
        return best == read.bests.end() ? unsolved
                                        : bestText(best->second.moves, best->second.seconds, leastDrags);
    };
    // A new date brings a new puzzle of the day.
    shownDate_ = puzzles_.today();
    const board::Puzzle daily = puzzles_.daily();
    list_->item(kDailyRow)->setIcon(QIcon(pictures_.picture(daily.layout())));
    fill(kDailyRow, PuzzleGame::dailyName(), daily.leastDrags, bestOf(daily.key, daily.leastDrags));

    const std::vector<board::Puzzle>& ladder = puzzles_.puzzles().ladder();
    for (std::size_t k = 0; k < ladder.size(); ++k)
        fill(ladderRow(k), PuzzleGame::ladderName(k), ladder[k].leastDrags, bestOf(ladder[k].key, ladder[k].leastDrags));
    fillOwnRows(read.bests);
    for (std::size_t k = 0; k < ownLayouts_.size(); ++k) {
        const int least = board::layoutEntry(board::fromClassKey(ownLayouts_[k])).leastDrags;
        fill(ladderRow(ladder.size() + k), tr("Tehtävä"), least, bestOf(ownLayouts_[k], least));
    }

    problem_->setText(read.error);
    problem_->setVisible(!read.error.isEmpty());
}

void PuzzleChooser::select(const PuzzleChoice& selected)
{
    const std::vector<board::Puzzle>& ladder = puzzles_.puzzles().ladder();
    int row = 0;
    if (selected.kind == PuzzleChoice::Kind::Ladder)
        row = ladderRow(std::min(selected.ladder, ladder.size() - 1));
    if (selected.kind == PuzzleChoice::Kind::Daily)
        row = kDailyRow;
    if (selected.kind == PuzzleChoice::Kind::Layout) {
        // Its own row once won, else the rung of the ladder of its difficulty.
        const board::ClassKey key = board::classKey(selected.layout);
        const auto own = std::find(ownLayouts_.begin(), ownLayouts_.end(), key);
        const int least = board::layoutEntry(selected.layout).leastDrags;
        row = own != ownLayouts_.end()
                  ? ladderRow(ladder.size() + std::size_t(own - ownLayouts_.begin()))
                  : ladderRow(std::size_t(std::clamp(least - board::Puzzles::kEasiest, 0, int(ladder.size()) - 1)));
    }
    if (selected.kind == PuzzleChoice::Kind::Random)
        difficulty_->setCurrentIndex(int(std::find(std::begin(board::kDifficulties), std::end(board::kDifficulties),
                                                   selected.difficulty) -
                                         std::begin(board::kDifficulties)));
    list_->setCurrentRow(row);
    list_->scrollToItem(list_->item(row), QAbstractItemView::PositionAtCenter);
}

bool PuzzleChooser::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && std::exchange(focusListOnActivation_, false)) {
        list_->setFocus(Qt::ActiveWindowFocusReason);
        // A window manager may place the window again as it maps it, and
        // only now are its frame's borders known.
        keepOnScreen(this);
    }
    return handled;
}

QString PuzzleChooser::problem() const
{
    return problem_->isHidden() ? QString() : problem_->text();
}

void PuzzleChooser::fillOwnRows(const records::PuzzleBests& bests)
{
    const std::size_t ladderSize = puzzles_.puzzles().ladder().size();
    while (list_->count() > ladderRow(ladderSize))
        delete list_->takeItem(list_->count() - 1);

    // Every layout won that has no row above: not the game's own start, no
    // rung of the ladder, not today's puzzle; a key that is no layout the
    // board can hold is passed over.
    const board::ClassKey design = board::classKey(board::Layout::design());
    const board::ClassKey daily = puzzles_.daily().key;
    std::vector<std::pair<QDateTime, board::ClassKey>> won;
    for (const auto& [key, best] : bests) {
        if (key == design || key == daily || board::layoutIndex(key) == board::kNotALayout)
            continue;
        if (puzzles_.puzzles().ladderIndexOf(board::fromClassKey(key)))
            continue;
        won.emplace_back(best.lastWin(), key);
    }
    std::sort(won.begin(), won.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    ownLayouts_.clear();
    for (const auto& [when, key] : won) {
        ownLayouts_.push_back(key);
        auto* item = new QListWidgetItem(QIcon(pictures_.picture(board::fromClassKey(key))), QString(), list_);
        item->setSizeHint(QSize(pictures_.size().width() + 300, pictures_.size().height() + 4));
    }
}

std::optional<PuzzleChoice> PuzzleChooser::rowChoice(int row) const
{
    const std::size_t ladderSize = puzzles_.puzzles().ladder().size();
    if (row < 0)
        return std::nullopt;
    if (row == 0)
        return PuzzleChoice{.kind = PuzzleChoice::Kind::Own};
    if (row == kDailyRow)
        return PuzzleChoice{.kind = PuzzleChoice::Kind::Daily};
    if (row < ladderRow(ladderSize))
        return PuzzleChoice{.kind = PuzzleChoice::Kind::Ladder, .ladder = std::size_t(row - ladderRow(0))};
    if (std::size_t(row - ladderRow(ladderSize)) < ownLayouts_.size())
        return PuzzleChoice{.kind = PuzzleChoice::Kind::Layout,
                            .layout = board::fromClassKey(ownLayouts_[std::size_t(row - ladderRow(ladderSize))])};
    return std::nullopt;
}

void PuzzleChooser::playRow()
{
    if (const std::optional<PuzzleChoice> choice = rowChoice(list_->currentRow()))
        emit chosen(*choice);
}

}  // namespace shell
