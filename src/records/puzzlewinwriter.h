#pragma once
// Puzzle wins recorded off the window's thread.  Recording a win reads,
// merges and rewrites the whole of Tehtavat.json, which takes a tenth of a
// second on a file of a thousand players and seconds on the largest; the
// window hands the win over and goes on at once (the big block glides out
// meanwhile).  One thread of its own writes the wins in the order they came,
// each under the file's lock as recordPuzzleWin writes it.  Its failures
// are kept for the window, which tells them once the result is up.
//
// The writer finishes every win handed over before it is destroyed, so a
// win still being written when the window closes is written before the
// program ends.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <QString>
#include <QStringList>

#include "records/puzzleresults.h"

namespace records {

class PuzzleWinWriter {
public:
    PuzzleWinWriter();
    ~PuzzleWinWriter();
    PuzzleWinWriter(const PuzzleWinWriter&) = delete;
    PuzzleWinWriter& operator=(const PuzzleWinWriter&) = delete;

    // Hands a win over for recording (recordPuzzleWin) and returns at once.
    void record(const QString& dataDir, const QString& playerName, const PuzzleWin& win);

    // Waits until every win handed over has been written (or has failed).
    void finish();

    // After finish(): the messages of the wins that could not be recorded
    // since the last call, one after the other; empty when all were.
    QString takeFailures();

private:
    struct Job {
        QString dataDir;
        QString playerName;
        PuzzleWin win;
    };

    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool writing_ = false;   // a job has been taken and is being written
    bool ending_ = false;
    QStringList failures_;
    std::thread thread_;
};

}  // namespace records
