#include "data/model.h"
#include "mytarsel.h"
#include "net/mysolvanesession.h"
#include "views/base/screennavigator.h"
#include "views/base/stackscreen.h"
#include "views/signin/loginviewscrolling.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

namespace {

// The monotonic clock in milliseconds, the one scripts/benchmark reads too.
QByteArray monotonicMs()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return QByteArray::number(std::chrono::duration<double, std::milli>(now).count(), 'f', 3);
}

// MYTARSEL_BENCHMARK=signin: at the first frame types the user name and
// password of MYTARSEL_BENCHMARK_USER and MYTARSEL_BENCHMARK_PASSWORD, a second
// later presses sign-in; prints "signin-pressed T HANDLED" (the press's time
// and how long its handling held the event loop, in milliseconds), then
// "data-complete T" when the model's data is complete, or "signin-failed",
// and quits.
void signIn(views::ScreenNavigator *navigator, const std::function<void(const QByteArray &)> &say)
{
    QPointer<views::LoginViewScrolling> form =
            qobject_cast<views::LoginViewScrolling *>(navigator->activeView());
    if (!form) {
        say("signin-failed");
        QCoreApplication::quit();
        return;
    }
    auto fail = [say] {
        say("signin-failed");
        QCoreApplication::quit();
    };
    QObject::connect(MySolvaneSession::instance(), &MySolvaneSession::error, qApp, fail);
    QObject::connect(MySolvaneSession::instance(), &MySolvaneSession::sessionError, qApp, fail);
    QObject::connect(Model::instance(), &Model::error, qApp, fail);
    QObject::connect(Model::instance(), &Model::locationError, qApp, fail);
    QObject::connect(Model::instance(), &Model::complete, qApp, [say] {
        say("data-complete " + monotonicMs());
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    form->setUsername(qEnvironmentVariable("MYTARSEL_BENCHMARK_USER"));
    form->setPassword(qEnvironmentVariable("MYTARSEL_BENCHMARK_PASSWORD"));
    QTimer::singleShot(1000, form, [form, say] {
        const QByteArray pressed = monotonicMs();
        const auto started = std::chrono::steady_clock::now();
        form->loginClicked();
        const std::chrono::duration<double, std::milli> handled =
                std::chrono::steady_clock::now() - started;
        say("signin-pressed " + pressed + ' ' + QByteArray::number(handled.count(), 'f', 3));
    });
}

// For scripts/benchmark only: MYTARSEL_BENCHMARK=startup prints "first-frame"
// once the sign-in screen is drawn; =idle then also enters the demo, prints
// "home-shown" once the home screen is drawn, counts the frames drawn in the
// next 10 seconds, prints "idle-frames N" and quits; =signin signs in
// (signIn).
void startBenchmarkProbe(MyTarsel *application, const QString &mode)
{
    QQuickWindow *window = application->window();
    views::ScreenNavigator *navigator = application->navigator();
    const std::function<void(const QByteArray &)> say = [](const QByteArray &line) {
        std::fputs(line.constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    struct Probe
    {
        int frames = 0;
        enum { SignIn, SigningIn, HomeAsked, HomeShown, Counting } phase = SignIn;
    };
    const auto probe = std::make_shared<Probe>();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [=] {
        ++probe->frames;
        if (probe->phase == Probe::SignIn) {
            say("first-frame");
            if (mode == QLatin1String("signin")) {
                probe->phase = Probe::SigningIn;
                QTimer::singleShot(0, navigator, [navigator, say] { signIn(navigator, say); });
                return;
            }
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
