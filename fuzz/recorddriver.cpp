/*
 * Feeds one text to the system, status, utility event and equipment records, then to the time and
 * unit conversions, calling readers and setters with many combinations of arguments. The system
 * record goes first, because its tree supplies the ids, texts and numbers that are added to a
 * shared set of arguments, which the later drivers only read. What readers return is not compared
 * with anything expected; it ends in a volatile sink, so a reader fails by crashing or hanging.
 * The system record is checked further: numbers written by its setters must be clean, its XML must
 * read back as written, and a copy must match its record and its tree must outlive it. Breaches
 * are collected as messages, and an empty list means none was found.
 */
#include "recorddriver.h"

#include "data/model.h"
#include "data/mysolvaneutilityeventsdata.h"
#include "data/tqviduconfigdata.h"
#include "data/tqvidustatusdata.h"
#include "data/tqvoduconfigdata.h"
#include "data/tqvodustatusdata.h"
#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"
#include "data/tqvxml.h"
#include "datetimeoffset.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

// How many ids, texts and numbers of each kind are taken from the input, and
// how many nodes are looked at for them: enough for the fuzzer to steer the
// arguments, few enough that one input runs in milliseconds.
constexpr int PICKED = 3;
constexpr int NODES_LOOKED_AT = 4000;

// What the readers and setters are called with.
struct Arguments
{
    // The fixed entries keep the lists from being empty, which pick() needs for its modulo and
    // useStamp() for wholes.last(). pickArguments() only appends, so they also keep their
    // positions whatever the document holds.
    QList<int> zones { 0, 1, 2, 9, -1 };
    QStringList activities { QStringLiteral("wake"), QStringLiteral("day"), QStringLiteral("manual"),
                             QStringLiteral("vacation"), QString() };
    QStringList days { QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("7"),
                       QStringLiteral("8") };
    QStringList periods { QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"),
                          QStringLiteral("5") };
    QStringList times { QStringLiteral("00:00"), QStringLiteral("00:10"), QStringLiteral("05:45"),
                        QStringLiteral("12:00"), QStringLiteral("23:59"), QStringLiteral("24:00"),
                        QStringLiteral("7:05"), QString() };
    QStringList units { QStringLiteral("f"), QStringLiteral("c"), QString() };
    QStringList texts { QString(), QStringLiteral("on"), QStringLiteral("off"), QStringLiteral("auto"),
                        QStringLiteral("vacation"), QStringLiteral("price"), QStringLiteral("demand") };
    // The values a plain decimal writer handles worst: NaN and the infinities have no decimal
    // text, -0.0 compares equal to 0 but keeps its sign, 5e-324 is the smallest positive double,
    // and 1e308 times 1.8 is already past the largest one.
    QList<double> temps { NaN, Inf, -Inf, -0.0, 0, -2.5, 45, 49.5, 50, 59.875, 69.8125, 71.5,
                          73, 88.4, 89.625, 90, 91, 1e308, -1e308, 5e-324 };
    // Both ends of int are here so that plain addition or negation on them would overflow.
    // useStamp() takes the last entry, which is IntMax unless the document added whole numbers of
    // its own.
    QList<int> wholes { IntMin, -1, 0, 1, 5, 59, 100, IntMax };
    // Three shapes of a stamp: with seconds and a negative offset, without seconds and in UTC, and
    // with a four-digit fraction and an offset of nearly a day at the end of year 9999.
    QStringList dateTexts { QStringLiteral("2014-03-02T09:15:00-05:00"), QStringLiteral("2014-03-09T02:30Z"),
                            QStringLiteral("9999-12-31T23:59:59.9999+23:59") };
};

// The limit counts only what was picked, through seen, not the fixed entries of the list. A picked
// value that equals a fixed one is therefore appended again: an "on" in the document gives texts a
// second "on" and uses one of its three places. Such duplicates cost time but do no harm.
void addPicked(QStringList &list, QSet<QString> &seen, const QString &value)
{
    if (!seen.contains(value) && seen.size() < PICKED) {
        seen.insert(value);
        list.append(value);
    }
}

