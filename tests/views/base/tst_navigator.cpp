#include "components/alertpopupcontainer.h"
#include "managers/mysolvanepopupmanager.h"
#include "views/base/screennavigator.h"
#include "views/base/tqvview.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

using namespace views;

namespace {

// What the probe screens saw, in order.
struct Creation {
    QString kind;
    ScreenDataPtr data;
    ScreenDataPtr returned;
};
QList<Creation> g_created;
QStringList g_removed;

// A screen that records its creation and hands back {from: its kind}.
class ProbeScreen : public StackScreen
{
public:
    explicit ProbeScreen(const QString &kind) : m_kind(kind) {}

    void creationCompleteHandler() override
    {
        g_created.append({m_kind, data(), returnedObject()});
        if (onInit)
            onInit(this);
    }
    ScreenDataPtr createReturnObject() const override
    {
        return ScreenData::create({{QStringLiteral("from"), m_kind}});
    }
    void removedHandler() override { g_removed.append(m_kind); }
    void backKeyPressedHandler(BackKeyEvent &event) override
    {
        if (cancelBack)
            event.cancel();
    }
    ScreenDataPtr returnedNow() const { return returnedObject(); }

    static inline bool cancelBack = false;
    static inline std::function<void(ProbeScreen *)> onInit;

private:
    QString m_kind;
};

// A screen that waits on an event source as screens wait on the model: on
// "complete" it pushes "C", on "error" it opens the error pop-up.
class WaitingScreen : public StackScreen
{
public:
    explicit WaitingScreen(MySolvaneEventSource *source) : m_source(source) {}

    void creationCompleteHandler() override
    {
        listeners().once(
                m_source,
                [this](const MySolvaneEvent &) {
                    heard.append(MySolvaneEvent::COMPLETE);
                    pushView(QStringLiteral("C"));
                },
                [this](const MySolvaneEvent &) {
                    heard.append(MySolvaneEvent::ERROR);
                    openErrorPopup();
                });
    }

    QStringList heard;

private:
    MySolvaneEventSource *m_source;
};

ScreenDataPtr dataOf(const QString &kind)
{
    return ScreenData::create({{QStringLiteral("kind"), kind}});
}

// The QML screen stack in a window of its own, shown.
struct StackViewWindow
{
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> root;
    QQuickItem *stackView = nullptr;

    bool show()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/MyTarsel/views/base/ScreenStack.qml")));
        root.reset(component.create());
        stackView = qobject_cast<QQuickItem *>(root.get());
        if (!stackView) {
            qWarning() << component.errorString();
            return false;
        }
        window.resize(320, 480);
        stackView->setParentItem(window.contentItem());
        stackView->setSize(QSizeF(320, 480));
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

} // namespace

// Records how the navigator asks for each screen to be shown: 0 at once,
// 1 as a push, 2 as a pop, 3 as a replace.
class RecordingStackView : public QQuickItem
{
    Q_OBJECT
public:
    Q_INVOKABLE QVariant showScreen(const QVariant &url, const QVariant &view, const QVariant &operation)
    {
        Q_UNUSED(url)
        Q_UNUSED(view)
        operations.append(operation.toInt());
        auto *item = new QQuickItem;
        m_items.emplace_back(item);
        return QVariant::fromValue(item);
    }
    QList<int> operations;

private:
    std::vector<std::unique_ptr<QQuickItem>> m_items;
};

// A screen that changes the stack through its own helpers, as screens do.
class MovingScreen : public StackScreen
{
public:
    void creationCompleteHandler() override {}
    using StackScreen::popToFirstView;
    using StackScreen::popView;
    using StackScreen::pushView;
    using StackScreen::replaceView;
};

class TestNavigator : public QObject
{
    Q_OBJECT

private:
    ScreenNavigator *m_navigator = nullptr;

    void registerProbes(ScreenNavigator *navigator)
    {
        for (const QString &kind : {"A", "B", "C", "D", "L"})
            navigator->registerScreen(kind, [kind] { return new ProbeScreen(kind); }, QUrl());
    }

