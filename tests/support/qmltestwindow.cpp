/*
 * Wraps a few lines of QML in a Window, builds it on an engine that lasts as long as the object,
 * and hands the window out once it is exposed. Window pointers from earlier calls dangle after
 * load() or reset().
 */
#include "qmltestwindow.h"

#include "mytarsel.h"
#include "views/base/screennavigator.h"

#include <QAccessible>
#include <QDebug>
#include <QQmlComponent>
#include <QTest>
#include <QUrl>

QmlTestWindow::QmlTestWindow()
{
    if (!MyTarsel::instance())
        m_application = std::make_unique<MyTarsel>(nullptr);
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
}

QmlTestWindow::~QmlTestWindow()
{
    // The window goes before the engine that made it.
    reset();
    m_engine.reset();
}

void QmlTestWindow::reset()
{
    m_root.reset();
}

QQuickWindow *QmlTestWindow::load(const QByteArray &body, const QVariantMap &properties)
{
    reset();
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport MyTarsel\n"
                      "Window { id: win; width: 360; height: 640; visible: true\n"
                      + body + "\n}",
                      QUrl(QStringLiteral("qrc:/qmltestwindow/Test.qml")));
    // m_root owns the window even when load() then returns null because it was not exposed.
    m_root.reset(component.createWithInitialProperties(properties));
    if (!m_root) {
        qWarning() << component.errors();
        return nullptr;
    }
    auto *window = qobject_cast<QQuickWindow *>(m_root.get());
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}
