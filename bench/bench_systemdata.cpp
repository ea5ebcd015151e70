// The system document the way the home screen uses it: parsed into its
// record, every field the screen shows read from the tree, and the `config`
// element written back. The record holds the only tree; nothing is copied.

#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"
#include "data/tqvxml.h"
#include "delegates/xmldataparser.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <cstdlib>

namespace {

QString demoDocument(const char *name)
{
    QFile file(QStringLiteral(MYTARSEL_DEMO_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return QString::fromUtf8(file.readAll());
}

const QString &systemText()
{
    static const QString text = demoDocument("system.xml");
    return text;
}

const QString &statusText()
{
    static const QString text = demoDocument("status.xml");
    return text;
}

// The zone, day and period the screen shows: zone 1 on a Monday in its day period.
constexpr int ZONE = 1;
const QString DAY = QStringLiteral("2");
const QString PERIOD = QStringLiteral("2");

// What the home screen reads from the system record for one zone.
void readHomeScreen(const TQVSystemData &system)
{
    const QString units = system.cfgem();
    benchmark::DoNotOptimize(system.zoningEnabled());
    benchmark::DoNotOptimize(system.zonesUsed());
    benchmark::DoNotOptimize(system.getZoneName(ZONE));
    benchmark::DoNotOptimize(system.mode());
    benchmark::DoNotOptimize(system.fan());
    benchmark::DoNotOptimize(system.programmingEnabled());
    benchmark::DoNotOptimize(system.getZoneHold(ZONE));
    benchmark::DoNotOptimize(system.getZoneHoldTime(ZONE));
    benchmark::DoNotOptimize(system.timeFormat());
    benchmark::DoNotOptimize(system.getZoneHoldHeatSetPoint(ZONE, units));
    benchmark::DoNotOptimize(system.getZoneHoldCoolSetPoint(ZONE, units));
    benchmark::DoNotOptimize(system.getZoneDayActivityHeatSetPoint(ZONE, DAY, PERIOD, units));
    benchmark::DoNotOptimize(system.getZoneDayActivityCoolSetPoint(ZONE, DAY, PERIOD, units));
    benchmark::DoNotOptimize(system.cfgtype());
    benchmark::DoNotOptimize(system.brand());
}

// What it reads from the status record: temperatures, humidity, the
// activity icons and the day and period in force.
void readHomeScreen(const TQVSystemStatusData &status, const QString &units)
{
    benchmark::DoNotOptimize(status.getOat(units));
    benchmark::DoNotOptimize(status.getZoneTemp(ZONE, units));
    benchmark::DoNotOptimize(status.getHumidity());
    benchmark::DoNotOptimize(status.getZoneHeatIcon(ZONE));
    benchmark::DoNotOptimize(status.getZoneCoolIcon(ZONE));
    benchmark::DoNotOptimize(status.getZoneFanIcon(ZONE));
    benchmark::DoNotOptimize(status.day());
    benchmark::DoNotOptimize(status.getZoneCurrentActivity(ZONE));
}

QString writeConfig(const TQVSystemData &system)
{
    return TQVXml::write(system.root().firstChildElement(QStringLiteral("config")));
}

// The whole road of one system document.
void BM_SystemDocument(benchmark::State &state)
{
    for (auto _ : state) {
        const TQVSystemData system(systemText());
        readHomeScreen(system);
        benchmark::DoNotOptimize(writeConfig(system));
    }
    state.SetBytesProcessed(state.iterations() * systemText().size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_SystemDocument)->Unit(benchmark::kMicrosecond);

// One parse of the document into its record.
void BM_SystemParse(benchmark::State &state)
{
    for (auto _ : state) {
        const TQVSystemData system(systemText());
        benchmark::DoNotOptimize(system.hasXml());
    }
}
BENCHMARK(BM_SystemParse)->Unit(benchmark::kMicrosecond);

// A system response the way the request runner and the model take it: the
// body checked, the result record made and the typed record built from it.
// The body is parsed once, by the check; the records share its tree.
void BM_SystemResponse(benchmark::State &state)
{
    XMLDataParser parser;
    for (auto _ : state) {
        if (parser.validateResponse(systemText()))
            std::abort();
        const TQVDataPtr result = parser.parse(systemText(), QString());
        const TQVSystemData system(result);
        benchmark::DoNotOptimize(system.hasXml());
    }
}
BENCHMARK(BM_SystemResponse)->Unit(benchmark::kMicrosecond);

void BM_SystemHomeScreenFields(benchmark::State &state)
{
    const TQVSystemData system(systemText());
    for (auto _ : state)
        readHomeScreen(system);
}
BENCHMARK(BM_SystemHomeScreenFields)->Unit(benchmark::kMicrosecond);

void BM_SystemWriteConfig(benchmark::State &state)
{
    const TQVSystemData system(systemText());
    for (auto _ : state)
        benchmark::DoNotOptimize(writeConfig(system));
}
BENCHMARK(BM_SystemWriteConfig)->Unit(benchmark::kMicrosecond);

// The status document the screen reads beside it.
void BM_StatusDocument(benchmark::State &state)
{
    for (auto _ : state) {
        const TQVSystemStatusData status(statusText());
        readHomeScreen(status, QStringLiteral("f"));
    }
}
BENCHMARK(BM_StatusDocument)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
