#pragma once

#include "views/base/stackscreen.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace views {

// The screen stack. It keeps the stack of (screen kind, data object) and only
// ever shows the screen on top, which it creates afresh on every push, pop,
// pop-to-first and replace:
// - a pushed screen gets the data object given to the push and finds no
//   returned object;
// - after a pop or pop-to-first the screen that comes on top is created anew
//   with the data object it was first given, and during its init finds what
//   createReturnObject() gave on the screen that was on top;
// - a replacing screen gets the given data object and finds the returned
//   object of the screen it replaces.
// Operations asked for within one turn of the event loop are carried out
// together at the end of that turn: the intermediate screens are never
// created, and the returned object is the one of the screen that was shown.
// One changeCompleted() follows every visible change that settles; a change
// cut short by the next one (while its screen still slides in) is not
// reported, only the one shown in the end.
//
// Screen kinds are registered with a factory and the QML file that lays the
// screen out (its root takes the screen as `required property <ScreenClass>
// view`, set as the root is made). Without a
// stack view (in tests) the navigator works the same, headless.
class ScreenNavigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The QML StackView (the ScreenStack type) that shows the top screen.
    Q_PROPERTY(QQuickItem *stackView READ stackView WRITE setStackView NOTIFY stackViewChanged)
    // The screen shown on top; null while the stack is empty.
    Q_PROPERTY(views::StackScreen *activeView READ activeView NOTIFY activeViewChanged)
    Q_PROPERTY(int depth READ depth NOTIFY activeViewChanged)

public:
    // The screens' transitions (StackScreen::Transition), by their names here too.
    using Transition = StackScreen::Transition;
    static constexpr Transition DefaultTransition = StackScreen::DefaultTransition;
    static constexpr Transition SlideLeft = StackScreen::SlideLeft;
    static constexpr Transition SlideRight = StackScreen::SlideRight;
    static constexpr Transition NoTransition = StackScreen::NoTransition;

    using Factory = std::function<StackScreen *()>;

    // No default constructor: QML must take the instance from create().
    explicit ScreenNavigator(QObject *parent);
    ~ScreenNavigator() override;

    // The navigator QML sees as the singleton ScreenNavigator; set by the application.
    static ScreenNavigator *instance();
    static void setInstance(ScreenNavigator *navigator);
    static ScreenNavigator *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // Registers a screen kind. A kind pushed without registration is shown
    // as a plain TQVView titled by its kind.
    void registerScreen(const QString &kind, Factory factory, const QUrl &qml);
    template<typename T>
    void registerScreen(const QString &kind, const QUrl &qml)
    {
        registerScreen(kind, [] { return static_cast<StackScreen *>(new T); }, qml);
    }
    bool isRegistered(const QString &kind) const { return m_kinds.contains(kind); }
    // The layout a registered kind is shown with; empty for any other kind.
    QUrl layoutUrl(const QString &kind) const { return m_kinds.value(kind).qml; }

    // The stored items, browser and timers of every screen it shows; tests
    // set their own before the first screen.
    const ScreenServices &services() const { return m_services; }
    void setServices(const ScreenServices &services) { m_services = services; }

    QQuickItem *stackView() const { return m_stackView; }
    void setStackView(QQuickItem *stackView);

    // The four stack operations; each takes effect at the end of the current
    // event-loop turn (flush() carries it out at once).
    void pushView(const QString &kind, const views::ScreenDataPtr &data = {},
                              views::StackScreen::Transition transition = DefaultTransition);
    Q_INVOKABLE void popView(views::StackScreen::Transition transition = DefaultTransition);
    Q_INVOKABLE void popToFirstView(views::StackScreen::Transition transition = DefaultTransition);
    void replaceView(const QString &kind, const views::ScreenDataPtr &data = {},
                                 views::StackScreen::Transition transition = DefaultTransition);
    // The first screen: the stack becomes this one screen (shown at once).
    void setFirstView(const QString &kind, const ScreenDataPtr &data = {});

    // Carries out the operations asked for so far; the event loop calls it.
    void flush();
    bool hasPendingChange() const { return m_pending; }

    // The device back key: the screen on top may cancel it; otherwise one
    // screen is popped. Returns false when nothing handled it (the stack
    // holds a single screen), so that the platform can close the application.
    bool backKey();
    // The device menu key, delivered to the screen on top.
    void menuKey();

    StackScreen *activeView() const { return m_active; }
    // The kind of the screen on top, as the stack will show it once pending
    // operations are carried out.
    QString topKind() const;
    ScreenDataPtr topData() const;
    int depth() const { return int(m_stack.size()); }
    QStringList kinds() const;

signals:
    void stackViewChanged();
    void activeViewChanged();
    // A visible change of the screen on top has completed (its transition,
    // if any, has ended); activeView() is the screen shown.
    void changeCompleted();

private:
    enum Operation { Push, Pop, PopToFirst, Replace };
    struct Entry {
        QString kind;
        ScreenDataPtr data;
    };
    struct Kind {
        Factory factory;
        QUrl qml;
    };

    void request(Operation operation, Transition transition);
    void show(Operation lastOperation, Transition transition, bool immediate);
    void drop(StackScreen *screen);
    void completeChange();
    void dropPendingNotice();

private slots:
    void stackBusyChanged();

private:

    static QPointer<ScreenNavigator> s_instance;

    ScreenServices m_services;
    QHash<QString, Kind> m_kinds;
    QList<Entry> m_stack;
    QPointer<QQuickItem> m_stackView;
    QPointer<StackScreen> m_active;
    QList<QPointer<StackScreen>> m_retiring;
    bool m_pending = false;
    bool m_flushQueued = false;
    bool m_noticePending = false;
    Operation m_lastOperation = Push;
    Transition m_lastTransition = DefaultTransition;
};

} // namespace views
