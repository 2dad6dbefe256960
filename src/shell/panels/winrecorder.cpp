#include "shell/panels/winrecorder.h"

#include <QTimer>

#include "shell/play/boardgate.h"

namespace shell {

namespace {

// How often a word that waits looks again whether the board is still.
constexpr int kStillLookMs = 250;

}  // namespace

WinRecorder::WinRecorder(BoardGate& gate, QObject* parent) : QObject(parent), gate_(gate), still_(new QTimer(this))
{
    still_->setSingleShot(true);
    still_->setInterval(kStillLookMs);
    connect(still_, &QTimer::timeout, this, &WinRecorder::tellWhenStill);
    // The writer's thread only passes the word on to the window's.
    writer_.onNews([this] { QMetaObject::invokeMethod(this, &WinRecorder::tellWhenStill, Qt::QueuedConnection); });
}

WinRecorder::~WinRecorder()
{
    writer_.onNews(nullptr);
}

void WinRecorder::tellWhenStill()
{
    const BoardFacts facts = gate_.facts();
    for (Fact busy : {Fact::MouseDrag, Fact::KeyHold, Fact::HintedDrag, Fact::ExitGlide, Fact::Box}) {
        if (facts.has(busy)) {
            still_->start();
            return;
        }
    }
    if (const QString news = writer_.takeNews(); !news.isEmpty())
        emit tell(news);
}

void WinRecorder::closing()
{
    still_->stop();
    if (const QString told = writer_.lastTry(); !told.isEmpty())
        emit tell(told);
}

}  // namespace shell
