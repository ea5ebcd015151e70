// The model's store, selection and load sequence.
#include "model.h"

#include "data/atomlinks.h"
#include "data/tqviduconfigdata.h"
#include "data/tqvidustatusdata.h"
#include "data/tqvoduconfigdata.h"
#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"
#include "events/mysolvanelisten.h"
#include "net/mysolvanenetwork.h"
#include "net/mysolvanesession.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcModel, "mytarsel.model")

QString Model::launchApiUrl;
QString Model::launchLocation;
QString Model::launchSystem;

TQVDataPtr Model::locationsData;
TQVDataPtr Model::locationData;
TQVSystemDataPtr Model::systemData;
TQVSystemStatusDataPtr Model::systemStatusData;
TQVIduConfigDataPtr Model::systemIduConfigData;
TQVIduStatusDataPtr Model::systemIduStatusData;
TQVOduConfigDataPtr Model::systemOduConfigData;
TQVSystemDataPtr Model::systemDataRestorePoint;

QDateTime Model::lastSync;
MySolvaneCallPtr Model::lastSyncCall;
MySolvaneCallPtr Model::s_configRead;
MySolvaneCallPtr Model::s_configWrite;
QString Model::s_waitingWriteUrl;
bool Model::isFirstRun = true;
bool Model::isInitialIduStatusRequest = false;
bool Model::isSyncing = false;
bool Model::demoMode = false;

int Model::retrySync = 0;
int Model::retrySystem = 0;
int Model::retrySystemStatus = 0;
int Model::retrySystemIDUConfig = 0;
int Model::retrySystemIDUStatus = 0;
int Model::retrySystemODUConfig = 0;

bool Model::s_isTablet = false;
bool Model::s_systemHasChanges = false;
quint64 Model::s_editCount = 0;
quint64 Model::s_writtenEditCount = 0;
int Model::s_locationIndex = 0;
int Model::s_systemIndex = 0;
int Model::s_zoneIndex = 1;

namespace {

// The loads a system load starts at once: status, indoor- and outdoor-unit
// configuration, configuration read and indoor-unit status.
constexpr int COMPANION_LOADS = 5;

std::function<QDateTime()> &modelClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

QList<QDomElement> locationElements()
{
    QList<QDomElement> result;
    if (!Model::locationsData)
        return result;
    const QDomElement root = Model::locationsData->root();
    for (QDomElement e = root.firstChildElement(QStringLiteral("location")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("location")))
        result.append(e);
    return result;
}

QList<QDomElement> systemElements(const QDomElement &location)
{
    QList<QDomElement> result;
    const QDomElement systems = location.firstChildElement(QStringLiteral("systems"));
    for (QDomElement e = systems.firstChildElement(QStringLiteral("system")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("system")))
        result.append(e);
    return result;
}

QDomElement locationElement(int index)
{
    const QList<QDomElement> all = locationElements();
    return index >= 0 && index < all.size() ? all.at(index) : QDomElement();
}

QDomElement systemElement(int locationIndex, int systemIndex)
{
    const QList<QDomElement> all = systemElements(locationElement(locationIndex));
    return systemIndex >= 0 && systemIndex < all.size() ? all.at(systemIndex) : QDomElement();
}

int clampIndex(int index, int count)
{
    return std::max(0, std::min(index, count - 1));
}

MySolvaneCallPtr get(const QString &url, MySolvaneListen::Handler onComplete,
                     MySolvaneListen::Handler onError, const QString &method = QStringLiteral("GET"))
{
    auto call = MySolvaneCall::create(url, method);
    MySolvaneListen::once(call.get(), Model::instance(), std::move(onComplete), std::move(onError));
    MySolvaneSession::instance()->post(call);
    return call;
}

} // namespace

Model::Model(QObject *parent) : MySolvaneEventSource(parent)
{
    // The configuration read and write under way belong to the ended session.
    connect(MySolvaneSession::instance(), &MySolvaneSession::signedOut, this, &Model::resetSyncCall);
}

Model *Model::instance()
{
    static Model *model = new Model(QCoreApplication::instance());
    return model;
}

void Model::setClock(std::function<QDateTime()> clock)
{
    modelClock() = std::move(clock);
}

QDateTime Model::now()
{
    return modelClock() ? modelClock()() : QDateTime::currentDateTime();
}

