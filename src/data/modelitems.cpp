// The model's start-up step, stored items, locale, texts and option tables.
#include "model.h"

#include "data/localstore.h"
#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"
#include "net/mysolvanesession.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

#include <memory>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcModel)

QStringList Model::localeChain = { QStringLiteral("en_US") };

namespace {

QList<OptionItem> timeOptions(bool twelveHour)
{
    QList<OptionItem> items;
    for (int minutes = 0; minutes < 24 * 60; minutes += 15) {
        const int hour = minutes / 60;
        const QString value = QStringLiteral("%1:%2")
                                      .arg(hour, 2, 10, QLatin1Char('0'))
                                      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
        QString label = value;
        if (twelveHour) {
            label = QStringLiteral("%1:%2%3")
                            .arg(hour % 12 == 0 ? 12 : hour % 12)
                            .arg(minutes % 60, 2, 10, QLatin1Char('0'))
                            .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
        }
        items.append({ label, value });
    }
    return items;
}

QList<OptionItem> temperatureOptions(double from, double to, double step, int decimals)
{
    QList<OptionItem> items;
    for (int i = 0; from + i * step <= to; ++i) {
        const double value = from + i * step;
        items.append({ QString::number(value, 'f', decimals) + QChar(0x00B0), value });
    }
    return items;
}

std::vector<std::unique_ptr<QTranslator>> &installedTranslators()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

} // namespace

const QList<OptionItem> Model::SETPOINT_TIMES_12 = timeOptions(true);
const QList<OptionItem> Model::SETPOINT_TIMES_24 = timeOptions(false);
const QList<OptionItem> Model::SETPOINT_TEMPS_F = temperatureOptions(50, 90, 1, 0);
const QList<OptionItem> Model::SETPOINT_TEMPS_C = temperatureOptions(10, 32, 0.5, 1);

namespace {

QStringList localItemKeys()
{
    return { Model::LOCAL_STORAGE_USERNAME, Model::LOCAL_STORAGE_PASSWORD,
             Model::LOCAL_STORAGE_REMEMBER, Model::LOCAL_STORAGE_API_URL };
}

} // namespace

void Model::init()
{
    LocalStore::instance()->preload(localItemKeys());
    initSession();
    initLocale();
}

void Model::initDeferringItems()
{
    LocalStore::instance()->expectLoad();
    initLocale();
}

void Model::loadLocalItems()
{
    LocalStore *store = LocalStore::instance();
    store->load(localItemKeys());
    store->whenReady(store, [] { initSession(); });
}

void Model::whenLocalItemsReady(QObject *context, std::function<void()> then)
{
    LocalStore::instance()->whenReady(context, std::move(then));
}

void Model::initSession()
{
    QString url = launchApiUrl;
    if (url.isEmpty())
        url = getLocalItem(LOCAL_STORAGE_API_URL);
    if (!url.isEmpty())
        MySolvaneSession::apiURL = url;
}

void Model::initLocale()
{
    initLocale(QLocale().uiLanguages());
}

void Model::initLocale(const QStringList &preferredLanguages)
{
    const QString first = preferredLanguages.isEmpty() ? QString() : preferredLanguages.first();
    if (first.contains(QLatin1String("es"), Qt::CaseInsensitive))
        localeChain = { QStringLiteral("es_ES"), QStringLiteral("en_US") };
    else if (first.contains(QLatin1String("fr"), Qt::CaseInsensitive))
        localeChain = { QStringLiteral("fr_FR"), QStringLiteral("en_US") };
    else
        localeChain = { QStringLiteral("en_US") };
}

void Model::installTranslators()
{
    auto &translators = installedTranslators();
    for (const auto &translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    translators.clear();
    // Qt asks the translator installed last first: the chain's first locale
    // goes in last, so a text it lacks falls back along the chain.
    for (auto it = localeChain.crbegin(); it != localeChain.crend(); ++it) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral(":/i18n/content_") + *it)) {
            qCWarning(lcModel) << "no texts for" << *it;
            continue;
        }
        QCoreApplication::installTranslator(translator.get());
        translators.push_back(std::move(translator));
    }
}

void Model::saveLocalItem(const QString &key, const QString &value)
{
    LocalStore::instance()->saveItem(key, value);
}

QString Model::getLocalItem(const QString &key)
{
    return LocalStore::instance()->item(key);
}

