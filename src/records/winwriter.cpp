/*
 * Writes wins from a queue on one worker thread, which the first hand-over starts. All shared
 * state sits under mutex_, and every change notifies changed_, the one condition variable. run
 * takes the front job and writes it with the lock released. It then drops the job, reports it in
 * failures_ or news_, or schedules its next try, while later jobs wait behind it. finish waits on
 * the same variable until the front job has been tried. lastTry sets closing_ so the thread stops
 * taking jobs, then writes the leftovers on the caller's thread; the destructor calls it before
 * ending and joining the thread.
 */
#include "records/winwriter.h"

#include "records/fileio.h"
#include "records/oledate.h"
#include "records/puzzleresultsfile.h"
#include "records/resultrecord.h"
#include "records/resultsfile.h"
#include "records/scoring.h"
#include "records/words.h"

namespace records {

namespace {

// A failure's message without its headline: the headline says the win was
// not written, which the writer's own words say already.
QString whyOf(const QString& error)
{
    // Keeps everything after the first line; a one-line error gives an empty string.
    return error.section(u'\n', 1);
}

}  // namespace

WinWriter::WinWriter() : WinWriter(Timing{}) {}

WinWriter::WinWriter(Timing timing) : timing_(timing) {}

WinWriter::~WinWriter()
{
    // lastTry empties the queue first, so the thread has nothing left when it is told to end; the
    // text it returns is dropped.
    lastTry();
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
        // Cleared under the lock, so no news callback runs once destruction has begun.
        onNews_ = nullptr;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void WinWriter::onNews(std::function<void()> callback)
{
    std::lock_guard lock(mutex_);
    onNews_ = std::move(callback);
}

void WinWriter::setTiming(Timing timing)
{
    {
        std::lock_guard lock(mutex_);
        timing_ = timing;
    }
    changed_.notify_all();
}

void WinWriter::recordResult(const QString& dataDir, const QString& playerName, int moves, float seconds,
                             const QDateTime& when)
{
    Job job;
    job.dataDir = dataDir;
    job.playerName = playerName;
    job.win = {0, moves, seconds, when};
    hand(std::move(job));
}

void WinWriter::record(const QString& dataDir, const QString& playerName, const PuzzleWin& win)
{
    Job job;
    job.dataDir = dataDir;
    job.playerName = playerName;
    job.puzzle = true;
    job.win = win;
    hand(std::move(job));
}

void WinWriter::hand(Job job)
{
    {
        std::lock_guard lock(mutex_);
        // since is stamped here, so giveUpAfter counts from the hand-over, not from the first try.
        job.since = Clock::now();
        jobs_.push_back(std::move(job));
        // The thread starts with the first win: most runs record none.
        if (!thread_.joinable())
            thread_ = std::thread(&WinWriter::run, this);
    }
    changed_.notify_all();
}

void WinWriter::finish()
{
    std::unique_lock lock(mutex_);
    // Returns once nothing is being written and the front job, if any, has been tried at least
    // once, or lastTry holds the jobs; a job waiting for its retry does not keep it waiting.
    changed_.wait(lock, [this] { return !writing_ && (jobs_.empty() || jobs_.front().tries > 0 || closing_); });
}

QString WinWriter::takeFailures()
{
    finish();
    std::lock_guard lock(mutex_);
    const QString text = failures_.join(u'\n');
    failures_.clear();
    return text;
}

QString WinWriter::takeNews()
{
    std::lock_guard lock(mutex_);
    const QString text = news_.join(QStringLiteral("\n\n"));
    news_.clear();
    return text;
}

void WinWriter::addNews(const QString& text)
{
    // Runs with mutex_ held by its callers, since news_ is shared with takeNews; the callback also
    // runs under that lock.
    news_.append(text);
    if (onNews_)
        onNews_();
}

QString WinWriter::fileOf(const Job& job)
{
    return job.puzzle ? kPuzzleResultsFile : kResultsFile;
}

QString WinWriter::describe(const Job& job)
{
    const QString name = job.playerName.isEmpty() ? Words::tr("nimetön pelaaja") : job.playerName;
    const QString time = displayLocale().toString(job.win.when.time(), QLocale::ShortFormat);
    if (job.puzzle)
        return Words::tr("%1: tehtävä, siirtoja %2, aika %3 s, klo %4")
            .arg(name, formatNumber(job.win.moves), formatNumber(job.win.seconds), time);
    return Words::tr("%1: siirtoja %2, aika %3 s, klo %4")
        .arg(name, formatNumber(job.win.moves), formatNumber(job.win.seconds), time);
}

QString WinWriter::write(const Job& job, bool& refused)
{
    refused = false;
    if (job.puzzle)
        return recordPuzzleWin(job.dataDir, job.playerName, job.win, &refused);
    return appendResult(job.dataDir,
                        makeResult(job.playerName, job.win.moves, job.win.seconds, toOleDate(job.win.when)),
                        &refused);
}

void WinWriter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // ending_ is checked before the queue, so the thread exits even with jobs left.
        if (ending_)
            return;
        if (jobs_.empty() || closing_) {
            changed_.wait(lock);
            continue;
        }
        if (jobs_.front().tries > 0 && Clock::now() < jobs_.front().nextTry) {
            // Sleeps until the front job's retry time; a hand-over or setTiming wakes it early,
            // and the checks run again.
            changed_.wait_until(lock, jobs_.front().nextTry);
            continue;
        }
        // Copied so the write can run unlocked while the window goes on appending to jobs_.
        const Job job = jobs_.front();
        writing_ = true;
        lock.unlock();
        bool refused = false;
        const QString error = write(job, refused);
        lock.lock();
        writing_ = false;
        // Only this thread takes jobs while it writes: the one written is
        // still the first.
        Job& head = jobs_.front();
        ++head.tries;
        const Clock::time_point now = Clock::now();
        if (error.isEmpty()) {
            if (head.tries > 1)
                addNews(Words::tr("Voitto tallennettiin myöhässä tiedostoon %1 (%2).")
                            .arg(fileOf(head), describe(head)));
            jobs_.pop_front();
        } else if (refused && head.tries == 1) {
            failures_.append(error);
            jobs_.pop_front();
        } else if (refused || now - head.since >= timing_.giveUpAfter) {
            addNews(Words::tr("Voittoa ei saatu tallennettua tiedostoon %1, eikä sitä enää yritetä (%2).")
                        .arg(fileOf(head), describe(head))
                    + u'\n' + whyOf(error));
            jobs_.pop_front();
        } else {
            head.nextTry = now + timing_.retryEvery;
        }
        changed_.notify_all();
    }
}

QString WinWriter::lastTry()
{
    std::deque<Job> left;
    QStringList told;
    {
        std::unique_lock lock(mutex_);
        closing_ = true;
        changed_.notify_all();
        // Waits for a write in progress to end, so that job is not written again here; the thread
        // then idles while closing_ is set.
        changed_.wait(lock, [this] { return !writing_; });
        left.swap(jobs_);
        told = news_;
        news_.clear();
    }
    for (const Job& job : left) {
        bool refused = false;
        // Written on the caller's thread without the lock; the write itself waits for the file's
        // lock as usual.
        const QString error = write(job, refused);
        if (!error.isEmpty())
            told << Words::tr("Voittoa ei saatu tallennettua tiedostoon %1, ja se jää tallentamatta (%2).")
                            .arg(fileOf(job), describe(job))
                        + u'\n' + whyOf(error);
    }
    {
        std::lock_guard lock(mutex_);
        // Clearing closing_ lets the thread and finish go on; jobs handed over meanwhile stay
        // queued for the thread.
        closing_ = false;
    }
    changed_.notify_all();
    return told.join(QStringLiteral("\n\n"));
}

}  // namespace records
