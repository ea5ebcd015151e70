#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AlertPopupContainer;
class QJSEngine;
class QQmlEngine;

// Opens message pop-ups over an owner, keeps the one shown centred over its
// owner and makes sure that at most one is on the screen: opening a new one
// removes the one shown without closing it.
//
// The owner is the container the pop-up belongs to: normally the screen
// stack's item (a QQuickItem, whose scene rectangle is used), or any object
// with width and height properties (then placed at the window's origin), or
// null (centred at the origin). Neither the pop-up nor the owner is kept alive
// by the manager's references to them.
//
// QML sees the one instance as the singleton MySolvanePopupManager; the window
// shows its `popup` with PopupLayer.qml. Everything else goes through the
// static functions.
class MySolvanePopupManager : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE("components/alertpopupcontainer.h")
    QML_ELEMENT
    QML_SINGLETON
    // The pop-up on the screen, or null.
    Q_PROPERTY(AlertPopupContainer *popup READ shownPopup NOTIFY popupChanged)
    // A modal pop-up is on the screen: the rest of the application takes no
    // input (the device back key does nothing either).
    Q_PROPERTY(bool modalOpen READ isModalOpen NOTIFY popupChanged)

public:
    static MySolvanePopupManager *instance();
    static MySolvanePopupManager *create(QQmlEngine *, QJSEngine *);

    // Removes the pop-up opened before (when still shown), then shows `popup`
    // over `owner`, modal as asked, centred over the owner. Takes ownership
    // of `popup` when it has no parent.
    static void openPopup(AlertPopupContainer *popup, QObject *owner, bool modal = false);

    // The pop-up opened last (also after it was closed), while it exists.
    static AlertPopupContainer *popup();
    // The owner it was opened over, while it exists.
    static QObject *owner();
    static AlertPopupContainer *shownPopup();
    static bool isModalOpen();

signals:
    void popupChanged();

private:
    explicit MySolvanePopupManager(QObject *parent = nullptr);
    Q_INVOKABLE void ownerResized();
    void popupClosed();
    void stopListening();
    static void centre();

    QPointer<AlertPopupContainer> m_popup;
    QPointer<QObject> m_owner;
    QList<QMetaObject::Connection> m_connections;
};
