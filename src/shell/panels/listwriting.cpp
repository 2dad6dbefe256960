#include "shell/panels/listwriting.h"

#include <QCoreApplication>
#include <QLocale>

#include "records/oledate.h"

namespace shell {

ListWriting ListWriting::forGame()
{
    //: "1" where the result lists write dates and times in the desktop's
    //: short format, ranks as "1." and the time taken without its unit;
    //: "0" keeps the Finnish lists' own way.
    const QString style = QCoreApplication::translate("shell::ListWriting", "0");
    return ListWriting(style == QLatin1String("1"));
}

QString ListWriting::rank(int rank)
{
    return QStringLiteral("%1.").arg(rank);
}

QString ListWriting::date(const QString& finnish, double oleDate) const
{
    if (!desktop_)
        return finnish;
    const QDateTime when = records::fromOleDate(oleDate);
    return when.isValid() ? QLocale().toString(when, QLocale::ShortFormat) : finnish;
}

QString ListWriting::secondsUnit() const
{
    return desktop_ ? QString() : QStringLiteral(" s");
}

}  // namespace shell
