// The yardstick of scripts/benchmark: the smallest Qt Quick window with a line
// of text, built with the same Qt and linked against nothing more than Qt Quick
// needs. Built with MYTARSEL_MINIMAL_CONTROLS (mytarsel-minimal-controls-window),
// a stack view of Qt Quick Controls (two fields, a check box, two buttons) in
// their Basic style instead, the least a sign-in form of controls costs.
// MYTARSEL_BENCHMARK=startup prints "first-frame" once it is drawn and quits;
// =idle then prints "home-shown" after a second and "idle-frames N" after ten more.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#ifdef MYTARSEL_MINIMAL_CONTROLS
#include <QQuickStyle>
#endif

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
#ifdef MYTARSEL_MINIMAL_CONTROLS
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    engine.loadData("import QtQuick\nimport QtQuick.Controls\n"
                    "Window { width: 360; height: 640; visible: true; color: \"#9DAEBA\"\n"
                    "    StackView { anchors.fill: parent; initialItem: Column {\n"
                    "        TextField {} TextField {} CheckBox { text: \"Remember me\" }\n"
                    "        Button { text: \"SIGN IN\" } Button { text: \"TRY THE DEMO\" } } } }\n");
#else
    engine.loadData("import QtQuick\n"
                    "Window { width: 360; height: 640; visible: true; color: \"#9DAEBA\"\n"
                    "    Text { anchors.centerIn: parent; text: \"My Tarsel\"; font.pixelSize: 24 } }\n");
#endif
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    const QString mode = qEnvironmentVariable("MYTARSEL_BENCHMARK");
    auto say = [](const char *line) {
        std::puts(line);
        std::fflush(stdout);
    };
    int frames = 0;
    bool first = true;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        ++frames;
        if (!first)
            return;
        first = false;
        say("first-frame");
        if (mode != QLatin1String("idle")) {
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
            return;
        }
        QTimer::singleShot(1000, &app, [&] {
            say("home-shown");
            frames = 0;
            QTimer::singleShot(10000, &app, [&] {
                std::printf("idle-frames %d\n", frames);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        });
    }, Qt::QueuedConnection);
    return app.exec();
}