void Model::setIsTablet(bool tablet)
{
    if (tablet == s_isTablet)
        return;
    s_isTablet = tablet;
    emit instance()->propertyChange(QStringLiteral("isTablet"), !tablet, tablet);
}

void Model::setSystemHasChanges(bool changed)
{
    if (changed)
        ++s_editCount;
    if (changed == s_systemHasChanges)
        return;
    s_systemHasChanges = changed;
    emit instance()->propertyChange(QStringLiteral("systemHasChanges"), !changed, changed);
}

void Model::setLocationIndex(int index)
{
    const int kept = index < 0 || index > locationCount() - 1 ? 0 : index;
    if (index == s_locationIndex)
        return;
    const int old = s_locationIndex;
    s_locationIndex = kept;
    emit instance()->propertyChange(QStringLiteral("locationIndex"), old, index);
}

void Model::setSystemIndex(int index)
{
    const int kept = index < 0 || index > systemCount(s_locationIndex) - 1 ? 0 : index;
    if (index == s_systemIndex)
        return;
    const int old = s_systemIndex;
    s_systemIndex = kept;
    emit instance()->propertyChange(QStringLiteral("systemIndex"), old, index);
}

void Model::setZoneIndex(int index)
{
    const int kept = index > 6 ? 1 : index < 1 ? 6 : index;
    if (index == s_zoneIndex)
        return;
    const int old = s_zoneIndex;
    s_zoneIndex = kept;
    emit instance()->propertyChange(QStringLiteral("zoneIndex"), old, index);
}

int Model::locationCount()
{
    return int(locationElements().size());
}

int Model::systemCount(int location)
{
    return int(systemElements(locationElement(location)).size());
}

QString Model::locationName(int index)
{
    return AtomLinks::firstTitle(locationElement(index));
}

QString Model::systemName(int location, int system)
{
    return AtomLinks::firstTitle(systemElement(location, system));
}

bool Model::isDataExpired()
{
    return lastSync.isValid() && lastSync.msecsTo(now()) > DATA_EXPIRATION;
}

QString Model::fixATOMLink(const QString &link)
{
    if (link.isEmpty())
        return QString();
    const QString base = getLocalItem(LOCAL_STORAGE_API_URL);
    if (base.isEmpty()) {
        if (USE_HTTPS && link.startsWith(QLatin1String("http:")))
            return QStringLiteral("https:") + link.mid(5);
        return link;
    }
    const qsizetype scheme = link.indexOf(QLatin1String("//"));
    const qsizetype path = link.indexOf(QLatin1Char('/'), scheme < 0 ? 0 : scheme + 2);
    return path < 0 ? base : base + link.mid(path);
}

void Model::resetRetries()
{
    retrySync = 0;
    retrySystem = 0;
    retrySystemStatus = 0;
    retrySystemIDUConfig = 0;
    retrySystemIDUStatus = 0;
    retrySystemODUConfig = 0;
}

void Model::clearSystemRecords()
{
    setSystemData({});
    systemStatusData.reset();
    systemIduConfigData.reset();
    systemOduConfigData.reset();
    systemIduStatusData.reset();
    emit instance()->systemStatusDataChanged();
}

void Model::clearRecords()
{
    locationsData.reset();
    locationData.reset();
    emit instance()->locationsDataChanged();
    clearSystemRecords();
}

void Model::setSystemData(const TQVSystemDataPtr &data)
{
    if (data == systemData)
        return;
    systemData = data;
    emit instance()->systemDataChanged();
}

void Model::passOnError(const MySolvaneEvent &event)
{
    instance()->dispatchEvent(event);
}

QString Model::systemLink(const QString &relation)
{
    return systemData ? fixATOMLink(AtomLinks::hrefByRelation(systemData->root(), relation))
                      : QString();
}

QString Model::selectedSystemUrl()
{
    return fixATOMLink(AtomLinks::firstHref(systemElement(s_locationIndex, s_systemIndex)));
}

void Model::setDemoMode(bool demo)
{
    if (demo == demoMode)
        return;
    demoMode = demo;
    emit instance()->propertyChange(QStringLiteral("demoMode"), !demo, demo);
}

