#include "mytarsel.h"
#include "views/base/screennavigator.h"
#include "views/base/stackscreen.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

namespace {

// For scripts/benchmark only: MYTARSEL_BENCHMARK=startup prints "first-frame"
// once the sign-in screen is drawn; =idle then also enters the demo, prints
// "home-shown" once the home screen is drawn, counts the frames drawn in the
// next 10 seconds, prints "idle-frames N" and quits.
void startBenchmarkProbe(MyTarsel *application, const QString &mode)
{
    QQuickWindow *window = application->window();
    views::ScreenNavigator *navigator = application->navigator();
    auto say = [](const QByteArray &line) {
        std::fputs(line.constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    struct Probe
    {
        int frames = 0;
        enum { SignIn, HomeAsked, HomeShown, Counting } phase = SignIn;
    };
    const auto probe = std::make_shared<Probe>();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [=] {
        ++probe->frames;
        if (probe->phase == Probe::SignIn) {
            say("first-frame");
            if (mode != QLatin1String("idle")) {
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
                return;
            }
            probe->phase = Probe::HomeAsked;
            QTimer::singleShot(0, navigator, [navigator] {
                if (navigator->activeView())
                    QMetaObject::invokeMethod(navigator->activeView(), "demoClicked");
            });
        }
    }, Qt::QueuedConnection);
    QObject::connect(navigator, &views::ScreenNavigator::changeCompleted, window, [=] {
        if (probe->phase != Probe::HomeAsked || navigator->topKind() != MyTarsel::HOME_VIEW)
            return;
        probe->phase = Probe::HomeShown;
        // Let the home screen settle (its first frames), then count.
        QTimer::singleShot(1000, window, [=] {
            say("home-shown");
            probe->phase = Probe::Counting;
            probe->frames = 0;
            QTimer::singleShot(10000, window, [=] {
                say("idle-frames " + QByteArray::number(probe->frames));
                QCoreApplication::quit();
            });
        });
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("MyTarsel"));
    QGuiApplication::setApplicationDisplayName(MyTarsel::WINDOW_TITLE);
    MyTarsel::applyLaunchParameters(MyTarsel::parseLaunchParameters(app.arguments()));

    // Torn down in reverse: the navigator first, then the window (with the
    // application object), then the engine that made it.
    QQmlApplicationEngine engine;
    auto navigator = std::make_unique<views::ScreenNavigator>(nullptr);
    views::ScreenNavigator::setInstance(navigator.get());
    MyTarsel application(navigator.get());
    if (!application.start(&engine))
        return 1;
    const QString benchmark = qEnvironmentVariable("MYTARSEL_BENCHMARK");
    if (!benchmark.isEmpty())
        startBenchmarkProbe(&application, benchmark);
    const int status = app.exec();
    // The navigator lets go of the screen shown before the window's items,
    // which own that screen, go.
    navigator.reset();
    return status;
}
