/*
 * Ties a screen to the stack that shows it: attach() stores the navigator and the records handed
 * over, and the protected stack operations pass through to that navigator. The navigator is held
 * weakly, so a screen can outlive it or run without one. retire() is a one-way end, after which
 * the stack operations and openErrorPopup() do nothing.
 */
#include "views/base/stackscreen.h"

#include "components/alertpopupcontainer.h"
#include "data/model.h"
#include "managers/mysolvanepopupmanager.h"
#include "views/base/screennavigator.h"

#include <QLoggingCategory>
#include <QQuickItem>

Q_DECLARE_LOGGING_CATEGORY(lcViews)

namespace views {

StackScreen::StackScreen(QObject *parent) : QObject(parent) {}

StackScreen::~StackScreen() = default;

ScreenNavigator *StackScreen::navigator() const
{
    // Only attach() sets m_navigator, so the cast from QObject holds; the result turns null once
    // the navigator is destroyed.
    return static_cast<ScreenNavigator *>(m_navigator.data());
}

const ScreenServices &StackScreen::services() const
{
    // Static because a reference to it is returned; with its members empty it stands for the real
    // facilities.
    static const ScreenServices real;
    const ScreenNavigator *stack = navigator();
    return stack ? stack->services() : real;
}

QQuickItem *StackScreen::item() const
{
    return qobject_cast<QQuickItem *>(m_item.data());
}

void StackScreen::setItem(QQuickItem *item)
{
    m_item = item;
}

void StackScreen::setCurrentState(const QString &state)
{
    if (state == m_currentState)
        return;
    if (!m_states.contains(state)) {
        qCWarning(lcViews) << metaObject()->className() << "has no state" << state;
        return;
    }
    m_currentState = state;
    emit currentStateChanged();
}

void StackScreen::setStates(const QStringList &states)
{
    bool added = false;
    for (const QString &state : states) {
        // On a new screen, assigning {"default", "edit", "edit"} appends just "edit" and signals
        // once.
        if (state.isEmpty() || m_states.contains(state))
            continue;
        m_states.append(state);
        added = true;
    }
    if (added)
        emit statesChanged();
}

ScreenDataPtr StackScreen::createReturnObject() const
{
    return m_data ? m_data : ScreenData::create();
}

AnalyticsViewData StackScreen::getAnalyticsData() const
{
    return AnalyticsViewData();
}

void StackScreen::attach(ScreenNavigator *navigator, const ScreenDataPtr &data,
                         const ScreenDataPtr &returnedObject)
{
    m_navigator = navigator;
    m_data = data;
    m_returnedObject = returnedObject;
}

void StackScreen::clearReturnedObject()
{
    m_returnedObject.clear();
}

void StackScreen::deliverBackKey(BackKeyEvent &event)
{
    backKeyPressedHandler(event);
}

void StackScreen::deliverMenuKey()
{
    menuKeyPressedHandler();
}

void StackScreen::retire()
{
    if (m_retired)
        return;
    // Set first, so that a removedHandler() which calls popView() or retire() finds the screen
    // already retired and nothing more happens.
    m_retired = true;
    m_listeners.stopAll();
    removedHandler();
}

void StackScreen::pushView(const QString &kind, const ScreenDataPtr &data, Transition transition)
{
    // A retired screen can still have its navigator, so the flag is tested too; a late call would
    // otherwise change the stack under another screen.
    if (ScreenNavigator *stack = navigator(); stack && !m_retired)
        stack->pushView(kind, data, transition);
}

void StackScreen::popView(Transition transition)
{
    if (ScreenNavigator *stack = navigator(); stack && !m_retired)
        stack->popView(transition);
}

void StackScreen::popToFirstView(Transition transition)
{
    if (ScreenNavigator *stack = navigator(); stack && !m_retired)
        stack->popToFirstView(transition);
}

void StackScreen::replaceView(const QString &kind, const ScreenDataPtr &data, Transition transition)
{
    if (ScreenNavigator *stack = navigator(); stack && !m_retired)
        stack->replaceView(kind, data, transition);
}

void StackScreen::openErrorPopup(const QString &messageKey, PopupOwner owner)
{
    if (m_retired)
        return;
    QObject *container = navigator() ? static_cast<QObject *>(navigator()->stackView()) : nullptr;
    // PopupOwner::Screen falls back to the container while there is no item; without a navigator
    // as well, the owner is null.
    QObject *popupOwner = owner == PopupOwner::Screen && item() ? static_cast<QObject *>(item()) : container;
    auto *popup = new AlertPopupContainer;
    MySolvanePopupManager::openPopup(popup, popupOwner, true);
    popup->setTitleLabelText(Model::text(messageKey));
    //: The button that closes a message
    //% "OK"
    popup->setCloseButtonLabel(Model::text(QT_TRID_NOOP("ok")));
}

} // namespace views