    // Lets the navigator's end-of-turn flush and the deferred deletes run.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A, B and C pushed one turn after another, each with {kind: itself}.
    void buildABC()
    {
        m_navigator->setFirstView(QStringLiteral("A"), dataOf(QStringLiteral("A")));
        m_navigator->pushView(QStringLiteral("B"), dataOf(QStringLiteral("B")));
        settle();
        m_navigator->pushView(QStringLiteral("C"), dataOf(QStringLiteral("C")));
        settle();
        g_created.clear();
        g_removed.clear();
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        g_created.clear();
        g_removed.clear();
        ProbeScreen::cancelBack = false;
        ProbeScreen::onInit = nullptr;
        m_navigator = new ScreenNavigator(nullptr);
        registerProbes(m_navigator);
    }

    void cleanup()
    {
        delete m_navigator;
        m_navigator = nullptr;
        settle();
    }

    // Operations asked for in one turn over the stack A, B, C: which screens
    // get created, what the new top finds as returned object, and the stack.
    void handOver_data()
    {
        QTest::addColumn<QStringList>("operations");
        QTest::addColumn<QStringList>("created");
        QTest::addColumn<QString>("returnedFrom"); // "" for none
        QTest::addColumn<QStringList>("stack");

        QTest::newRow("push") << QStringList{"push D"} << QStringList{"D"} << "" << QStringList{"A", "B", "C", "D"};
        QTest::newRow("pop") << QStringList{"pop"} << QStringList{"B"} << "C" << QStringList{"A", "B"};
        QTest::newRow("pop to first") << QStringList{"first"} << QStringList{"A"} << "C" << QStringList{"A"};
        QTest::newRow("replace") << QStringList{"replace D"} << QStringList{"D"} << "C" << QStringList{"A", "B", "D"};
        QTest::newRow("sign-out: pop to first, then replace")
                << QStringList{"first", "replace L"} << QStringList{"L"} << "C" << QStringList{"L"};
        QTest::newRow("settings done: pop, then pop to first")
                << QStringList{"pop", "first"} << QStringList{"A"} << "C" << QStringList{"A"};
        QTest::newRow("pop, then push") << QStringList{"pop", "push D"} << QStringList{"D"} << "" << QStringList{"A", "B", "D"};
    }

    void handOver()
    {
        QFETCH(QStringList, operations);
        QFETCH(QStringList, created);
        QFETCH(QString, returnedFrom);
        QFETCH(QStringList, stack);

        buildABC();
        QSignalSpy changes(m_navigator, &ScreenNavigator::changeCompleted);
        for (const QString &operation : std::as_const(operations)) {
            const QStringList words = operation.split(QLatin1Char(' '));
            if (words[0] == QLatin1String("push"))
                m_navigator->pushView(words[1], dataOf(words[1]));
            else if (words[0] == QLatin1String("pop"))
                m_navigator->popView();
            else if (words[0] == QLatin1String("first"))
                m_navigator->popToFirstView();
            else if (words[0] == QLatin1String("replace"))
                m_navigator->replaceView(words[1], dataOf(words[1]));
        }
        QVERIFY(g_created.isEmpty()); // nothing happens before the turn ends
        settle();

        QStringList kinds;
        for (const Creation &creation : std::as_const(g_created))
            kinds.append(creation.kind);
        QCOMPARE(kinds, created);
        QCOMPARE(m_navigator->kinds(), stack);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(g_removed, QStringList{"C"});

        const Creation &top = g_created.constLast();
        QVERIFY(top.data);
        QCOMPARE(top.data->value(QStringLiteral("kind")).toString(), top.kind);
        QCOMPARE(top.returned ? top.returned->value(QStringLiteral("from")).toString() : QString(), returnedFrom);
    }

