#pragma once

#include "mytarsel.h"
#include "views/base/screennavigator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

#include <memory>

class ManualClock;

// The whole application, QML included, started in the test's process the way
// its executable starts it, and the taps and typing a user would make.
class AppRunner
{
public:
    // Between tests: no pop-up left open, signed out, no documents held.
    static void resetSharedState();
    // A first start: no user name, password, "remember me" or service address kept.
    static void forgetSignIn();

    // Starts against the service at apiUrl (the launch parameter --apiURL),
    // its screens reaching the outside through services.
    explicit AppRunner(const QString &apiUrl, const QSize &windowSize = QSize(360, 640),
                       const views::ScreenServices &services = {});
    ~AppRunner();

    bool isStarted() const { return m_started; }
    MyTarsel *application() const { return m_application.get(); }
    views::ScreenNavigator *navigator() const { return m_navigator.get(); }
    QQuickWindow *window() const { return m_application->window(); }

    // The visible item of that object name on the screen shown, or null.
    QQuickItem *item(const QString &objectName) const;
    // Its text (the "text" property), or a null string when there is no such item.
    QString text(const QString &objectName) const;
    bool isVisible(const QString &objectName) const;

    // Taps the middle of the item; false when it is not on the screen.
    bool tap(const QString &objectName);
    // Taps the input, then types the text into it.
    bool type(const QString &objectName, const QString &text);

    // From the home screen: the setup menu, a press held on its Wi-Fi tile
    // while `clock` (the screens' timer clock, given in the services) moves
    // past the hidden press's time, then the Wi-Fi menu's one button. True
    // when the service-address screen is shown.
    bool openServiceAddress(ManualClock &clock);

    // Waits until the kind is on top, its layout made and no transition runs.
    bool waitForScreen(const QString &kind, int timeoutMs = 10000);
    // Waits until no transition runs and the scene is drawn again.
    void settle();
    // Waits until the next frame has been drawn.
    void nextFrame();

private:
    std::unique_ptr<views::ScreenNavigator> m_navigator;
    std::unique_ptr<MyTarsel> m_application;
    std::unique_ptr<QQmlEngine> m_engine;
    bool m_started = false;
};
