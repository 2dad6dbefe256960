#pragma once
// The wins on their way to the files, and what the player hears of them.
// The window hands every win to the writer (records::WinWriter: the game's
// own into Tulos.dat, a puzzle's into Tehtavat.json), which writes it off
// the window's thread and keeps one that cannot be written now, trying it
// again for a while.
//
//  - A win the file refuses as things stand is told with the win's result,
//    once the board is reset after the glide (the window asks failures()).
//  - A win written late, or given up, is told once, when the board is
//    still: never while a drag is under way, the big block glides out or a
//    box is up (the gate tells).
//  - At closing, the last try tells which wins are lost (closing()).

#include <QObject>
#include <QString>

#include "records/winwriter.h"

class QTimer;

namespace shell {

class BoardGate;

class WinRecorder : public QObject {
    Q_OBJECT
public:
    explicit WinRecorder(BoardGate& gate, QObject* parent = nullptr);
    ~WinRecorder() override;

    records::WinWriter& writer() { return writer_; }
    // Every win handed over has been tried: the lists read after this.
    void finish() { writer_.finish(); }
    // The wins refused at once, for the notice after the win.
    QString failures() { return writer_.takeFailures(); }
    // The window closes: one last try for every win still kept, then the
    // player is told of what has not been told yet and of every win lost.
    void closing();

signals:
    // What the player is to be told, in a box.
    void tell(const QString& text);

private:
    // The news of the writer, told once the board is still.
    void tellWhenStill();

    BoardGate& gate_;
    QTimer* still_;   // looks again while the board is busy
    records::WinWriter writer_;
};

}  // namespace shell