// Adds to the fixed arguments the ids, texts and numbers of the document, in
// document order, walking the tree without recursion.
void pickArguments(const QDomNode &root, Arguments &args)
{
    // Each kind has its own set and so its own limit of three; a document with hundreds of ids
    // still leaves room for its times and numbers.
    QSet<QString> ids, texts, times, dates;
    QSet<double> temps;
    QSet<int> wholes;
    // Deliberately loose: signs, blanks and any count of digits are let through, so "-1 : +30" and
    // "99:99" reach the time setters as well as "07:05". A second colon, as in "12:00:00", does
    // not match.
    const QRegularExpression clock(QStringLiteral("^\\s*[0-9+-]+\\s*:\\s*[0-9+-]+\\s*$"));
    int looked = 0;
    QDomNode node = root;
    // Both ends of the walk are bounded: it stops when the tree is used up or after 4000 nodes,
    // whichever comes first.
    while (!node.isNull() && looked++ < NODES_LOOKED_AT) {
        if (node.isElement()) {
            const QDomElement element = node.toElement();
            if (element.hasAttribute(QStringLiteral("id"))) {
                const QString id = element.attribute(QStringLiteral("id"));
                // One id serves as activity, day and period at once, since the same attribute name
                // is read on whatever element carries it. An id of "12" also becomes zone 12;
                // "wake" is no number and stays a text; "2" is already a fixed zone, so zones is
                // left alone while days and periods get a second "2".
                if (!ids.contains(id) && ids.size() < PICKED) {
                    ids.insert(id);
                    args.activities.append(id);
                    args.days.append(id);
                    args.periods.append(id);
                    bool ok = false;
                    const int zone = id.toInt(&ok);
                    if (ok && !args.zones.contains(zone))
                        args.zones.append(zone);
                }
            }
        } else if (node.isText() || node.isCDATASection()) {
            // One text can feed several lists. "72" is taken as text, temperature and whole
            // number; "70.5" as text and temperature only; "12:00" as text and time.
            const QString text = node.nodeValue();
            addPicked(args.texts, texts, text);
            if (clock.match(text).hasMatch())
                addPicked(args.times, times, text);
            // Sixteen is the length of a stamp down to its minutes, such as 2014-03-02T09:15.
            // Testing the length first also keeps at(4) inside the text.
            if (text.size() >= 16 && text.at(4) == QLatin1Char('-'))
                addPicked(args.dateTexts, dates, text);
            bool ok = false;
            const double number = text.toDouble(&ok);
            // NaN never equals itself, so contains() would let repeated "nan" texts through; the
            // test of the size is what still holds them to three.
            if (ok && !temps.contains(number) && temps.size() < PICKED) {
                temps.insert(number);
                args.temps.append(number);
            }
            const int whole = text.toInt(&ok);
            if (ok && !wholes.contains(whole) && wholes.size() < PICKED) {
                wholes.insert(whole);
                args.wholes.append(whole);
            }
        }
        // Next node in document order.
        if (!node.firstChild().isNull()) {
            // Children come before siblings. For a root holding b, which holds c, and then d, the
            // visits are root, b, c, d. Deep nesting costs no stack here, as the position is kept
            // in node alone.
            node = node.firstChild();
            continue;
        }
        // Climbs from a finished branch to the nearest ancestor with a sibling left. Stopping at
        // the root before its own sibling is asked for keeps the walk inside the given tree.
        while (!node.isNull() && node != root && node.nextSibling().isNull())
            node = node.parentNode();
        if (node.isNull() || node == root)
            break;
        node = node.nextSibling();
    }
}

// Turns a running count into an entry by wrapping it round: with the 20 fixed temperatures, 21
// gives entry 1. The list must not be empty and n must not be negative. The choice depends on
// nothing but the arguments, so the same input repeats the same calls. The reference is good only
// while the list is unchanged.
template<typename T>
const T &pick(const QList<T> &list, qsizetype n)
{
    return list.at(n % list.size());
}

// --- Checks of what the records wrote --------------------------------------

class Faults
{
public:
    void add(const QString &fault)
    {
        // The same message can arise from several calls in one run; it is kept once, at the place
        // where it first came up.
        if (!m_list.contains(fault))
            m_list.append(fault);
    }
    QStringList list() const { return m_list; }

private:
    QStringList m_list;
};

// The elements a number setter (or the unit conversion) writes, keyed by
// their path: tag names, ids and the position among siblings of the same tag.
bool isNumberElement(const QString &tag, const QString &parentTag)
{
    static const QSet<QString> setPointOwners { QStringLiteral("zone"), QStringLiteral("activity"),
                                                QStringLiteral("period") };
    static const QSet<QString> configNumbers { QStringLiteral("vacmint"), QStringLiteral("vacmaxt"),
                                               QStringLiteral("erate"), QStringLiteral("grate") };
    static const QSet<QString> utilityNumbers {
        QStringLiteral("priceOffset"), QStringLiteral("demandOffset"), QStringLiteral("priceHtAbs"),
        QStringLiteral("priceClAbs"),  QStringLiteral("demandHtAbs"),  QStringLiteral("demandClAbs"),
        QStringLiteral("minLimit"),    QStringLiteral("maxLimit"),     QStringLiteral("priceLimit")
    };
    // The parent decides, not the tag alone: an htsp inside a zone, activity or period counts, one
    // directly under config does not. This return also keeps both tags away from the tests below.
    if (tag == QLatin1String("htsp") || tag == QLatin1String("clsp"))
        return setPointOwners.contains(parentTag);
    if (parentTag == QLatin1String("config"))
        return configNumbers.contains(tag);
    if (parentTag == QLatin1String("utilityEvent"))
        return utilityNumbers.contains(tag);
    return parentTag == QLatin1String("windowprotect") && tag == QLatin1String("rhtg");
}

