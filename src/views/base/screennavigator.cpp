/*
 * Keeps the screens as a stack of kinds and data and holds a live object only for the one shown.
 * The stack operations change m_stack at once but merely queue flush(), which calls show() with
 * the last operation and transition asked for. show() takes the returned object from the leaving
 * screen, creates the new one and hands it to the stack view, whose item then owns it. The change
 * is reported at once when no transition runs, otherwise when the stack view stops being busy.
 */
#include "views/base/screennavigator.h"

#include "views/base/tqvview.h"

#include <QJSEngine>
#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcViews, "mytarsel.views")

namespace views {

namespace {

// The operations ScreenStack.qml's showScreen() understands.
enum StackOperation { StackImmediate = 0, StackPush = 1, StackPop = 2, StackReplace = 3 };

const QUrl PLACEHOLDER_QML(QStringLiteral("qrc:/qt/qml/MyTarsel/views/base/TQVViewFrame.qml"));

} // namespace

QPointer<ScreenNavigator> ScreenNavigator::s_instance;

ScreenNavigator::ScreenNavigator(QObject *parent) : QObject(parent) {}

ScreenNavigator::~ScreenNavigator()
{
    if (m_active) {
        m_active->retire();
        // The stack view's item may still show it; it goes with the item.
        if (!m_active->item())
            delete m_active;
    }
}

ScreenNavigator *ScreenNavigator::instance()
{
    return s_instance;
}

void ScreenNavigator::setInstance(ScreenNavigator *navigator)
{
    s_instance = navigator;
}

ScreenNavigator *ScreenNavigator::create(QQmlEngine *, QJSEngine *)
{
    ScreenNavigator *navigator = s_instance;
    if (!navigator) {
        // QML asked before the application made one: a navigator of its own.
        navigator = new ScreenNavigator(nullptr);
        s_instance = navigator;
    }
    // Without this the QML engine would take ownership of the singleton and delete it, though the
    // application may own it.
    QJSEngine::setObjectOwnership(navigator, QJSEngine::CppOwnership);
    return navigator;
}

// Registering a kind again replaces its factory and layout.
void ScreenNavigator::registerScreen(const QString &kind, Factory factory, const QUrl &qml)
{
    m_kinds.insert(kind, Kind{std::move(factory), qml});
}

void ScreenNavigator::setStackView(QQuickItem *stackView)
{
    if (m_stackView == stackView)
        return;
    m_stackView = stackView;
    emit stackViewChanged();
    // A screen made while there was no stack view is laid out now, without being created again.
    // With a change pending this is left to flush(), which shows the new top screen anyway.
    if (m_stackView && m_active && !m_pending)
        show(Replace, NoTransition, true);
}

void ScreenNavigator::pushView(const QString &kind, const ScreenDataPtr &data, Transition transition)
{
    m_stack.append(Entry{kind, data});
    request(Push, transition);
}

void ScreenNavigator::popView(Transition transition)
{
    // The last entry is never popped, so a stack that has a screen keeps one.
    if (m_stack.size() < 2) {
        qCWarning(lcViews) << "pop on the first screen ignored";
        return;
    }
    m_stack.removeLast();
    request(Pop, transition);
}

void ScreenNavigator::popToFirstView(Transition transition)
{
    if (m_stack.size() < 2)
        return;
    m_stack.resize(1);
    request(PopToFirst, transition);
}

void ScreenNavigator::replaceView(const QString &kind, const ScreenDataPtr &data, Transition transition)
{
    // On an empty stack this puts in the first screen.
    if (m_stack.isEmpty())
        m_stack.append(Entry{kind, data});
    else
        m_stack.last() = Entry{kind, data};
    request(Replace, transition);
}

void ScreenNavigator::setFirstView(const QString &kind, const ScreenDataPtr &data)
{
    m_stack = {Entry{kind, data}};
    // A flush() already queued still runs, but finds nothing pending and returns.
    m_pending = false;
    show(Replace, NoTransition, false);
}

void ScreenNavigator::request(Operation operation, Transition transition)
{
    // Only the last operation counts for the returned object and the default transition. A pop
    // followed by a push in one turn is shown as a push, so the new screen finds no returned
    // object.
    m_pending = true;
    m_lastOperation = operation;
    m_lastTransition = transition;
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &ScreenNavigator::flush, Qt::QueuedConnection);
    }
}

void ScreenNavigator::flush()
{
    // Cleared before show(), so that a change asked for by the new screen's start queues a flush
    // of its own.
    m_flushQueued = false;
    if (!m_pending)
        return;
    m_pending = false;
    show(m_lastOperation, m_lastTransition, false);
}

