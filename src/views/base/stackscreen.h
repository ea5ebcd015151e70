#pragma once

#include "analytics/analyticsviewdata.h"
#include "events/mysolvanelisten.h"
#include "views/base/screenservices.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace views {

class ScreenNavigator;

// The object handed from one screen to the next by the screen stack: a small
// record of named fields ({mode: "heat"}, {preventAutoLogon: true}). It is
// shared, so a screen created anew by a pop sees the fields set on it since
// it was first pushed.
class ScreenData
{
public:
    ScreenData() = default;
    explicit ScreenData(const QVariantMap &fields) : m_fields(fields) {}

    static QSharedPointer<ScreenData> create(const QVariantMap &fields = {})
    {
        return QSharedPointer<ScreenData>::create(fields);
    }

    QVariant value(const QString &field) const { return m_fields.value(field); }
    void setValue(const QString &field, const QVariant &value) { m_fields.insert(field, value); }
    bool contains(const QString &field) const { return m_fields.contains(field); }
    QVariantMap fields() const { return m_fields; }

private:
    QVariantMap m_fields;
};

using ScreenDataPtr = QSharedPointer<ScreenData>;

// The device back key as delivered to the screen on top. A handler that
// cancels it stops the stack's own back (popping one screen).
class BackKeyEvent
{
public:
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }

private:
    bool m_cancelled = false;
};

// What the screen stack needs of every screen it shows: the sign-in screen
// derives from it directly, every other screen through TQVView.
//
// The navigator creates a screen, sets its navigator, data and returned
// object, then calls creationCompleteHandler(); the returned object is
// cleared again when that call returns. When the screen is covered or
// popped, the navigator retires it (retire()) and then drops it: from then on
// the screen hears none of the events it waited for and asks the stack for
// nothing, also while its layout slides out.
class StackScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    // The screen's current view state.
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
    // The declared view states: "default" and "loading", then the screen's own.
    // Assigning appends the given states behind those already declared.
    Q_PROPERTY(QStringList states READ states WRITE setStates NOTIFY statesChanged)

public:
    explicit StackScreen(QObject *parent = nullptr);
    ~StackScreen() override;

    // The stack this screen is on; null for a screen made outside a navigator.
    ScreenNavigator *navigator() const;
    // The navigator's stored items, browser and timers; the real ones for a
    // screen made outside a navigator.
    const ScreenServices &services() const;
    // The object the stack handed over (null when none).
    ScreenDataPtr data() const { return m_data; }
    void setData(const ScreenDataPtr &data) { m_data = data; }
    // The item that lays the screen out on the stack; null while headless.
    QQuickItem *item() const;
    void setItem(QQuickItem *item);

    // How a change of the stack slides.
    enum Transition {
        DefaultTransition, // push for a push, pop for pops, replace for a replace
        SlideLeft,         // the new screen comes in from the right
        SlideRight,        // the new screen comes in from the left
        NoTransition
    };
    Q_ENUM(Transition)

    static inline const QString STATE_DEFAULT = QStringLiteral("default");
    static inline const QString STATE_LOADING = QStringLiteral("loading");

    QString currentState() const { return m_currentState; }
    // Enters a declared state; an undeclared one is refused with a warning.
    void setCurrentState(const QString &state);
    bool isLoading() const { return m_currentState == STATE_LOADING; }
    QStringList states() const { return m_states; }
    void setStates(const QStringList &states);

    // What the stack hands to the screen below when this one leaves:
    // data when it is set, else a new empty record.
    virtual ScreenDataPtr createReturnObject() const;
    // The record the analytics tracker sends when the screen has been shown.
    virtual AnalyticsViewData getAnalyticsData() const;

    // Called by the navigator; not for screens' own use.
    void attach(ScreenNavigator *navigator, const ScreenDataPtr &data,
                const ScreenDataPtr &returnedObject);
    virtual void creationCompleteHandler() = 0;
    void clearReturnedObject();
    // The device back key: the screen's handler may cancel the stack's own back.
    virtual void deliverBackKey(BackKeyEvent &event);
    // The device menu key.
    virtual void deliverMenuKey();
    // The screen leaves the display (covered, popped or replaced): ends
    // every wait of listeners(), then removedHandler(). Runs once.
    void retire();
    bool isRetired() const { return m_retired; }

signals:
    void currentStateChanged();
    void statesChanged();

protected:
    // While init() runs: the object the leaving screen handed back (a pop,
    // pop-to-first or replace). Null on a push, after a screen that returns
    // none, and once initialisation is over.
    ScreenDataPtr returnedObject() const { return m_returnedObject; }

    virtual void backKeyPressedHandler(BackKeyEvent &event) { Q_UNUSED(event) }
    virtual void menuKeyPressedHandler() {}
    // The screen leaves the display: stop timers here. Runs once, from retire().
    virtual void removedHandler() {}

    // The screen's waits for the outcomes of the session's and the model's
    // operations; all of them end when the screen retires.
    MySolvaneListeners &listeners() { return m_listeners; }

    // Stack operations of the screen's navigator; nothing without one or
    // once the screen has left the stack.
    void pushView(const QString &kind, const ScreenDataPtr &data = {},
                  Transition transition = DefaultTransition);
    void popView(Transition transition = DefaultTransition);
    void popToFirstView(Transition transition = DefaultTransition);
    void replaceView(const QString &kind, const ScreenDataPtr &data = {},
                     Transition transition = DefaultTransition);

    // Whom a message pop-up belongs to: the stack's container, so that it
    // stays when the screen goes, or the screen itself.
    enum class PopupOwner { StackContainer, Screen };
    // Opens the modal message pop-up of the bundle key messageKey with the
    // button "ok". Nothing once the screen has left the stack.
    //: Message after a request that failed or that the service refused
    //% "The service could not be reached or refused the request. Please try again."
    void openErrorPopup(const QString &messageKey = QStringLiteral(QT_TRID_NOOP("error2")),
                        PopupOwner owner = PopupOwner::StackContainer);

private:
    QPointer<QObject> m_navigator;
    QPointer<QObject> m_item;
    ScreenDataPtr m_data;
    ScreenDataPtr m_returnedObject;
    QString m_currentState = STATE_DEFAULT;
    QStringList m_states{STATE_DEFAULT, STATE_LOADING};
    MySolvaneListeners m_listeners{this};
    bool m_retired = false;
};

} // namespace views