// Builds keys that stay the same between two snapshots as long as the elements keep their order.
// With config holding zones, which holds a zone of id 1, that zone's htsp is keyed
// "config/zones[#0]/zone[1#0]/htsp[#0]"; an element without an id leaves the part before # empty.
void collectNumbers(const QDomElement &element, const QString &path, QMap<QString, QString> &out, int depth)
{
    // Bounds the recursion on deeply nested input. The config element is depth 0, so number
    // elements down to nine levels below it are found and deeper ones are passed over.
    if (depth > 8)
        return;
    QMap<QString, int> seen;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        // A missing tag starts at 0 in the map, so the first sibling is #0. The count is by tag
        // whatever the id, which keeps two siblings with the same id apart.
        const int position = seen[tag]++;
        const QString childPath = path + QLatin1Char('/') + tag + QLatin1Char('[')
                + child.attribute(QStringLiteral("id")) + QLatin1Char('#') + QString::number(position)
                + QLatin1Char(']');
        if (isNumberElement(tag, element.tagName()))
            out.insert(childPath, child.text());
        else
            collectNumbers(child, childPath, out, depth + 1);
    }
}

// Gives a snapshot of texts, not of nodes, so later edits of the record leave it as it was.
// Without a config element the loop has nothing to visit and the map is empty.
QMap<QString, QString> numberTexts(const TQVSystemData &record)
{
    QMap<QString, QString> out;
    collectNumbers(record.root().firstChildElement(QStringLiteral("config")), QStringLiteral("config"), out, 0);
    return out;
}

// The shortest decimal text of a finite number: no "-0", no exponent, no
// trailing zeros of a fraction, no leading zeros.
bool isCleanNumber(const QString &text)
{
    // Passes "72", "-2.5" and "0.5"; refuses "72.0", "072", ".5", "1e+308", "nan" and the empty
    // text. "-0" does fit the pattern, which is why it is compared separately below, while "-0.5"
    // is a proper number and passes.
    static const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QStringLiteral("-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?")));
    if (text == QLatin1String("-0") || !pattern.match(text).hasMatch())
        return false;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // The pattern sets no limit on length, so a run of 400 digits fits it although its value is
    // past the largest double. This test refuses it.
    return ok && std::isfinite(value);
}

// Every number element that the operations created or changed holds a clean number.
void checkNumbersWritten(TQVSystemData &record, const QString &what, const std::function<void()> &operations,
                         Faults &faults)
{
    // Comparing two snapshots keeps the input's own odd numbers out of the result: a "072" that
    // came with the document and was not touched is no fault. Only the text left at the end of the
    // operations is compared, so a value overwritten within them is not seen, and neither is an
    // element they removed.
    const QMap<QString, QString> before = numberTexts(record);
    operations();
    const QMap<QString, QString> after = numberTexts(record);
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto old = before.constFind(it.key());
        // A new element that is still empty is not counted as a written number. An existing one
        // that goes from "70" to empty is, and since the empty text is not clean it is reported.
        const bool changed = old == before.cend() ? !it.value().isEmpty() : old.value() != it.value();
        // The three values go into one arg() call, which fills the places in a single pass, so a
        // "%1" inside a text from the document is not taken for a place. The cut to 40 characters
        // keeps the message short.
        if (changed && !isCleanNumber(it.value()))
            faults.add(QStringLiteral("%1 wrote \"%2\" into %3").arg(what, it.value().left(40), it.key()));
    }
}

// What is written reads back as the same tree: writing it again gives the same text.
void checkWrittenReadsBack(const QDomElement &element, const QString &what, Faults &faults)
{
    // The record may have no root or no config element; there is then nothing to write and nothing
    // to report.
    if (element.isNull())
        return;
    // The first written text is the measure, not the input, so the writer is free to lay a
    // document out differently from how it came. What must hold is that parsing and writing once
    // more changes nothing.
    const QString written = TQVXml::write(element);
    const std::optional<TQVXml::Tree> again = TQVXml::parse(written);
    // The empty result is tested first, because reading root from an empty optional is undefined.
    if (!again || !again->root.isElement()) {
        faults.add(QStringLiteral("%1: the written text does not parse: %2").arg(what, written.left(200)));
        return;
    }
    const QString rewritten = TQVXml::write(again->root.toElement());
    if (rewritten != written)
        faults.add(QStringLiteral("%1: the written text does not read back: %2 became %3")
                           .arg(what, written.left(200), rewritten.left(200)));
}

// --- System record ------------------------------------------------------------

// Keeps the compiler from dropping the results of the readers.
volatile std::size_t g_sink = 0;

void use(const QString &text)
{
    g_sink = g_sink + std::size_t(text.size());
}

