#pragma once
// How the two result lists write a rank, a date and a time.  The Finnish
// game writes them as it always has (the Top Ten "13.12.26  11.31", the
// player's own results with seconds in the time of day and an "s" after
// the time taken).  Elsewhere both lists write the date and the time of
// day the same way, in the desktop's short format, ranks as "1." and the
// time taken as a plain number under its head.  The catalogue says which.

#include <QString>

namespace shell {

class ListWriting {
public:
    // The way of the game's language.
    static ListWriting forGame();

    bool desktopStyle() const { return desktop_; }
    // A row's rank, before its name, in the desktop's style (the Finnish
    // lists print the number as the panel prints numbers, then the dot).
    static QString rank(int rank);
    // The date of a record: `finnish` as the lists have it, or the desktop's.
    QString date(const QString& finnish, double oleDate) const;
    // What follows the time taken in the player's own results.
    QString secondsUnit() const;

private:
    explicit ListWriting(bool desktop) : desktop_(desktop) {}
    bool desktop_;
};

}  // namespace shell
