/*
 * Names the running operating system and translates such a name into the token a Windows user
 * agent carries. platformName() builds the name in the spelling the table uses, and tokenFor()
 * looks it up there.
 */
#include "analytics/windowsosstats.h"

#include <QSysInfo>

// ROW_COUNT must equal the number of rows. With fewer rows the remaining entries would hold null
// names, which compare equal to an empty name and would give it an empty token instead of
// DEFAULT_TOKEN.
const WindowsOsStats::Row WindowsOsStats::ROWS[ROW_COUNT] = {
    { "Windows Mobile", "Windows Mobile" },
    { "Windows CEPC", "Windows CEPC" },
    { "Windows PocketPC", "Windows PocketPC" },
    { "Windows SmartPhone", "Windows SmartPhone" },
    { "Windows CE", "Windows CE" },
    { "Windows NT", "Windows NT 3.1" },
    { "Windows 95", "Windows 95" },
    { "Windows 98", "Windows 98" },
    { "Windows ME", "Windows 98; Win 9x 4.90" },
    { "Windows 2000", "Windows NT 5.0" },
    { "Windows XP", "Windows NT 5.1" },
    { "Windows Server XP 64", "Windows NT 5.2" },
    { "Windows Server 2003", "Windows NT 5.2" },
    { "Windows Server 2003 R2", "Windows NT 5.2" },
    { "Windows Home Server", "Windows NT 6.0" },
    { "Windows Server 2008", "Windows NT 6.0" },
    { "Windows Server 2008 R2", "Windows NT 6.1" },
    { "Windows Server 2012", "Windows NT 6.2" },
    { "Windows Server 2012 R2", "Windows NT 6.3" },
    { "Windows Vista", "Windows NT 6.0" },
    { "Windows 7", "Windows NT 6.1" },
    { "Windows 8", "Windows NT 6.2" },
    { "Windows 8.1", "Windows NT 6.3" },
};

QString WindowsOsStats::platformName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows ") + QSysInfo::productVersion();
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Mac OS ") + QSysInfo::productVersion();
#else
    return QSysInfo::prettyProductName();
#endif
}

QString WindowsOsStats::platformToken()
{
    return tokenFor(platformName());
}

QString WindowsOsStats::tokenFor(const QString &name)
{
    // Whole names are compared, so "Windows Server 2003 R2" is not caught by the shorter row
    // before it, and "Windows 10" falls through to DEFAULT_TOKEN.
    for (const Row &row : ROWS) {
        if (name == QLatin1String(row.name))
            return QString::fromLatin1(row.token);
    }
    return DEFAULT_TOKEN;
}