// Only whether the value is NaN enters the sum. Converting a NaN, an infinity or a value such as
// -2.5 to an unsigned integer would itself be undefined. An int passed to use() fits double and
// bool equally well and would not compile, hence the double(...) around integer results at the
// callers.
void use(double value)
{
    g_sink = g_sink + (std::isnan(value) ? 1 : 0);
}

void use(bool value)
{
    g_sink = g_sink + (value ? 1 : 0);
}

void use(const QList<QDomElement> &elements)
{
    // Touches each element, not just the length of the list, so every node handed out is really
    // read.
    for (const QDomElement &element : elements)
        use(element.isNull() ? QString() : element.tagName());
}

void use(const std::optional<TQVSystemData::ModelData> &data)
{
    if (data) {
        use(data->model + data->serial + data->version);
        use(data->present);
    }
}

// Called on the fresh record, after the edits, on the untouched copy and on the restored tree, so
// the same readers meet each state the record goes through in driveSystem().
void readSystem(const TQVSystemData &s, const Arguments &args)
{
    use(s.zonesUsed());
    use(s.zoningEnabled());
    use(s.enabledZones());
    use(s.cfgem());
    use(double(s.deadband()));
    use(s.maxhtsp());
    use(s.minclsp());
    for (const int zone : args.zones) {
        use(s.getZoneName(zone));
        use(s.getZoneHold(zone));
        use(s.getZoneHoldTime(zone));
        for (const QString &units : args.units) {
            use(s.getZoneHoldHeatSetPoint(zone, units));
            use(s.getZoneHoldCoolSetPoint(zone, units));
        }
        use(s.getZoneHoldActivity(zone));
        use(s.getZoneFan(zone));
        use(s.getZoneSmartSetback(zone));
        use(s.getZoneHeatSetPoint(zone));
        use(s.getZoneCoolSetPoint(zone));
        for (const QString &activity : args.activities) {
            use(s.getZoneActivityHeatSetPoint(zone, activity));
            use(s.getZoneActivityCoolSetPoint(zone, activity));
            use(s.getZoneActivityFan(zone, activity));
            use(s.getLocalizedZoneActivityFan(zone, activity));
        }
        for (const QString &day : args.days) {
            // The most expensive part: five zones, days and periods give 125 rounds, and three
            // picked ids raise that to at most 8 * 8 * 8 = 512. Raising PICKED grows this by the
            // third power.
            for (const QString &period : args.periods) {
                use(s.getZoneDayActivityTime(zone, day, period));
                use(s.getZoneDayActivityHeatSetPoint(zone, day, period));
                use(s.getZoneDayActivityCoolSetPoint(zone, day, period, QStringLiteral("c")));
            }
            for (int period = 0; period <= 5; ++period)
                use(s.getZoneScheduleDayPeriod(zone, day, period).isNull());
        }
        use(s.getZoneBoardModelData(zone));
    }
    use(s.name());
    use(s.brand());
    use(s.firmware());
    use(s.iduType());
    use(s.iduSource());
    use(s.oduType());
    use(double(s.getHeatSourceCount()));
    use(std::optional<TQVSystemData::ModelData>(s.getWallControlModelData()));
    use(s.getSamModelData());
    use(s.getNimModelData());
    use(s.dealerName());
    use(s.dealerStreet1());
    use(s.dealerStreet2());
    use(s.dealerPhone());
    use(s.dealerURL());
    use(s.cfgauto());
    use(s.cfgtype());
    use(s.programmingEnabled());
    use(s.cfghumid());
    use(s.humidEnabled());
    use(s.dehumidEnabled());
    use(s.serviceReminderInterval());
    use(s.serviceReminderEnabled());
    use(s.mode());
    use(s.fan());
    use(s.autoEnabled());
    use(s.cfgvent());
    use(s.cfguv());
    use(s.timeFormat());
    use(s.sound());
    use(s.volume());
    use(s.soundType());
    use(s.screensaver());
    use(s.blight());
    use(s.filterReminder());
    use(s.uvReminder());
    use(s.humidifierReminder());
    use(s.ventilatorReminder());
    use(s.humidSetpoint());
    use(s.dehumidSetpoint());
    use(s.humidifyHomeMode());
    use(s.humidifyAwayMode());
    use(s.humidifyHomeSetPoint());
    use(s.humidifyAwaySetPoint());
    use(s.humidifyVacationSetPoint());
    use(s.dehumidifyHomeSetPoint());
    use(s.dehumidifyAwaySetPoint());
    use(s.dehumidifyVacationSetPoint());
    use(s.dehumidifyOvercoolHome());
    use(s.dehumidifyOvercoolAway());
    use(s.dehumidifyOvercoolVacation());
    use(s.humidifyHomeHumidifier());
    use(s.humidifyAwayHumidifier());
    use(s.humidifyVacationHumidifier());
    use(s.humidifyVentilatorHome());
    use(s.humidifyVentilatorAway());
    use(s.humidifyVentilatorVacation());
    use(s.humidifyVentilatorSpeedHome());
    use(s.humidifyVentilatorSpeedAway());
    use(s.humidifyVentilatorSpeedVacation());
    use(s.dehumidifyVentilatorHome());
    use(s.dehumidifyVentilatorAway());
    use(s.dehumidifyVentilatorVacation());
    use(s.dehumidifyVentilatorSpeedHome());
    use(s.dehumidifyVentilatorSpeedAway());
    use(s.dehumidifyVentilatorSpeedVacation());
    use(s.windowProtectEnabled());
    use(double(s.windowProtectHumidificationTarget()));
    use(s.windowProtectVentilator());
    use(s.vacat());
    use(s.vacstart());
    use(s.vacend());
    use(s.vacfan());
    use(s.vacmint());
    use(s.vacmaxt());
    use(s.vacationZones());
    use(s.utilityEventEnabled());
    use(s.utilityEventPriceResp());
    use(s.utilityEventDemandResp());
    use(double(s.utilityEventPriceLimit()));
    use(s.utilityEventPriceOffset());
    use(s.utilityEventDemandOffset());
    use(s.utilityEventPriceHtAbs());
    use(s.utilityEventPriceClAbs());
    use(s.utilityEventDemandHtAbs());
    use(s.utilityEventDemandClAbs());
    use(s.utilityEventMinLimit());
    use(s.utilityEventMaxLimit());
    use(s.utilityEventRestoreDefaults());
    for (const QString &type : { QStringLiteral("price"), QStringLiteral("demand"), QStringLiteral("none") }) {
        // Steps by three through neighbouring pairs: NaN with infinity, then -0.0 with 0, and so
        // on. With two picked temperatures there are 22, the last i is 21, and pick() wraps 22
        // back to entry 0 where at() would run off the end.
        for (qsizetype i = 0; i < args.temps.size(); i += 3) {
            const auto t = s.getUtilityEventTemperatures(type, args.temps.at(i), pick(args.temps, i + 1));
            if (t)
                use(t->heatSetPoint + t->coolSetPoint);
        }
    }
    use(s.erate());
    use(s.grate());
    use(s.fueltype());
    use(s.gasunit());
    use(s.heatSource());
    use(s.wholeHouseHoldActivity());
    use(s.wholeHouseHold());
    use(s.wholeHouseHoldTime());
    for (const QString &activity : args.activities)
        use(double(s.getBacklight(activity)));
    for (const QString &text : args.texts) {
        use(TQVSystemData::getNextFanMode(text));
        use(TQVSystemData::getPreviousFanMode(text));
    }
}