void Model::initData()
{
    setDemoMode(false);
    resetSyncCall();
    clearRecords();
    resetRetries();
    loadLocations(MySolvaneSession::apiURL + QStringLiteral("/users/")
                  + MySolvaneSession::instance()->userPathSegment() + QStringLiteral("/locations"));
    // The system's companions load at once two round trips from here: the
    // connections they need besides this one open meanwhile, to the only
    // host known yet.
    MySolvaneNetwork::warmConnections(MySolvaneNetwork::sharedAccessManager(),
                                      QUrl(MySolvaneSession::apiURL), COMPANION_LOADS - 1);
}

void Model::loadLocations(const QString &url)
{
    clearRecords();
    get(url,
        [](const MySolvaneEvent &event) {
            locationsData = MySolvaneCall::fromEvent(event)->data();
            // Locations without a system are of no use here.
            QList<QDomElement> locations = locationElements();
            for (qsizetype i = locations.size() - 1; i >= 0; --i) {
                const QDomElement location = locations.at(i);
                if (location.firstChildElement(QStringLiteral("systems"))
                            .firstChildElement(QStringLiteral("system"))
                            .isNull())
                    location.parentNode().removeChild(location);
            }
            emit instance()->locationsDataChanged();
            if (locationCount() == 0) {
                qCWarning(lcModel) << "no location with a system";
                instance()->dispatchEvent(MySolvaneEvent::LOCATION_ERROR);
                return;
            }

            int location = 0;
            int system = 0;
            if (isFirstRun && !launchLocation.isEmpty()) {
                isFirstRun = false;
                const QList<QDomElement> all = locationElements();
                const QString wanted = QStringLiteral("/locations/") + launchLocation;
                bool found = false;
                for (qsizetype i = 0; i < all.size() && !found; ++i) {
                    for (const QDomElement &link : AtomLinks::links(all.at(i))) {
                        if (link.attribute(QStringLiteral("href")).contains(wanted)) {
                            location = int(i);
                            found = true;
                            break;
                        }
                    }
                }
                if (!launchSystem.isEmpty()) {
                    const QList<QDomElement> systems = systemElements(all.at(location));
                    const QString wantedSystem = QStringLiteral("/systems/") + launchSystem;
                    for (qsizetype i = 0; i < systems.size(); ++i) {
                        if (AtomLinks::firstHref(systems.at(i)).contains(wantedSystem)) {
                            system = int(i);
                            break;
                        }
                    }
                }
            }
            setLocationIndex(location);
            setSystemIndex(system);
            setZoneIndex(1);
            resetRetries();
            loadSystem(fixATOMLink(AtomLinks::firstHref(systemElement(location, system))));
        },
        &Model::passOnError);
}

void Model::loadLocation(const QString &url)
{
    get(url, [](const MySolvaneEvent &event) { locationData = MySolvaneCall::fromEvent(event)->data(); },
        nullptr);
}

void Model::loadSystem(const QString &url)
{
    clearSystemRecords();
    get(url,
        [](const MySolvaneEvent &event) {
            const MySolvaneCallPtr call = MySolvaneCall::fromEvent(event);
            lastSync = now();
            setSystemData(TQVSystemDataPtr::create(call->data()));
            // A copy of the record this one replaces is of an older document
            // (or of another system): never put it back.
            systemDataRestorePoint.reset();
            loadSystemStatus(call->url() + QStringLiteral("/status"));
            loadIduConfig();
            loadOduConfig();
            const QDomElement config = systemData->root().firstChildElement(QStringLiteral("config"));
            loadSystemSync(fixATOMLink(AtomLinks::firstHref(config)));
            loadIduStatus(true);
        },
        [](const MySolvaneEvent &event) {
            if (retrySystem < retryMax) {
                ++retrySystem;
                loadSystem(event.call()->url());
            } else {
                passOnError(event);
            }
        });
}

void Model::loadSystemStatus(const QString &url)
{
    get(url,
        [](const MySolvaneEvent &event) {
            const TQVDataPtr result = MySolvaneCall::fromEvent(event)->data();
            systemStatusData = TQVSystemStatusDataPtr::create(result);
            systemStatusData->setResponseTimestamp(result->responseTimestamp());
            emit instance()->systemStatusDataChanged();
            checkDataInit();
        },
        [](const MySolvaneEvent &event) {
            if (retrySystemStatus < retryMax) {
                ++retrySystemStatus;
                loadSystemStatus(event.call()->url());
            } else {
                passOnError(event);
            }
        });
}

void Model::loadIduConfig()
{
    loadUnitConfig(QStringLiteral("/rels/idu_config"), retrySystemIDUConfig, &Model::loadIduConfig,
                   [](const TQVDataPtr &result) {
                       systemIduConfigData = TQVIduConfigDataPtr::create(result);
                   });
}

