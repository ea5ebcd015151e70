#pragma once

#include "components/tqvtimer.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QObject;

namespace views {

// What the screens reach outside the application and tests replace: the
// stored items, the system browser, the timers of polls and the build's
// version label. The navigator
// holds one set and every screen it shows uses it (StackScreen::services()),
// so a test sets its own on its own navigator and nothing carries over to
// the next. A member left empty is the real facility.
struct ScreenServices
{
    // Model::getLocalItem and Model::saveLocalItem.
    std::function<QString(const QString &key)> itemReader;
    std::function<void(const QString &key, const QString &value)> itemWriter;
    // Model::whenLocalItemsReady; left empty with an itemReader, the items
    // are ready at once.
    std::function<void(QObject *context, std::function<void()> then)> itemsReadyWaiter;
    // QDesktopServices::openUrl.
    std::function<void(const QUrl &url)> urlOpener;
    // TQVTimer::createSystemTimer.
    TQVTimer::Factory timerFactory;
    // The application's version label; the build's setting when unset.
    std::optional<QString> versionLabel;

    QString readItem(const QString &key) const;
    // Runs then once the stored items can be read (at once with an
    // itemReader), unless context is gone by then.
    void whenItemsReady(QObject *context, std::function<void()> then) const;
    void saveItem(const QString &key, const QString &value) const;
    void openUrl(const QUrl &url) const;
    TQVTimer *createTimer(QObject *parent) const;
    QString applicationVersionLabel() const;
};

} // namespace views