// The setters that write numbers, and the unit conversion.
void setSystemNumbers(TQVSystemData &s, const Arguments &args)
{
    // One count runs through all setters, so their values drift against each other instead of
    // repeating the same pairs. In the first zone the heat set point gets NaN and the cool one
    // infinity, then infinity and minus infinity, the second always one entry ahead.
    qsizetype n = 0;
    for (const int zone : args.zones) {
        for (const double temp : args.temps) {
            s.setZoneHoldHeatSetPoint(zone, temp);
            s.setZoneHoldCoolSetPoint(zone, pick(args.temps, ++n));
        }
        for (const QString &activity : args.activities) {
            s.setZoneActivityHeatSetPoint(zone, activity, pick(args.temps, ++n));
            s.setZoneActivityCoolSetPoint(zone, activity, pick(args.temps, ++n));
        }
        s.setZoneHeatSetPoint(zone, pick(args.temps, ++n));
        s.setZoneCoolSetPoint(zone, pick(args.temps, ++n));
        for (const QString &day : args.days) {
            for (const QString &period : args.periods) {
                s.setZoneDayActivityHeatSetPoint(zone, day, period, pick(args.temps, ++n));
                s.setZoneDayActivityCoolSetPoint(zone, day, period, pick(args.temps, ++n));
            }
        }
        // Comes after the set point setters of this zone, so it works on a zone they have already
        // been through.
        for (const QString &activity : args.activities)
            s.copyZoneVacationActivity(zone, activity);
    }
    for (const double temp : args.temps) {
        s.setVacmint(temp);
        s.setVacmaxt(pick(args.temps, ++n));
        s.setErate(temp);
        s.setGrate(pick(args.temps, ++n));
        s.setUtilityEventPriceOffset(temp);
        s.setUtilityEventDemandOffset(pick(args.temps, ++n));
        s.setUtilityEventPriceHtAbs(pick(args.temps, ++n));
        s.setUtilityEventPriceClAbs(pick(args.temps, ++n));
        s.setUtilityEventDemandHtAbs(pick(args.temps, ++n));
        s.setUtilityEventDemandClAbs(pick(args.temps, ++n));
        s.setUtilityEventMinLimit(pick(args.temps, ++n));
        s.setUtilityEventMaxLimit(pick(args.temps, ++n));
    }
    for (const int whole : args.wholes) {
        s.setUtilityEventPriceLimit(whole);
        s.setWindowProtectHumidificationTarget(whole);
    }
    // The conversion comes last so that it meets the numbers just written. In this order each unit
    // is followed by a different one: c to f, f to the empty text, and that to c again.
    for (const QString &units : { QStringLiteral("c"), QStringLiteral("f"), QString(), QStringLiteral("c") })
        s.convertTemperatures(units);
}

