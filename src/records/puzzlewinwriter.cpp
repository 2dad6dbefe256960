/*
 * Queues wins from the caller and writes them in arrival order on one worker thread, which the
 * first record() starts. The queue, the writing_ flag and the failures are shared under mutex_,
 * and every change is signalled on changed_. finish() waits for an empty queue with no write
 * underway, and takeFailures() returns the collected messages after that wait.
 */
#include "records/puzzlewinwriter.h"

#include "records/puzzleresultsfile.h"

namespace records {

PuzzleWinWriter::PuzzleWinWriter() = default;

PuzzleWinWriter::~PuzzleWinWriter()
{
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();   // after the last win handed over
}

void PuzzleWinWriter::record(const QString& dataDir, const QString& playerName, const PuzzleWin& win)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({dataDir, playerName, win});
        // The thread starts with the first win: most runs record none.
        if (!thread_.joinable())
            thread_ = std::thread(&PuzzleWinWriter::run, this);
    }
    changed_.notify_all();
}

void PuzzleWinWriter::finish()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !writing_; });
}

QString PuzzleWinWriter::takeFailures()
{
    finish();
    std::lock_guard lock(mutex_);
    const QString text = failures_.join(u'\n');
    failures_.clear();
    return text;
}

void PuzzleWinWriter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // Ending with jobs still queued does not stop the loop: each remaining job is written
        // first.
        changed_.wait(lock, [this] { return !jobs_.empty() || ending_; });
        if (jobs_.empty())
            return;   // ending, and nothing left to write
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set before unlocking, so finish() cannot see an empty queue and return while this job is
        // still being written.
        writing_ = true;
        // The lock is released for the slow write, so record() can queue more jobs meanwhile.
        lock.unlock();
        const QString error = recordPuzzleWin(job.dataDir, job.playerName, job.win);
        lock.lock();
        writing_ = false;
        if (!error.isEmpty())
            failures_.append(error);
        changed_.notify_all();
    }
}

}  // namespace records