namespace {

// The bundle's ids that reach Model::text from data or from several screens,
// marked once here with their English text and a note for the translators
// (lupdate reads them; see src/data/i18n). A call with a literal id marks it
// in place: Model::text(QT_TRID_NOOP("id")) after the same two comments.
[[maybe_unused]] const char *const DATA_TEXT_IDS[] = {
    // The codes of the system document's mode and fan mode (getModeLocalized,
    // TQVSystemData::getLocalizedZoneActivityFan) and the home screen's fan text.
    //: A system mode: heating and cooling are off; also the fan mode "off"
    //% "Off"
    QT_TRID_NOOP("off"),
    //: A system mode: the system heats
    //% "Heat"
    QT_TRID_NOOP("heat"),
    //: A system mode: the system cools
    //% "Cool"
    QT_TRID_NOOP("cool"),
    //: A system mode: the system heats or cools as needed; also the fan mode that runs the fan only with them
    //% "Auto"
    QT_TRID_NOOP("auto"),
    //: A system mode: heating by the backup heat alone
    //% "Emergency heat"
    QT_TRID_NOOP("eheat"),
    //: The fan mode shown on the home screen when the fan runs all the time, at any speed
    //% "On"
    QT_TRID_NOOP("on"),
    //: A fan speed
    //% "Low"
    QT_TRID_NOOP("low"),
    //: A fan speed
    //% "Medium"
    QT_TRID_NOOP("med"),
    //: A fan speed
    //% "High"
    QT_TRID_NOOP("high"),
    // Texts that screens look up by id where no call marks them.
    //: Copyright line of the About screen
    //% "© My Tarsel. All rights reserved."
    QT_TRID_NOOP("about2"),
    //: Zone status: the temperature of the air leaving the unit; {0} is the reading with its units
    //% "Leaving air: {0}"
    QT_TRID_NOOP("zoneStatus.lat.format"),
    //: Units written after a temperature in Fahrenheit
    //% "°F"
    QT_TRID_NOOP("temperatureUnitsTitleUnitsF"),
    //: Units written after a temperature in Celsius
    //% "°C"
    QT_TRID_NOOP("temperatureUnitsTitleUnitsC"),
    //: Stands for a number that is not known
    //% "--"
    QT_TRID_NOOP("blankNumber"),
};

} // namespace

QString Model::text(const QString &key)
{
    const QByteArray id = key.toUtf8();
    return qtTrId(id.constData());
}

QString Model::getModeLocalized(const QString &key)
{
    return text(key);
}

QString Model::getLocalizedActivity(const QString &period)
{
    static const QHash<QString, QString> keys = {
        //: A period of the schedule, upper-cased on the home screen: from waking up
        //% "Wake"
        { QStringLiteral("1"), QStringLiteral(QT_TRID_NOOP("wake")) },
        //: A period of the schedule, upper-cased on the home screen: the day, usually away
        //% "Day"
        { QStringLiteral("2"), QStringLiteral(QT_TRID_NOOP("day")) },
        //: A period of the schedule, upper-cased on the home screen: the evening at home
        //% "Evening"
        { QStringLiteral("3"), QStringLiteral(QT_TRID_NOOP("eve")) },
        //: A period of the schedule, upper-cased on the home screen: the night
        //% "Sleep"
        { QStringLiteral("4"), QStringLiteral(QT_TRID_NOOP("sleep")) },
    };
    //: Upper-cased on the home screen when the schedule runs but its current period is not known
    //% "Schedule"
    return text(keys.value(period, QStringLiteral(QT_TRID_NOOP("activityUnknown"))));
}

QString Model::getCurrentDay()
{
    return systemStatusData ? systemStatusData->day() : QStringLiteral("0");
}

QString Model::getZoneCurrentActivity(int zone)
{
    return systemStatusData ? systemStatusData->getZoneCurrentActivity(zone) : QStringLiteral("0");
}

QString Model::formatDate(const QDateTime &time, const QString &pattern)
{
    // Pattern letters of Unicode Technical Standard 35 that Qt spells otherwise:
    // "a" (AM or PM) is Qt's "AP", "z" (zone) is Qt's "t", "E" (weekday) is "d".
    QString qtPattern;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c == u'\'') {
            qtPattern += c;
            continue;
        }
        if (c == u'a') {
            qtPattern += QStringLiteral("AP");
            while (i + 1 < pattern.size() && pattern.at(i + 1) == u'a')
                ++i;
        } else if (c == u'z') {
            qtPattern += QLatin1Char('t');
            while (i + 1 < pattern.size() && pattern.at(i + 1) == u'z')
                ++i;
        } else if (c == u'E') {
            qsizetype run = 1;
            while (i + 1 < pattern.size() && pattern.at(i + 1) == u'E') {
                ++i;
                ++run;
            }
            qtPattern += run >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
        } else {
            qtPattern += c;
        }
    }
    return QLocale::c().toString(time.toLocalTime(), qtPattern);
}

QString Model::getFormattedTime(const QDateTime &time, const QString &format)
{
    const QString f = !format.isNull() ? format : systemData ? systemData->timeFormat() : QString();
    return formatDate(time, f == u"24" ? QStringLiteral("HH:mm") : QStringLiteral("h:mma"));
}

const QList<OptionItem> &Model::getSetPointTimeOptions(const QString &format)
{
    const QString f = !format.isNull() ? format : systemData ? systemData->timeFormat() : QString();
    return f == u"24" ? SETPOINT_TIMES_24 : SETPOINT_TIMES_12;
}

const QList<OptionItem> &Model::getSetPointTempOptions(const QString &units)
{
    const QString u = !units.isNull() ? units : systemData ? systemData->cfgem() : QString();
    return u == u"c" ? SETPOINT_TEMPS_C : SETPOINT_TEMPS_F;
}