// The setters that write texts and flags, the copies, and the period times.
void setSystemTexts(TQVSystemData &s, const Arguments &args)
{
    // Not run under checkNumbersWritten(), since these setters are handed texts such as "on" for
    // many fields. What they leave behind is judged by whether the XML reads back.
    qsizetype n = 0;
    for (const int zone : args.zones) {
        s.setZoneName(zone, pick(args.texts, ++n));
        s.setZoneHold(zone, pick(args.texts, ++n));
        s.setZoneHoldTime(zone, pick(args.times, ++n));
        s.setZoneHoldActivity(zone, pick(args.activities, ++n));
        s.setZoneFan(zone, pick(args.texts, ++n));
        s.setZoneSmartSetback(zone, pick(args.texts, ++n));
        for (const QString &activity : args.activities) {
            s.setZoneActivityFan(zone, activity, pick(args.texts, ++n));
            // The two ids can be the same, which tries a copy of an activity onto itself. With the
            // fixed arguments this happens in the first zone: n is 12 at "manual", and 12 % 5
            // picks entry 2, "manual" again.
            s.copyZoneActivity(zone, activity, pick(args.activities, ++n));
        }
        for (const QString &day : args.days) {
            for (const QString &period : args.periods)
                s.setZoneDayActivityTime(zone, day, period, pick(args.times, ++n));
            s.copyZoneScheduleDay(zone, day, pick(args.days, ++n));
        }
        s.copyZoneActivities(zone, pick(args.zones, ++n));
        s.copyZoneSchedule(zone, pick(args.zones, ++n));
    }
    for (const QString &text : args.texts) {
        s.setName(text);
        s.setMode(pick(args.texts, ++n));
        s.setCfgem(pick(args.units, ++n));
        s.setSound(text);
        s.setVolume(text);
        s.setSoundType(text);
        s.setScreensaver(text);
        s.setBlight(text);
        s.setFilterReminder(text);
        s.setUvReminder(text);
        s.setHumidifierReminder(text);
        s.setVentilatorReminder(text);
        s.setHumidSetpoint(text);
        s.setDehumidSetpoint(text);
        s.setHumidifyHomeMode(text);
        s.setHumidifyAwayMode(text);
        s.setHumidifyVacationMode(text);
        s.setHumidifyHomeSetPoint(text);
        s.setHumidifyAwaySetPoint(text);
        s.setHumidifyVacationSetPoint(text);
        s.setDehumidifyHomeSetPoint(text);
        s.setDehumidifyAwaySetPoint(text);
        s.setDehumidifyVacationSetPoint(text);
        s.setDehumidifyOvercoolHome(text);
        s.setDehumidifyOvercoolAway(text);
        s.setDehumidifyOvercoolVacation(text);
        s.setHumidifyVentilatorHome(text);
        s.setHumidifyVentilatorAway(text);
        s.setHumidifyVentilatorVacation(text);
        s.setHumidifyVentilatorSpeedHome(text);
        s.setHumidifyVentilatorSpeedAway(text);
        s.setHumidifyVentilatorSpeedVacation(text);
        s.setDehumidifyVentilatorHome(text);
        s.setDehumidifyVentilatorAway(text);
        s.setDehumidifyVentilatorVacation(text);
        s.setDehumidifyVentilatorSpeedHome(text);
        s.setDehumidifyVentilatorSpeedAway(text);
        s.setDehumidifyVentilatorSpeedVacation(text);
        s.setVacat(text);
        s.setVacstart(text);
        s.setVacend(text);
        s.setVacfan(text);
        s.setUtilityEventPriceResp(pick(args.texts, ++n));
        s.setUtilityEventDemandResp(pick(args.texts, ++n));
        s.setFueltype(text);
        s.setGasunit(text);
        s.setHeatSource(text);
        s.setWholeHouseHoldActivity(text);
        s.setWholeHouseHoldTime(pick(args.times, ++n));
    }
    // Each flag is set, turned and set back, so every setter here sees a change in both
    // directions; those given !flag go the opposite way.
    for (const bool flag : { true, false, true }) {
        s.setHumidifyHomeHumidifier(flag);
        s.setHumidifyAwayHumidifier(!flag);
        s.setHumidifyVacationHumidifier(flag);
        s.setWindowProtectEnabled(flag);
        s.setWindowProtectVentilator(!flag);
        s.setUtilityEventEnabled(flag);
        s.setUtilityEventRestoreDefaults(!flag);
        s.setWholeHouseHold(flag);
    }
    for (const QString &activity : args.activities)
        s.setBacklight(activity, pick(args.wholes, ++n));
    // Last, so that it runs after the vacation setters above have been called.
    s.clearVacation();
}