    // A screen created anew by a pop gets the very object it was first
    // given, with the fields set on it since.
    void popKeepsTheSameDataObject()
    {
        m_navigator->setFirstView(QStringLiteral("A"), dataOf(QStringLiteral("A")));
        const ScreenDataPtr first = g_created.constLast().data;
        first->setValue(QStringLiteral("later"), 7);
        m_navigator->pushView(QStringLiteral("B"));
        settle();
        QVERIFY(!g_created.constLast().data); // pushed without data: null
        m_navigator->popView();
        settle();
        QCOMPARE(g_created.constLast().kind, QStringLiteral("A"));
        QCOMPARE(g_created.constLast().data, first);
        QCOMPARE(g_created.constLast().data->value(QStringLiteral("later")).toInt(), 7);
    }

    // The returned object is there while the screen initialises, not after;
    // a push later finds none.
    void returnedObjectOnlyDuringInit()
    {
        ScreenDataPtr seenLater;
        m_navigator->setFirstView(QStringLiteral("A"));
        m_navigator->pushView(QStringLiteral("B"));
        settle();
        m_navigator->popView();
        settle();
        auto *a = dynamic_cast<ProbeScreen *>(m_navigator->activeView());
        QVERIFY(a);
        QVERIFY(g_created.constLast().returned);
        QVERIFY(!a->returnedNow());
        m_navigator->pushView(QStringLiteral("C"));
        settle();
        QVERIFY(!g_created.constLast().returned);
    }

    // The covered or popped screen stops (removedHandler) and is dropped.
    void leavingScreenIsRemovedAndDropped()
    {
        m_navigator->setFirstView(QStringLiteral("A"));
        QPointer<StackScreen> a = m_navigator->activeView();
        m_navigator->pushView(QStringLiteral("B"));
        settle();
        QCOMPARE(g_removed, QStringList{"A"});
        QVERIFY(a.isNull());
        QPointer<StackScreen> b = m_navigator->activeView();
        m_navigator->popView();
        settle();
        QCOMPARE(g_removed, (QStringList{"A", "B"}));
        QVERIFY(b.isNull());
    }

    // A screen whose start asks for another change is replaced by the next
    // flush; only that change is reported.
    void changeAskedForDuringInit()
    {
        m_navigator->setFirstView(QStringLiteral("A"));
        ProbeScreen::onInit = [this](ProbeScreen *screen) {
            if (g_created.constLast().kind == QLatin1String("B")) {
                Q_UNUSED(screen)
                m_navigator->replaceView(QStringLiteral("C"));
            }
        };
        QSignalSpy changes(m_navigator, &ScreenNavigator::changeCompleted);
        m_navigator->pushView(QStringLiteral("B"));
        settle();
        settle();
        QCOMPARE(m_navigator->kinds(), (QStringList{"A", "C"}));
        QCOMPARE(g_created.constLast().kind, QStringLiteral("C"));
        QCOMPARE(g_created.constLast().returned->value(QStringLiteral("from")).toString(), QStringLiteral("B"));
        QCOMPARE(changes.count(), 1);
    }

    // A screen covered while it waits hears nothing more, also while its
    // layout still slides out (its item keeps it alive): no push, no pop-up.
    void retiredScreenHearsNothing_data()
    {
        QTest::addColumn<bool>("covered");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<bool>("popup");
        QTest::newRow("on top, complete") << false << "complete" << QStringList{"W", "C"} << false;
        QTest::newRow("on top, error") << false << "error" << QStringList{"W"} << true;
        QTest::newRow("covered, complete") << true << "complete" << QStringList{"W", "B"} << false;
        QTest::newRow("covered, error") << true << "error" << QStringList{"W", "B"} << false;
    }

