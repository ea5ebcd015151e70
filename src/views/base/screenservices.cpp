/*
 * Every call checks for a replacement at that moment and otherwise uses the real facility, so a
 * member may be set after the struct is already in use.
 */
#include "views/base/screenservices.h"

#include "mytarselsettings.h"

#include "data/model.h"

#include <QDesktopServices>

namespace views {

QString ScreenServices::readItem(const QString &key) const
{
    return itemReader ? itemReader(key) : Model::getLocalItem(key);
}

void ScreenServices::whenItemsReady(QObject *context, std::function<void()> then) const
{
    // With an itemReader and no waiter, then runs before this call returns and context is not
    // looked at.
    if (itemsReadyWaiter)
        itemsReadyWaiter(context, std::move(then));
    else if (itemReader)
        then();
    else
        Model::whenLocalItemsReady(context, std::move(then));
}

void ScreenServices::saveItem(const QString &key, const QString &value) const
{
    if (itemWriter)
        itemWriter(key, value);
    else
        Model::saveLocalItem(key, value);
}

void ScreenServices::openUrl(const QUrl &url) const
{
    if (urlOpener)
        urlOpener(url);
    else
        QDesktopServices::openUrl(url);
}

TQVTimer *ScreenServices::createTimer(QObject *parent) const
{
    return timerFactory ? timerFactory(parent) : TQVTimer::createSystemTimer(parent);
}

QString ScreenServices::applicationVersionLabel() const
{
    // A label set to an empty string still counts as set and is returned.
    return versionLabel.value_or(QString::fromUtf8(MyTarselSettings::VersionLabel));
}

} // namespace views