void driveSystem(const QString &text, Arguments &args, Faults &faults)
{
    TQVSystemData system(text);
    // Must come before any setter, or the picked values would be those of this driver and not of
    // the input.
    pickArguments(system.xml(), args);
    readSystem(system, args);

    // The copy is independent of the record and writes what it writes.
    TQVSystemDataPtr copy = system.copy();
    // Compared before the first edit, as the two records are meant to differ from then on.
    if (TQVXml::write(copy->root()) != TQVXml::write(system.root()))
        faults.add(QStringLiteral("copy() does not write what the record writes"));

    // The number setters run before the text setters, so they work on the units and structure that
    // came with the document.
    checkNumbersWritten(system, QStringLiteral("the number setters"), [&] { setSystemNumbers(system, args); },
                        faults);
    setSystemTexts(system, args);
    readSystem(system, args);
    // Checked for the whole document and again for config by itself, where it is the top element
    // of the written text.
    checkWrittenReadsBack(system.root(), QStringLiteral("system"), faults);
    checkWrittenReadsBack(system.root().firstChildElement(QStringLiteral("config")), QStringLiteral("config"),
                          faults);

    // Edits of the record did not reach the copy; the copy put back in place
    // of the record's tree (as a restore point is) outlives the copy record.
    readSystem(*copy, args);
    // The tree goes back to the state before the edits. Its text is taken while the copy still
    // exists and compared after the copy is dropped, so a tree that depended on the copy's
    // lifetime would show.
    system.setXml(copy->xml());
    const QString restored = TQVXml::write(system.root());
    copy.reset();
    if (TQVXml::write(system.root()) != restored)
        faults.add(QStringLiteral("the restored tree changed when its copy record went"));
    // A second round, on a tree that came in through setXml() and not through parsing, with the
    // same arguments as the first.
    checkNumbersWritten(system, QStringLiteral("the number setters on the restored tree"),
                        [&] { setSystemNumbers(system, args); }, faults);
    readSystem(system, args);
}

// --- Status, utility events and equipment records ----------------------------

void readStatus(const TQVSystemStatusData &s, const Arguments &args)
{
    for (const int zone : args.zones) {
        for (const QString &units : args.units)
            use(s.getZoneTemp(zone, units));
        use(s.getZoneDamper(zone));
        use(s.getZoneHeatIcon(zone));
        use(s.getZoneCoolIcon(zone));
        use(s.getZoneFanIcon(zone));
        use(s.getZoneCurrentActivity(zone));
        use(s.getZoneHold(zone));
        use(s.getZoneHoldTime(zone));
        use(s.getZoneHumidity(zone));
    }
    for (const QString &units : args.units)
        use(s.getOat(units));
    use(s.oat());
    use(s.getHumidity());
    use(s.day());
    use(s.filterLevel());
    use(s.serviceReminderLevel());
    use(s.zones());
    use(s.lat());
    use(s.timestamp());
    use(s.uvLevel());
    use(s.ventLevel());
    use(s.humLevel());
    use(s.enabledZones());
    use(s.vacatRunning());
    use(s.mode());
    use(s.humidifierState());
    use(double(s.expired()));
}

// Takes the same text as the system record, whatever its root element is, so a document of one
// kind also tries the readers of the others on a tree that does not suit them.
void driveStatus(const QString &text, const Arguments &args)
{
    TQVSystemStatusData status(text);
    readStatus(status, args);
    // An ordinary day between the first and the last four-digit year, so that the span to the
    // document's own stamp becomes very large in either direction.
    const QDateTime responses[] = {
        QDateTime(QDate(2014, 3, 2), QTime(9, 15), QTimeZone::utc()),
        QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()),
        QDateTime(QDate(9999, 12, 31), QTime(23, 59), QTimeZone::utc()),
    };
    for (const QDateTime &response : responses) {
        status.setResponseTimestamp(response);
        use(double(status.expired()));
    }
    // Texts that are no stamps at all are set too. The last response time set above, in year 9999,
    // is not set again during this loop.
    for (const QString &stamp : args.dateTexts + args.texts) {
        status.setTimestamp(stamp);
        use(double(status.expired()));
    }
    readStatus(status, args);
}

void driveUtilityEvents(const QString &text, const Arguments &args)
{
    MySolvaneUtilityEventsData events(text);
    for (const QString &status : args.texts) {
        // Reads before it writes, so each round reads after the status set in the round before;
        // the read after the loop covers the last one.
        use(events.status() + events.type() + events.endDate() + events.message());
        events.setStatus(status);
    }
    use(events.status());
}