    void retiredScreenHearsNothing()
    {
        QFETCH(bool, covered);
        QFETCH(QString, event);
        QFETCH(QStringList, stack);
        QFETCH(bool, popup);
        if (AlertPopupContainer *shown = MySolvanePopupManager::shownPopup())
            shown->close();
        MySolvaneEventSource source;
        m_navigator->registerScreen(QStringLiteral("W"), [&source] { return new WaitingScreen(&source); }, QUrl());
        m_navigator->setFirstView(QStringLiteral("W"));
        auto *waiting = static_cast<WaitingScreen *>(m_navigator->activeView());
        // The item that shows it, as the stack view's does, until its exit transition ends.
        auto slide = std::make_unique<QQuickItem>();
        waiting->setItem(slide.get());
        waiting->setParent(slide.get());
        if (covered) {
            m_navigator->pushView(QStringLiteral("B"));
            m_navigator->flush();
            QVERIFY(waiting->isRetired());
        }
        source.dispatchEvent(event);
        m_navigator->flush();
        QCOMPARE(waiting->heard, covered ? QStringList() : QStringList{event});
        QCOMPARE(m_navigator->kinds(), stack);
        QCOMPARE(MySolvanePopupManager::shownPopup() != nullptr, popup);
        if (AlertPopupContainer *shown = MySolvanePopupManager::shownPopup())
            shown->close();
    }

    // A screen's own stack helpers hand their transition on: the sign-out's
    // pop to the first screen and replace slide to the right, as a pop does.
    void screenHelpersCarryTheTransition_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("operation");
        QTest::newRow("push") << "push" << 1;
        QTest::newRow("push sliding right") << "pushRight" << 2;
        QTest::newRow("pop") << "pop" << 2;
        QTest::newRow("pop at once") << "popAtOnce" << 0;
        QTest::newRow("replace") << "replace" << 3;
        QTest::newRow("pop to first and replace, sliding right") << "signOut" << 2;
    }

    void screenHelpersCarryTheTransition()
    {
        QFETCH(QString, change);
        QFETCH(int, operation);
        RecordingStackView stackView;
        m_navigator->registerScreen(QStringLiteral("M"), [] { return new MovingScreen; }, QUrl());
        m_navigator->setStackView(&stackView);
        m_navigator->setFirstView(QStringLiteral("A"));
        m_navigator->pushView(QStringLiteral("M"));
        m_navigator->flush();
        m_navigator->pushView(QStringLiteral("M"));
        m_navigator->flush();
        auto *screen = static_cast<MovingScreen *>(m_navigator->activeView());
        stackView.operations.clear();
        if (change == u"push")
            screen->pushView(QStringLiteral("B"));
        else if (change == u"pushRight")
            screen->pushView(QStringLiteral("B"), {}, StackScreen::SlideRight);
        else if (change == u"pop")
            screen->popView();
        else if (change == u"popAtOnce")
            screen->popView(StackScreen::NoTransition);
        else if (change == u"replace")
            screen->replaceView(QStringLiteral("B"));
        else {
            screen->popToFirstView(StackScreen::SlideRight);
            screen->replaceView(QStringLiteral("L"), {}, StackScreen::SlideRight);
        }
        m_navigator->flush();
        QCOMPARE(stackView.operations, QList<int>{ operation });
        m_navigator->setStackView(nullptr);
    }

    void popOnFirstScreenDoesNothing()
    {
        m_navigator->setFirstView(QStringLiteral("A"));
        g_created.clear();
        QSignalSpy changes(m_navigator, &ScreenNavigator::changeCompleted);
        m_navigator->popView();
        m_navigator->popToFirstView();
        settle();
        QVERIFY(g_created.isEmpty());
        QCOMPARE(changes.count(), 0);
        QCOMPARE(m_navigator->depth(), 1);
    }

