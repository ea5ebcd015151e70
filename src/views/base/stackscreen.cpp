#include "views/base/stackscreen.h"

#include "views/base/screennavigator.h"

#include <QLoggingCategory>
#include <QQuickItem>

Q_DECLARE_LOGGING_CATEGORY(lcViews)

namespace views {

StackScreen::StackScreen(QObject *parent) : QObject(parent) {}

StackScreen::~StackScreen() = default;

ScreenNavigator *StackScreen::navigator() const
{
    return static_cast<ScreenNavigator *>(m_navigator.data());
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

} // namespace views