void ScreenNavigator::show(Operation lastOperation, Transition transition, bool reshow)
{
    if (m_stack.isEmpty())
        return;

    StackScreen *screen = m_active;
    if (!reshow) {
        StackScreen *leaving = m_active;
        // What the leaving screen hands back; a push hands nothing over.
        ScreenDataPtr returned;
        if (leaving && lastOperation != Push)
            returned = leaving->createReturnObject();
        if (leaving)
            leaving->retire();

        // A copy, so that it stays good if the screen's code changes m_stack.
        const Entry entry = m_stack.last();
        const auto kind = m_kinds.constFind(entry.kind);
        if (kind != m_kinds.constEnd() && kind->factory) {
            screen = kind->factory();
        } else {
            qCWarning(lcViews) << "no screen registered as" << entry.kind;
            auto *placeholder = new TQVView;
            placeholder->setTitle(entry.kind);
            screen = placeholder;
        }
        QJSEngine::setObjectOwnership(screen, QJSEngine::CppOwnership);
        screen->attach(this, entry.data, returned);
        // Set before the screen's start runs, so that code called from there already finds it as
        // activeView(). The returned object is cleared right after the start and can be read only
        // until then.
        m_active = screen;
        screen->creationCompleteHandler();
        screen->clearReturnedObject();
        drop(leaving);
        // A slide still under way is cut short: that change never settles
        // and is not reported.
        dropPendingNotice();
        emit activeViewChanged();
        // The screen's own start already asked for another change: the next
        // flush shows that one instead.
        if (m_pending)
            return;
    }

    if (!m_stackView) {
        completeChange();
        return;
    }

    // Needed again for a reshow, which skips the block above.
    dropPendingNotice();

    int operation = StackImmediate;
    switch (transition) {
    case DefaultTransition:
        // Pop and PopToFirst both end up as StackPop.
        operation = lastOperation == Push        ? StackPush
                    : lastOperation == Replace   ? StackReplace
                                                 : StackPop;
        break;
    case SlideLeft:
        operation = StackPush;
        break;
    case SlideRight:
        operation = StackPop;
        break;
    case NoTransition:
        operation = StackImmediate;
        break;
    }
    if (reshow)
        operation = StackImmediate;

    // No operation is pending here, so the top entry is the one the screen was made from.
    const QString kindName = m_stack.last().kind;
    const auto kind = m_kinds.constFind(kindName);
    const QUrl qml = kind != m_kinds.constEnd() && kind->qml.isValid() ? kind->qml : PLACEHOLDER_QML;

    QVariant itemValue;
    // showScreen() is a QML function, so it is called by name with every argument and the result
    // as QVariant.
    const bool invoked = QMetaObject::invokeMethod(
        m_stackView, "showScreen", Q_RETURN_ARG(QVariant, itemValue), Q_ARG(QVariant, QVariant(qml)),
        Q_ARG(QVariant, QVariant::fromValue<QObject *>(screen)), Q_ARG(QVariant, QVariant(operation)));
    auto *item = qvariant_cast<QQuickItem *>(itemValue);
    // On failure the screen stays without an item and the change is still reported below; drop()
    // deletes such a screen itself later.
    if (!invoked || !item) {
        qCWarning(lcViews) << "the stack view could not show" << kindName << qml;
    } else {
        screen->setItem(item);
        // The item owns the screen from now on: it goes when the stack view
        // drops the item, after its exit transition, so the layout's
        // bindings never see it deleted.
        screen->setParent(item);
    }

    m_noticePending = true;
    // The connection is by name because QQuickItem does not declare busyChanged(). It is unique,
    // so one end of a transition cannot report twice.
    if (!m_stackView->property("busy").toBool())
        completeChange();
    else
        connect(m_stackView, SIGNAL(busyChanged()), this, SLOT(stackBusyChanged()), Qt::UniqueConnection);
}

void ScreenNavigator::drop(StackScreen *screen)
{
    if (!screen)
        return;
    // A screen shown by the stack view is owned by its item; a headless one
    // goes once the current event is handled.
    if (!screen->item())
        screen->deleteLater();
}

void ScreenNavigator::stackBusyChanged()
{
    // The signal also comes when a transition starts; only the end counts.
    if (m_stackView && !m_stackView->property("busy").toBool()) {
        disconnect(m_stackView, SIGNAL(busyChanged()), this, SLOT(stackBusyChanged()));
        if (m_noticePending)
            completeChange();
    }
}

void ScreenNavigator::dropPendingNotice()
{
    if (!m_noticePending)
        return;
    m_noticePending = false;
    if (m_stackView)
        disconnect(m_stackView, SIGNAL(busyChanged()), this, SLOT(stackBusyChanged()));
}

void ScreenNavigator::completeChange()
{
    // Cleared before the signal, so that a handler which starts another change finds no old
    // notice.
    m_noticePending = false;
    emit changeCompleted();
}

bool ScreenNavigator::backKey()
{
    // Changes already asked for are carried out first, so that the key reaches the screen that
    // belongs on top.
    flush();
    if (!m_active)
        return false;
    BackKeyEvent event;
    m_active->deliverBackKey(event);
    if (event.isCancelled())
        return true;
    // Read after the screen has handled the key, since its handler may have changed the stack. The
    // pop below is only queued: true is returned while the old screen is still active.
    if (m_stack.size() < 2)
        return false;
    popView();
    return true;
}

void ScreenNavigator::menuKey()
{
    flush();
    if (m_active)
        m_active->deliverMenuKey();
}

QString ScreenNavigator::topKind() const
{
    // Taken from the stack, not from m_active, so it already includes pending operations.
    return m_stack.isEmpty() ? QString() : m_stack.last().kind;
}

ScreenDataPtr ScreenNavigator::topData() const
{
    return m_stack.isEmpty() ? ScreenDataPtr() : m_stack.last().data;
}

// From the bottom of the stack to the top.
QStringList ScreenNavigator::kinds() const
{
    QStringList result;
    for (const Entry &entry : m_stack)
        result.append(entry.kind);
    return result;
}

} // namespace views
