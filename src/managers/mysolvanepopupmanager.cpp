/*
 * Keeps one remembered pop-up and its owner, places the pop-up over the owner's middle and tells
 * QML when the shown state changes. openPopup() drops the connections and the pop-up of the
 * previous call, then connects to the new one, shows it and centres it. From there the connections
 * take over: a change of the owner's width or height centres again, and closing or destruction is
 * passed on as popupChanged().
 */
#include "managers/mysolvanepopupmanager.h"

#include "components/alertpopupcontainer.h"

#include <QLoggingCategory>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcPopups, "mytarsel.popups")

namespace {

// Null gives an empty rectangle, whose centre is (0, 0). An untransformed item of 320 x 480 at
// scene position (100, 0) gives the centre (260, 240); a plain object of that size gives (160,
// 240), and a width or height it lacks counts as 0.
QRectF ownerRect(QObject *owner)
{
    if (!owner)
        return {};
    if (auto *item = qobject_cast<QQuickItem *>(owner))
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QRectF(0, 0, owner->property("width").toReal(), owner->property("height").toReal());
}

} // namespace

MySolvanePopupManager::MySolvanePopupManager(QObject *parent) : QObject(parent)
{
}

MySolvanePopupManager *MySolvanePopupManager::instance()
{
    static MySolvanePopupManager *manager = new MySolvanePopupManager;
    return manager;
}

MySolvanePopupManager *MySolvanePopupManager::create(QQmlEngine *, QJSEngine *)
{
    MySolvanePopupManager *manager = instance();
    // The engine would otherwise own what create() returns and delete it, while the static pointer
    // in instance() lives on.
    QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    return manager;
}

void MySolvanePopupManager::openPopup(AlertPopupContainer *popup, QObject *owner, bool modal)
{
    MySolvanePopupManager *self = instance();

    // Only one message on the screen: the one before goes without a close
    // notice.
    self->stopListening();
    if (AlertPopupContainer *previous = self->m_popup; previous && previous != popup) {
        previous->remove();
        // A pop-up with another parent is left to that parent to delete.
        if (previous->parent() == self)
            previous->deleteLater();
    }

    self->m_popup = popup;
    self->m_owner = owner;
    if (!popup) {
        emit self->popupChanged();
        return;
    }
    if (!popup->parent())
        popup->setParent(self);

    self->m_connections.append(
        connect(popup, &AlertPopupContainer::closed, self, &MySolvanePopupManager::popupClosed));
    // QPointers are cleared before destroyed() is emitted, so readers of popup then find null.
    self->m_connections.append(
        connect(popup, &QObject::destroyed, self, &MySolvanePopupManager::popupChanged));
    if (owner) {
        // notifySignal() gives a QMetaMethod, so the receiving side has to be one too. It is
        // looked up by its text, which must match the Q_INVOKABLE declaration.
        const QMetaMethod resized = self->metaObject()->method(
            self->metaObject()->indexOfMethod("ownerResized()"));
        for (const char *name : {"width", "height"}) {
            const int index = owner->metaObject()->indexOfProperty(name);
            if (index < 0)
                continue;
            const QMetaProperty property = owner->metaObject()->property(index);
            if (property.hasNotifySignal())
                self->m_connections.append(connect(owner, property.notifySignal(), self, resized));
        }
    }

    popup->show(modal);
    centre();
    qCDebug(lcPopups) << "opened a pop-up, modal:" << modal;
    emit self->popupChanged();
}

AlertPopupContainer *MySolvanePopupManager::popup()
{
    return instance()->m_popup;
}

QObject *MySolvanePopupManager::owner()
{
    return instance()->m_owner;
}

AlertPopupContainer *MySolvanePopupManager::shownPopup()
{
    AlertPopupContainer *popup = instance()->m_popup;
    return popup && popup->isShown() ? popup : nullptr;
}

bool MySolvanePopupManager::isModalOpen()
{
    AlertPopupContainer *popup = shownPopup();
    return popup && popup->isModal();
}

void MySolvanePopupManager::ownerResized()
{
    centre();
}

void MySolvanePopupManager::centre()
{
    MySolvanePopupManager *self = instance();
    if (!self->m_popup)
        return;
    const QPointF centre = ownerRect(self->m_owner).center();
    self->m_popup->centerOn(centre.x(), centre.y());
}

void MySolvanePopupManager::popupClosed()
{
    // The pop-up stays remembered; the next openPopup() finds it closed.
    stopListening();
    emit popupChanged();
    // Deletion waits for the event loop, since the pop-up is still emitting closed() here.
    if (m_popup && m_popup->parent() == this)
        m_popup->deleteLater();
}

void MySolvanePopupManager::stopListening()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}
