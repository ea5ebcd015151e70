/*
 * Starts the application inside the test process and drives it through synthetic mouse and key
 * events. The constructor builds navigator, application and engine in that order, and the
 * destructor takes them down in the same order. Lookups go by object name through the visible
 * items of the window, and the input methods build on them. Waiting is done by running the event
 * loop until the screen stack is idle and a frame is drawn, so that positions read afterwards
 * match what is shown.
 */
#include "apprunner.h"

#include "screenlayout.h"
#include "../components/manualtimer.h"

#include "components/alertpopupcontainer.h"
#include "data/localstore.h"
#include "data/model.h"
#include "managers/mysolvanepopupmanager.h"
#include "net/mysolvanesession.h"
#include "views/base/stackscreen.h"
#include "views/setup/tqvmenuview.h"

#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be referenced like this, or the linker may drop it and its
// QML module is not found.
Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

AppRunner::AppRunner(const QString &apiUrl, const QSize &windowSize,
                     const views::ScreenServices &services)
    : m_navigator(std::make_unique<views::ScreenNavigator>(nullptr))
{
    // Services go in before the navigator is published and the application starts, so the first
    // screen already finds them.
    m_navigator->setServices(services);
    views::ScreenNavigator::setInstance(m_navigator.get());
    // An empty apiUrl still passes the option, with an empty value; the service-address test
    // starts this way to run on the stored address.
    MyTarsel::applyLaunchParameters(MyTarsel::parseLaunchParameters(
            { QStringLiteral("mytarsel"), QStringLiteral("--apiURL"), apiUrl }));
    m_application = std::make_unique<MyTarsel>(m_navigator.get());
    m_engine = std::make_unique<QQmlEngine>();
    m_started = m_application->start(m_engine.get());
    if (m_started) {
        window()->resize(windowSize);
        // A window that is not exposed in time also counts as not started.
        m_started = QTest::qWaitForWindowExposed(window());
    }
}

AppRunner::~AppRunner()
{
    // The navigator lets go of the screen shown before the window's items,
    // which own it, go.
    m_navigator.reset();
    // Left to themselves the members would go in reverse order of declaration, engine first, while
    // the application was started on that engine.
    m_application.reset();
    m_engine.reset();
}

QQuickItem *AppRunner::item(const QString &objectName) const
{
    return window() ? ScreenTest::findVisibleItem(window()->contentItem(), objectName) : nullptr;
}

QString AppRunner::text(const QString &objectName) const
{
    const QQuickItem *found = item(objectName);
    return found ? found->property("text").toString() : QString();
}

bool AppRunner::isVisible(const QString &objectName) const
{
    return item(objectName) != nullptr;
}

bool AppRunner::tap(const QString &objectName)
{
    // Positions are those of the last frame drawn (layouts are worked out
    // just before a frame); an item still moving in is tapped where it stops.
    QPointF last(-1e9, -1e9);
    // Two equal positions in a row mean the item has stopped: x of 300, 120, 0, 0 ends on the
    // fourth frame. The far-off start value keeps the first frame from matching. After 30 frames
    // the tap goes ahead wherever the item is.
    for (int frame = 0; frame < 30; ++frame) {
        nextFrame();
        const QQuickItem *moving = item(objectName);
        if (!moving)
            return false;
        const QPointF now = moving->mapToScene(QPointF());
        if (now == last)
            break;
        last = now;
    }
    QQuickItem *target = item(objectName);
    if (!target || !target->isEnabled())
        return false;
    const QPoint centre = ScreenTest::centreOf(target);
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, centre, 30);
    return true;
}

bool AppRunner::type(const QString &objectName, const QString &text)
{
    if (!tap(objectName))
        return false;
    if (!QTest::qWaitFor([&] { return item(objectName)->hasActiveFocus(); }, 2000)) {
        qWarning() << objectName << "takes no focus; the focus is on" << window()->activeFocusItem();
        return false;
    }
    for (const QChar character : text) {
        // An "é" (0xe9) ends the typing here, and the characters before it stay in the input.
        if (character.unicode() > 0x7e)
            return false; // typed as ASCII keys only
        QTest::keyClick(window(), char(character.unicode()));
    }
    return true;
}

bool AppRunner::waitForScreen(const QString &kind, int timeoutMs)
{
    const bool shown = QTest::qWaitFor(
            [&] {
                const QQuickItem *stack = m_navigator->stackView();
                return m_navigator->topKind() == kind && !m_navigator->hasPendingChange()
                        && m_navigator->activeView() && stack && !stack->property("busy").toBool();
            },
            timeoutMs);
    if (shown)
        settle();
    else
        qWarning() << "waiting for" << kind << "- on top:" << m_navigator->topKind()
                   << "pending:" << m_navigator->hasPendingChange() << "shown:" << m_navigator->activeView()
                   << "stack view:" << m_navigator->stackView() << m_navigator.get()
                   << views::ScreenNavigator::instance();
    return shown;
}

void AppRunner::nextFrame()
{
    // The spy listens before the frame is requested, so its signal cannot be missed. An idle
    // window draws nothing by itself, hence update(). After 500 ms without a frame the method
    // simply returns.
    QSignalSpy drawn(window(), &QQuickWindow::frameSwapped);
    window()->update();
    drawn.wait(500);
}

void AppRunner::settle()
{
    // No stack view counts as settled; running out of time only logs a warning, so callers carry
    // on.
    const bool settled = QTest::qWaitFor([&] {
        const QQuickItem *stack = m_navigator->stackView();
        return !stack || !stack->property("busy").toBool();
    });
    if (!settled)
        qWarning("the screen stack is still moving");
    nextFrame();
}

void AppRunner::forgetSignIn()
{
    for (const QString &key : { Model::LOCAL_STORAGE_USERNAME, Model::LOCAL_STORAGE_PASSWORD,
                                Model::LOCAL_STORAGE_REMEMBER, Model::LOCAL_STORAGE_API_URL })
        LocalStore::instance()->saveItem(key, QString());
}

void AppRunner::resetSharedState()
{
    ScreenTest::resetModelState(ScreenTest::ModelMode::Live);
}

bool AppRunner::openServiceAddress(ManualClock &clock)
{
    if (!tap(QStringLiteral("setupButton")) || !waitForScreen(QStringLiteral("TQVMenuView")))
        return false;
    settle();
    QQuickItem *wifi = item(views::TQVMenuView::WIFI_BUTTON);
    if (!wifi)
        return false;
    const QPoint centre = wifi->mapToScene(QPointF(wifi->width() / 2, wifi->height() / 2)).toPoint();
    // tap() would release at once, so the press is sent by hand and held while the manual clock
    // moves on.
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, centre);
    clock.advance(views::TQVMenuView::HIDDEN_FEATURE_TIME);
    const bool opened = waitForScreen(views::TQVMenuView::WIFI_MENU_VIEW);
    // Sent whether or not the menu opened, so no button stays down for later taps, and in the
    // corner, away from the tile's centre.
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    return opened && tap(QStringLiteral("changeUrlButton")) && waitForScreen(QStringLiteral("TQVWifiApiUrlView"));
}
