// The model's write-back, restore points and demo mode.
#include "model.h"

#include "data/atomlinks.h"
#include "data/tqviduconfigdata.h"
#include "data/tqvidustatusdata.h"
#include "data/tqvoduconfigdata.h"
#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"
#include "events/mysolvanelisten.h"
#include "net/mysolvanesession.h"

#include <QFile>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcModel)

namespace {

QString demoDocument(const char *name)
{
    QFile file(QStringLiteral(":/mytarsel/demo/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcModel) << "demo document missing:" << name;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

// A record made empty and then given the parsed demo document.
template<typename Record>
QSharedPointer<Record> demoRecord(const char *name)
{
    auto record = QSharedPointer<Record>::create();
    if (const std::optional<TQVXml::Tree> tree = TQVXml::parse(demoDocument(name)))
        record->setXml(tree->root);
    return record;
}

} // namespace

void Model::syncData()
{
    if (demoMode) {
        setSystemHasChanges(false);
        // Nothing to send: the edits stand, as after a write.
        systemDataRestorePoint.reset();
        instance()->dispatchEvent(MySolvaneEvent::COMPLETE);
        return;
    }
    if (s_systemHasChanges && systemData) {
        if (isSyncing)
            return; // the write under way reports on instance()
        resetRetries();
        const QDomElement config = systemData->root().firstChildElement(QStringLiteral("config"));
        postConfig(fixATOMLink(AtomLinks::firstHref(config)));
        return;
    }
    resetRetries();
    if (systemData) {
        loadSystem(fixATOMLink(AtomLinks::firstHref(systemData->root())));
        return;
    }
    // No system record (a failed load cleared it): reload the selected
    // system from the locations document, or give up at once.
    const QString url = selectedSystemUrl();
    if (url.isEmpty()) {
        instance()->dispatchEvent(MySolvaneEvent::ERROR);
        return;
    }
    loadSystem(url);
}

void Model::postConfig(const QString &url)
{
    isSyncing = true;
    if (s_configRead) {
        // The current system's ETag is on its way: the write goes with it.
        s_waitingWriteUrl = url;
        return;
    }
    sendConfig(url);
}

void Model::sendConfig(const QString &url)
{
    s_writtenEditCount = s_editCount;
    const QDomElement config = systemData
            ? systemData->root().firstChildElement(QStringLiteral("config"))
            : QDomElement();
    auto call = MySolvaneCall::create(url, QStringLiteral("POST"),
                                      { { QStringLiteral("data"), TQVXml::write(config) } });
    // An ETag belongs to the configuration it was read from or written to.
    if (lastSyncCall && lastSyncCall->url() == url && !lastSyncCall->etag().isEmpty())
        call->setRequestHeader(QStringLiteral("If-Match"), lastSyncCall->etag());
    s_configWrite = call;
    MySolvaneListen::once(
            call.get(), instance(),
            [](const MySolvaneEvent &event) {
                const MySolvaneCallPtr written = MySolvaneCall::fromEvent(event);
                if (written != s_configWrite)
                    return; // overtaken by a change of system, location or user
                s_configWrite.reset();
                lastSync = now();
                lastSyncCall = written;
                if (s_systemHasChanges && s_editCount != s_writtenEditCount && systemData) {
                    // Edits made while the write was under way go out at once,
                    // with the ETag of the write just answered.
                    sendConfig(written->url());
                    return;
                }
                isSyncing = false;
                setSystemHasChanges(false);
                // The edits are the service's now: a copy from before them
                // must not be put back over them.
                systemDataRestorePoint.reset();
                instance()->dispatchEvent(MySolvaneEvent::COMPLETE);
            },
            [](const MySolvaneEvent &event) {
                const MySolvaneCallPtr failed = event.call();
                if (failed != s_configWrite)
                    return;
                s_configWrite.reset();
                isSyncing = false;
                if (failed->error() && failed->error()->code() == 412) {
                    // The service's document changed: drop the local edits for it.
                    setSystemHasChanges(false);
                    syncData();
                } else if (retrySync < retryMax) {
                    ++retrySync;
                    postConfig(failed->url());
                } else {
                    passOnError(event);
                }
            });
    MySolvaneSession::instance()->post(call);
}

void Model::resetSyncCall()
{
    lastSyncCall.reset();
    s_configRead.reset();
    s_configWrite.reset();
    s_waitingWriteUrl = QString();
    isSyncing = false;
}

void Model::createSystemDataResorePoint()
{
    if (systemData)
        systemDataRestorePoint = systemData->copy();
}

void Model::restoreSystemData()
{
    if (systemDataRestorePoint)
        setSystemData(systemDataRestorePoint);
}

void Model::initDemoData()
{
    setDemoMode(true);
    resetSyncCall();
    locationsData = demoRecord<TQVData>("locations.xml");
    emit instance()->locationsDataChanged();
    setSystemData(demoRecord<TQVSystemData>("system.xml"));
    systemStatusData = demoRecord<TQVSystemStatusData>("status.xml");
    emit instance()->systemStatusDataChanged();
    systemIduConfigData = TQVIduConfigDataPtr::create(demoDocument("idu_config.xml"));
    systemIduStatusData = TQVIduStatusDataPtr::create(demoDocument("idu_status.xml"));
    systemOduConfigData = TQVOduConfigDataPtr::create(demoDocument("odu_config.xml"));
    // Indices left from an earlier session must point into the demo documents.
    setLocationIndex(0);
    setSystemIndex(0);
    checkDataInit();
}

void Model::logout()
{
    setSystemHasChanges(false);
    resetSyncCall();
}