void Model::loadOduConfig()
{
    loadUnitConfig(QStringLiteral("/rels/odu_config"), retrySystemODUConfig, &Model::loadOduConfig,
                   [](const TQVDataPtr &result) {
                       systemOduConfigData = TQVOduConfigDataPtr::create(result);
                   });
}

void Model::loadUnitConfig(const QString &rel, int &retries, void (*again)(),
                           void (*store)(const TQVDataPtr &result))
{
    if (demoMode)
        return;
    if (!systemData) // a reload cleared the record while a retry was due
        return;
    const QString url = systemLink(rel);
    if (url.isEmpty()) {
        qCWarning(lcModel) << "the system has no link" << rel;
        instance()->dispatchEvent(MySolvaneEvent::ERROR);
        return;
    }
    get(url,
        [store](const MySolvaneEvent &event) {
            store(MySolvaneCall::fromEvent(event)->data());
            checkDataInit();
        },
        [&retries, again](const MySolvaneEvent &event) {
            if (retries < retryMax) {
                ++retries;
                again();
            } else {
                passOnError(event);
            }
        });
}

void Model::loadSystemSync(const QString &url)
{
    // Only the read of the current system counts: one that a change of
    // system, location or user overtook answers to nobody.
    auto answered = [](const MySolvaneCallPtr &call, bool success) {
        if (!call || call != s_configRead)
            return;
        s_configRead.reset();
        if (success) {
            lastSync = now();
            lastSyncCall = call;
        } else {
            lastSyncCall.reset();
        }
        if (!s_waitingWriteUrl.isNull()) {
            const QString waiting = s_waitingWriteUrl;
            s_waitingWriteUrl = QString();
            sendConfig(waiting);
        }
    };
    const MySolvaneCallPtr call = MySolvaneCall::create(url);
    s_configRead = call;
    MySolvaneListen::once(
            call.get(), instance(),
            [answered](const MySolvaneEvent &event) { answered(MySolvaneCall::fromEvent(event), true); },
            [answered](const MySolvaneEvent &event) { answered(event.call(), false); });
    MySolvaneSession::instance()->post(call);
}

void Model::loadIduStatus(bool initial)
{
    if (demoMode)
        return;
    isInitialIduStatusRequest = initial;
    const QString url = systemLink(QStringLiteral("/rels/idu_status"));
    if (url.isEmpty())
        return;
    get(url,
        [](const MySolvaneEvent &event) {
            const MySolvaneCallPtr call = MySolvaneCall::fromEvent(event);
            systemIduStatusData = TQVIduStatusDataPtr::create(call->data());
            if (isInitialIduStatusRequest)
                isInitialIduStatusRequest = false;
            else
                checkDataInit(); // "complete" only when the sequence's records are all there
            // The status is read once: the service is told it may drop it.
            get(call->url(), nullptr, nullptr, QStringLiteral("DELETE"));
        },
        [](const MySolvaneEvent &) {
            isInitialIduStatusRequest = false;
            if (retrySystemIDUStatus < retryMax) {
                ++retrySystemIDUStatus;
                loadIduStatus(false);
            }
        });
}

void Model::checkDataInit()
{
    if (locationsData && systemData && systemStatusData && systemIduConfigData && systemOduConfigData)
        instance()->dispatchEvent(MySolvaneEvent::COMPLETE);
}

void Model::changeLocation(int index)
{
    setLocationIndex(clampIndex(index, locationCount()));
    setSystemIndex(0);
    setZoneIndex(1);
    if (demoMode) {
        checkDataInit();
        return;
    }
    resetSyncCall();
    resetRetries();
    loadSystem(fixATOMLink(AtomLinks::firstHref(systemElement(s_locationIndex, 0))));
    resetRetries();
    loadLocation(fixATOMLink(AtomLinks::firstHref(locationElement(s_locationIndex))));
}

void Model::changeSystem(int index)
{
    setSystemIndex(clampIndex(index, systemCount(s_locationIndex)));
    setZoneIndex(1);
    if (demoMode) {
        checkDataInit();
        return;
    }
    resetSyncCall();
    resetRetries();
    loadSystem(fixATOMLink(AtomLinks::firstHref(systemElement(s_locationIndex, s_systemIndex))));
}