void driveEquipment(const QString &text)
{
    // The temporary record lives until the end of the whole statement, so use() is done with the
    // result before the record goes.
    use(TQVIduConfigData(text).iduType());
    const TQVIduStatusData iduStatus(text);
    use(iduStatus.iduType() + iduStatus.opStat());
    use(double(iduStatus.iduCfm()));
    use(TQVOduConfigData(text).oduType());
    const TQVOduStatusData oduStatus(text);
    use(oduStatus.oduType() + oduStatus.opStat() + oduStatus.opMode());
}

// --- Time stamps and the model's conversions ----------------------------------

void useTime(const QDateTime &time)
{
    use(Model::getMilitaryTime(time));
    use(Model::getFormattedTime(time, QStringLiteral("12")));
    use(Model::getFormattedTime(time, QStringLiteral("24")));
    // The rounded time is a new value, so it goes through the formatting again. Invalid times come
    // here too, as useTime() does not filter them.
    const QDateTime rounded = Model::roundTime(time);
    use(rounded.isValid());
    use(Model::getMilitaryTime(rounded));
}

void useStamp(const DateTimeOffset &stamp, const Arguments &args)
{
    use(stamp.isValid());
    use(double(stamp.timezoneOffset()));
    useTime(stamp.toLocal());
    useTime(stamp.toUtc());
    useTime(stamp.toOriginal());
    for (const int offset : { -840, -60, 0, 300, 720 })
        use(stamp.toOffset(offset).isValid());
    // The offset is IntMax with the fixed arguments, or the last whole number picked from the
    // document, which lets the input steer it.
    use(stamp.toOffset(args.wholes.last()).isValid());
}

void driveTimes(const Arguments &args)
{
    // Static, so the zones are built once and not for every input. The first is the machine's own,
    // so results can differ between machines; the last is 19800 seconds, 5:30 hours, east of UTC.
    static const QTimeZone zones[] = { QTimeZone::systemTimeZone(), QTimeZone(QByteArrayLiteral("America/New_York")),
                                       QTimeZone(5 * 3600 + 30 * 60) };
    qsizetype n = 0;
    for (const QTimeZone &zone : zones) {
        for (const QString &text : args.dateTexts + args.texts) {
            // Texts that are no stamp give an empty optional and are passed over; that is an
            // accepted outcome, not a fault.
            if (const std::optional<DateTimeOffset> stamp = DateTimeOffset::fromText(text, zone)) {
                useStamp(*stamp, args);
                const DateTimeOffset moved(stamp->toLocal(), pick(args.wholes, ++n), zone);
                useStamp(moved, args);
            }
        }
        // Components past their range carry; offsets of any size.
        for (qsizetype i = 0; i < args.wholes.size(); ++i) {
            // The remainder keeps the year between -5999 and 9999 and the addition from
            // overflowing: IntMin gives 2000 - 3648 = -1648. The other arguments take neighbouring
            // entries, so over the loop each of them meets each whole number once, IntMin and
            // IntMax included.
            const DateTimeOffset stamp(2000 + pick(args.wholes, i) % 8000, pick(args.wholes, i + 1),
                                       pick(args.wholes, i + 2), pick(args.wholes, i + 3), pick(args.wholes, i + 4),
                                       pick(args.wholes, i + 5), pick(args.wholes, i + 6),
                                       pick(args.wholes, i + 7), zone);
            useStamp(stamp, args);
        }
        // A null time with an ordinary offset, which none of the loops above is sure to produce.
        useStamp(DateTimeOffset(QDateTime(), 60, zone), args);
    }
    for (const QString &text : args.times + args.texts) {
        // Many of these texts are no time of day; whatever comes back, null or not, goes on
        // through the formatting.
        const QDateTime time = Model::getDateFromMilitaryTime(text);
        use(time.isNull());
        useTime(time);
    }
    for (const double value : args.temps) {
        // A step of 0 or NaN names no grid to round to, so these two try what the conversions do
        // without a usable step. The results are not judged.
        for (const double step : { 1.0, 0.5, 0.1, 0.0625, 0.0, NaN }) {
            use(Model::convertFToC(value, step));
            use(Model::convertCToF(value, step));
        }
    }
}

} // namespace

namespace RecordDriver {

// Bytes that are not valid UTF-8 become replacement characters, so any input yields a text. The
// text is a copy, and no record refers to the caller's buffer. Arguments and faults are local, so
// one input does not affect the next.
QStringList run(const QByteArray &input)
{
    const QString text = QString::fromUtf8(input);
    Faults faults;
    Arguments args;
    // Has to stay first: it is the only driver that adds to args, and the ones after it would
    // otherwise see just the fixed values.
    driveSystem(text, args, faults);
    driveStatus(text, args);
    driveUtilityEvents(text, args);
    driveEquipment(text);
    driveTimes(args);
    return faults.list();
}

} // namespace RecordDriver
