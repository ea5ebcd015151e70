#pragma once

#include "screenlayout.h"

#include <QByteArray>
#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>

#include <memory>

class MyTarsel;

// A few lines of QML that use the module's controls, shown in a 360x640
// window (`win`) of their own, for the tests of the controls:
//
//     QmlTestWindow qml;
//     QQuickWindow *window = qml.load("property RadioGroup group\n"
//                                     "TQVChoiceTemplate { group: win.group; ... }",
//                                     { { "group", QVariant::fromValue<QObject *>(&group) } });
//
// It makes the application object too, when there is none, since the
// controls read the tablet flag from it. A second load() drops the first window.
class QmlTestWindow
{
public:
    QmlTestWindow();
    ~QmlTestWindow();

    // The window made of `body` (QtQuick, QtQuick.Controls and MyTarsel
    // imported), shown and exposed; null (with the errors logged) when it
    // cannot be made.
    QQuickWindow *load(const QByteArray &body, const QVariantMap &properties = {});
    void reset();

private:
    std::unique_ptr<MyTarsel> m_application;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
};
