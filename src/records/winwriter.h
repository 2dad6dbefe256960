#pragma once
// The wins of the game (results into Tulos.dat) and of the puzzles (into
// Tehtavat.json), written off the window's thread.  The window hands a win
// over and goes on at once (the big block glides out meanwhile); one thread
// of the writer's own writes the wins in the order they came, each under
// its file's lock.
//
// A win that cannot be written now (another copy holds the lock, a lock
// left behind cannot be taken over, the share is slow, the disk is full) is
// kept and tried again every Timing::retryEvery, for up to
// Timing::giveUpAfter from its handing over; the wins after it wait behind
// it, so the order holds.  The player hears of such a win once: when it is
// written late, or when it is given up (takeNews).  A win the file refuses
// as things stand (the file is damaged, or a link stands in its place),
// which waiting does not mend, is told at once, as before (takeFailures).
// At closing, lastTry() tries every win still kept once more, with the
// usual wait for its lock, and tells which are lost.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "records/puzzleresults.h"

namespace records {

class WinWriter {
public:
    struct Timing {
        std::chrono::milliseconds retryEvery{5000};
        std::chrono::milliseconds giveUpAfter{120000};
    };

    WinWriter();
    explicit WinWriter(Timing timing);
    // Every win still kept gets its last try (lastTry), unheard.
    ~WinWriter();
    WinWriter(const WinWriter&) = delete;
    WinWriter& operator=(const WinWriter&) = delete;

    // Called on the writer's thread, its lock held, each time news for the
    // player has come (a win written late or given up): it should only
    // pass the word on to the window's thread, which then calls takeNews.
    void onNews(std::function<void()> callback);
    // For the tests: the same wins, on another clock.
    void setTiming(Timing timing);

    // Hands a win over and returns at once: the game's own into Tulos.dat,
    // a puzzle's into Tehtavat.json.
    void recordResult(const QString& dataDir, const QString& playerName, int moves, float seconds,
                      const QDateTime& when);
    void record(const QString& dataDir, const QString& playerName, const PuzzleWin& win);

    // Waits until every win handed over has been tried (those behind a win
    // kept for later wait with it): what the lists read afterwards holds
    // every win written.
    void finish();
    // finish(), then the messages of the wins refused at once since the
    // last call, one after the other; empty when there were none.
    QString takeFailures();
    // The wins written late or given up since the last call, each told once.
    QString takeNews();
    // At closing: every win still kept is tried once more now, on the
    // caller's thread, with the usual wait for its lock.  Returns the news
    // not yet taken and which wins are lost (and why); the lost ones are
    // forgotten.
    QString lastTry();

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        QString dataDir;
        QString playerName;
        bool puzzle = false;
        PuzzleWin win;   // the layout only for a puzzle's
        Clock::time_point since;
        Clock::time_point nextTry;
        int tries = 0;
    };

    void hand(Job job);
    void run();
    static QString write(const Job& job, bool& refused);
    static QString describe(const Job& job);
    static QString fileOf(const Job& job);
    void addNews(const QString& text);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    Timing timing_;
    std::function<void()> onNews_;
    bool writing_ = false;   // the thread is writing the first job
    bool closing_ = false;   // lastTry has the jobs
    bool ending_ = false;
    QStringList failures_;
    QStringList news_;
    std::thread thread_;
};

}  // namespace records
