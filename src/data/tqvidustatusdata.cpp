#include "tqvidustatusdata.h"

#include <algorithm>
#include <limits>

TQVIduStatusData::TQVIduStatusData(const QString &text, QObject *parent) : TQVData(text, parent) { }

QString TQVIduStatusData::childText(const QString &name) const
{
    return TQVXml::text(root().firstChildElement(name));
}

QString TQVIduStatusData::iduType() const
{
    return childText(QStringLiteral("idutype"));
}

QString TQVIduStatusData::opStat() const
{
    return childText(QStringLiteral("opstat"));
}

int TQVIduStatusData::iduCfm() const
{
    const QString text = childText(QStringLiteral("iducfm"));
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            break;
        magnitude = std::min(magnitude * 10 + (c - u'0'), limit);
    }
    const qint64 value = negative ? -magnitude : magnitude;
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}