    // The device back key: a cancelled key pops nothing; otherwise one screen
    // goes; on the first screen it is left to the platform.
    void backKey_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<int>("depthAfter");
        QTest::newRow("pops one") << false << 3 << true << 2;
        QTest::newRow("cancelled") << true << 3 << true << 3;
        QTest::newRow("first screen") << false << 1 << false << 1;
    }

    void backKey()
    {
        QFETCH(bool, cancel);
        QFETCH(int, depth);
        QFETCH(bool, handled);
        QFETCH(int, depthAfter);
        m_navigator->setFirstView(QStringLiteral("A"));
        for (int i = 1; i < depth; ++i)
            m_navigator->pushView(QStringLiteral("B"));
        settle();
        ProbeScreen::cancelBack = cancel;
        QCOMPARE(m_navigator->backKey(), handled);
        settle();
        QCOMPARE(m_navigator->depth(), depthAfter);
    }

    // A kind nobody registered still shows: a plain screen titled by its kind.
    void unregisteredKindShowsPlainScreen()
    {
        m_navigator->setFirstView(QStringLiteral("A"));
        m_navigator->pushView(QStringLiteral("TQVNotBuiltView"));
        settle();
        auto *view = qobject_cast<TQVView *>(m_navigator->activeView());
        QVERIFY(view);
        QCOMPARE(view->titleText(), QStringLiteral("TQVNotBuiltView"));
        view->backClicked();
        settle();
        QCOMPARE(m_navigator->topKind(), QStringLiteral("A"));
    }

    // On a real StackView: it only ever holds the top screen, each layout is
    // bound to its screen, the change is reported once its transition ends,
    // and a screen lives as long as the item that shows it.
    void drivesStackView()
    {
        StackViewWindow shown;
        QVERIFY(shown.show());
        QQuickItem *stackView = shown.stackView;

        ScreenNavigator navigator(nullptr);
        navigator.registerScreen<TQVView>(QStringLiteral("Plain"),
                                          QUrl(QStringLiteral("qrc:/qt/qml/MyTarsel/views/base/TQVViewFrame.qml")));
        navigator.setStackView(stackView);
        QSignalSpy changes(&navigator, &ScreenNavigator::changeCompleted);
        navigator.setFirstView(QStringLiteral("Plain"));
        QCOMPARE(changes.count(), 1);
        QPointer<StackScreen> first = navigator.activeView();
        QVERIFY(first->item());
        QCOMPARE(first->item()->property("view").value<QObject *>(), first.data());

        navigator.pushView(QStringLiteral("Plain"));
        QVERIFY(changes.wait(3000));
        QCOMPARE(changes.count(), 2);
        QCOMPARE(stackView->property("depth").toInt(), 1);
        QCOMPARE(stackView->property("currentItem").value<QQuickItem *>(), navigator.activeView()->item());
        QTRY_VERIFY(first.isNull()); // gone with its item, after the transition
    }

    // A change made while the screen before still slides in cuts that slide
    // short: only the screen shown in the end is reported, once.
    void slideCutShort_data()
    {
        QTest::addColumn<ScreenNavigator::Transition>("transition");
        QTest::newRow("sliding in") << ScreenNavigator::DefaultTransition;
        QTest::newRow("at once") << ScreenNavigator::NoTransition;
    }

    void slideCutShort()
    {
        QFETCH(ScreenNavigator::Transition, transition);
        StackViewWindow shown;
        QVERIFY(shown.show());
        ScreenNavigator navigator(nullptr);
        const QUrl frame(QStringLiteral("qrc:/qt/qml/MyTarsel/views/base/TQVViewFrame.qml"));
        navigator.registerScreen<TQVView>(QStringLiteral("Plain"), frame);
        navigator.setStackView(shown.stackView);
        navigator.setFirstView(QStringLiteral("Plain"));

        QList<QPointer<StackScreen>> reported;
        connect(&navigator, &ScreenNavigator::changeCompleted, this,
                [&] { reported.append(navigator.activeView()); });
        navigator.pushView(QStringLiteral("Plain"));
        navigator.flush();
        QVERIFY(shown.stackView->property("busy").toBool());
        navigator.pushView(QStringLiteral("Plain"), {}, transition);
        navigator.flush();
        QPointer<StackScreen> last = navigator.activeView();
        QTRY_VERIFY(!shown.stackView->property("busy").toBool());
        QTest::qWait(50);
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.first(), last);
    }
};

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
