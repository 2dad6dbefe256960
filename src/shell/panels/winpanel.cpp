#include "shell/panels/winpanel.h"

#include <QPointF>
#include <cmath>

#include "records/scoring.h"
#include "shell/form/frmvipa1.h"
#include "shell/panels/messagepanel.h"

namespace shell {

namespace {

const QColor kHeadline(255, 192, 0);
constexpr int kFirstShadow = 33;  // the headline copy furthest right and down
constexpr int kGreetingX = 60;    // the greeting's left edge, past the copy's k

// Rounded to the nearest whole number, an exact half to the even one.
int rounded(double value)
{
    return int(std::nearbyint(value));
}

}  // namespace

void drawWinHeading(MessagePanel& panel, const QString& playerName)
{
    // A fresh sheet, which the gradient then covers whole.
    panel.clear();
    panel.shade([](double y) {
        return QColor(rounded(60 + y / 1.6), rounded(80 + y / 3.0), rounded(255 - y / 1.6));
    });

    // Four black copies to the lower right make the shadow; the coloured
    // one lies one pixel up and left of the last of them.  The greeting of
    // the copy furthest right ends inside the panel: a long name is cut.
    panel.setFontSize(16);
    const QString hello = frmVipa1::tr("Hyvä ");
    const QString bang = frmVipa1::tr(" !");
    const double room = panel.innerWidth() - (kFirstShadow + kGreetingX);
    QString greeting = hello + playerName + bang;
    if (panel.fitted(greeting, room) != greeting)
        greeting = hello + panel.fitted(playerName, room - panel.textWidth(hello) - panel.textWidth(bang)) + bang;
    auto headline = [&](int k) {
        panel.setFontSize(36);
        panel.currentX = k + 20;
        panel.currentY = k;
        panel.print(frmVipa1::tr("Mahtavaa!!"));
        panel.endLine();
        panel.setFontSize(16);
        panel.currentX = k + kGreetingX;
        panel.currentY = k + 80;
        panel.print(greeting);
        panel.endLine();
    };
    panel.setColor(Qt::black);
    panel.setShadow(true);
    for (int k = kFirstShadow; k >= 30; --k)
        headline(k);
    panel.setShadow(false);
    panel.setColor(kHeadline);
    headline(29);

    panel.setColor(kWinSummary);
    panel.endLine();
}

void printWinTime(MessagePanel& panel, float seconds)
{
    const records::MinutesSeconds time = records::splitTime(seconds);
    panel.print(frmVipa1::tr("                  Ajassa "));
    if (time.minutes >= 1) {
        panel.printNumber(time.minutes);
        panel.print(frmVipa1::tr("min "));
    }
    panel.printNumber(time.seconds);
    panel.print(frmVipa1::tr("sek"));
}

}  // namespace shell
