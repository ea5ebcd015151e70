#pragma once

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

namespace QmlItems {

// The item of that object name below root, through the item tree (the rows a
// Repeater or a view makes are not QObject children of the layout); null
// when there is none.
QQuickItem *find(QQuickItem *root, const QString &objectName);
QQuickItem *find(QQuickWindow *window, const QString &objectName);

// The centre of item in its window's coordinates, for a tap.
QPoint centreOf(const QQuickItem *item);

// What assistive technology does: runs the action (QAccessibleActionInterface's
// pressAction(), toggleAction(), increaseAction(), ...) on item. False when
// the item offers no such action.
bool doAction(QQuickItem *item, const QString &action);

} // namespace QmlItems
