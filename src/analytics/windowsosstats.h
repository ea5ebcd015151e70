#pragma once

#include <QString>

// The operating system's name as the platform reports it, and the token a
// Windows user agent carries for it ("Windows 7" -> "Windows NT 6.1").
class WindowsOsStats
{
public:
    struct Row
    {
        const char *name;
        const char *token;
    };
    static constexpr int ROW_COUNT = 23;
    // In order; the first row whose name matches wins.
    static const Row ROWS[ROW_COUNT];
    // What a name no row matches, or no name at all, gives.
    static inline const QString DEFAULT_TOKEN = QStringLiteral("Windows");

    // "Windows <version>" on Windows, "Mac OS <version>" on macOS (the
    // version as the system reports it, 10.9.5 or 13.0), the system's own
    // product name elsewhere.
    static QString platformName();
    // tokenFor(platformName()).
    static QString platformToken();
    // The token of the first row whose name equals name exactly, letter case
    // included; DEFAULT_TOKEN when none does.
    static QString tokenFor(const QString &name);
};
