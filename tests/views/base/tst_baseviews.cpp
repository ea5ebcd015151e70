/*
 * Tests how the three screen bases, TQVView, TQVModalView and TQVModalBackView, leave the
 * navigator's stack, keep or restore the live record, show their loading state and lay out their
 * QML frame. The navigator tests push small subclasses under short kind names, tap or press back,
 * and then play the service themselves by dispatching an event on Model::instance(). Model's
 * static fields are shared by the tests, so init() sets them up and cleanup() puts them back
 * around each row. Leaving is checked only after the event queue has been drained.
 */
#include "components/alertpopupcontainer.h"
#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "managers/mysolvanepopupmanager.h"
#include "screenlayout.h"
#include "views/base/screennavigator.h"
#include "views/base/tqvmodalbackview.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be referenced by name to be linked in and registered.
// frameLayout() relies on it when its QML imports MyTarsel.
Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

using namespace views;

namespace {

// Screens of each base, with the edit a setting screen makes.
template<typename Base>
class Screen : public Base
{
public:
    // Base is a template parameter, so its members are found only through `this->`, which puts the
    // lookup off until the template is instantiated.
    void edit() { this->setViewHasChanges(true); }
    bool hasChanges() const { return this->viewHasChanges(); }
    int defaultStateCalls = 0;
    int doneClicks = 0;
    void toggle(const QString &state) { this->toggleCurrentState(state); }

protected:
    // Counts before forwarding, so the count shows that the handler was reached, whatever the base
    // then does with the tap.
    void doneClickHandler() override
    {
        ++doneClicks;
        Base::doneClickHandler();
    }
    // Counts the calls that go through the virtual method. A base that changed the state directly
    // would reach "default" too, but leave this count unchanged.
    void setDefaultState() override
    {
        ++defaultStateCalls;
        Base::setDefaultState();
    }
};
using PlainScreen = Screen<TQVView>;
using EditScreen = Screen<TQVModalView>;
using SettingsScreen = Screen<TQVModalBackView>;

// Stands in for the sign-in screen: returns no object.
class FirstScreen : public StackScreen
{
public:
    // Left empty so that nothing the base does on completion runs for this screen, which is there
    // just to be replaced.
    void creationCompleteHandler() override {}
    ScreenDataPtr createReturnObject() const override { return {}; }
};

// Runs the work that screens and the navigator have put off. Call it after a push or a leave,
// before looking at the stack.
void settle()
{
    // processEvents() does not deliver deferred deletions, so they are sent separately. They come
    // second, because an event handled here may itself call deleteLater().
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Plays the end of a write. "error" dispatches ERROR and any other text COMPLETE. Listeners run
// inside dispatchEvent(), which is why leaving() can check isLoading() straight afterwards.
void answerModel(const QString &outcome)
{
    // Cleared before the event goes out, so that a listener already finds the model idle.
    Model::isSyncing = false;
    Model::instance()->dispatchEvent(outcome == QLatin1String("error") ? MySolvaneEvent::ERROR
                                                                       : MySolvaneEvent::COMPLETE);
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so a row starts with a new navigator and
// freshly loaded documents and may change both freely.
class TestBaseViews : public QObject
{
    Q_OBJECT

private:
    // Has no parent: created in init() and deleted in cleanup().
    ScreenNavigator *m_navigator = nullptr;

    // The top screen as T, or null when it is of another class. It takes dynamic_cast because the
    // Screen classes have no Q_OBJECT of their own, which qobject_cast requires. Don't keep the
    // pointer past a settle() that may remove the screen.
    template<typename T>
    T *active() const { return dynamic_cast<T *>(m_navigator->activeView()); }

private slots:
    void initTestCase()
    {
        // Points the standard paths at test locations, so that a run neither reads nor overwrites
        // the user's own settings and data.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        // The demo documents as the live record, but outside the demo mode:
        // with a write "under way", syncData() starts nothing and the test
        // answers for the service on Model::instance().
        ScreenTest::resetModelState(ScreenTest::ModelMode::Live);
        Model::initDemoData();
        Model::demoMode = false;
        Model::isSyncing = true;

        m_navigator = new ScreenNavigator(nullptr);
        // The kind names are what kinds() and topKind() report. The URLs are empty because these
        // tests work on the C++ screens without QML. H has to be an editing screen for the restore
        // copies to matter, while M is a plain one between it and the screen under test.
        m_navigator->registerScreen<FirstScreen>(QStringLiteral("L"), QUrl());
        m_navigator->registerScreen<EditScreen>(QStringLiteral("H"), QUrl());
        m_navigator->registerScreen<PlainScreen>(QStringLiteral("M"), QUrl());
        m_navigator->registerScreen<PlainScreen>(QStringLiteral("view"), QUrl());
        m_navigator->registerScreen<EditScreen>(QStringLiteral("modal"), QUrl());
        m_navigator->registerScreen<SettingsScreen>(QStringLiteral("modalBack"), QUrl());
    }

    void cleanup()
    {
        // The screens go first and their deferred deletions are run next, so that the model state
        // is reset only after they are gone.
        delete m_navigator;
        settle();
        ScreenTest::resetModelState(ScreenTest::ModelMode::Live);
    }

    // How each base leaves, over the stack H (an editing screen, as the home
    // screen is), M (a plain screen) and the screen under test.
    void leaving_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("edits");
        QTest::addColumn<QString>("outcome"); // "" when nothing is sent
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<bool>("restored");

        // `one` is the stack after going back a single screen from H, M, base; `first` is the
        // stack after returning to the first screen.
        const QStringList one{"H", "M"};
        const QStringList first{"H"};
        QTest::newRow("view back") << "view" << "back" << false << "" << one << false;
        QTest::newRow("view device back") << "view" << "key" << false << "" << one << false;
        QTest::newRow("view done") << "view" << "done" << false << "" << first << false;

        // Cancelling drops the edits: nothing is sent and the restore copy becomes the live
        // record.
        QTest::newRow("modal cancel") << "modal" << "back" << true << "" << one << true;
        QTest::newRow("modal device back") << "modal" << "key" << true << "" << one << true;
        QTest::newRow("modal done, no edits") << "modal" << "done" << false << "" << first << false;
        // With edits, done on this base goes back one screen, to M. Without edits, as in the row
        // above, it goes to the first screen, H.
        QTest::newRow("modal done, sent") << "modal" << "done" << true << "complete" << one << false;
        QTest::newRow("modal done, failed") << "modal" << "done" << true << "error" << one << false;

        // Back on a settings screen is no cancel: edits are sent as with done, and the live record
        // is kept. The two differ in where they lead, back to M and done to H.
        QTest::newRow("settings back, no edits") << "modalBack" << "back" << false << "" << one << false;
        QTest::newRow("settings back, sent") << "modalBack" << "back" << true << "complete" << one << false;
        QTest::newRow("settings back, failed") << "modalBack" << "back" << true << "error" << one << false;
        QTest::newRow("settings device back, no edits") << "modalBack" << "key" << false << "" << one << false;
        QTest::newRow("settings device back, sent") << "modalBack" << "key" << true << "complete" << one << false;
        QTest::newRow("settings done, no edits") << "modalBack" << "done" << false << "" << first << false;
        QTest::newRow("settings done, sent") << "modalBack" << "done" << true << "complete" << first << false;
        QTest::newRow("settings done, failed") << "modalBack" << "done" << true << "error" << first << false;
    }

    void leaving()
    {
        QFETCH(QString, base);
        QFETCH(QString, action);
        QFETCH(bool, edits);
        QFETCH(QString, outcome);
        QFETCH(QStringList, stack);
        QFETCH(bool, restored);

        m_navigator->setFirstView(QStringLiteral("H"));
        m_navigator->pushView(QStringLiteral("M"));
        settle();
        m_navigator->pushView(base);
        settle();
        auto *screen = qobject_cast<TQVView *>(m_navigator->activeView());
        QVERIFY(screen);
        // Keeps hold of the record as it was before the action. The later comparisons ask whether
        // it is still the same object, not whether the contents are equal.
        const TQVSystemDataPtr live = Model::systemData;
        // The two editing classes are separate instantiations with no shared edit(), so each is
        // tried in turn. A plain screen has no row with edits.
        if (edits) {
            // What a setting screen does after editing the live record.
            if (auto *edit = dynamic_cast<EditScreen *>(screen))
                edit->edit();
            else if (auto *settings = dynamic_cast<SettingsScreen *>(screen))
                settings->edit();
        }

        if (action == QLatin1String("back"))
            screen->backClicked();
        else if (action == QLatin1String("done"))
            screen->doneClicked();
        else
            QVERIFY(m_navigator->backKey());

        if (!outcome.isEmpty()) {
            // Sent: busy until the model answers, the edits handed over.
            QVERIFY(screen->isLoading());
            QVERIFY(screen->busyIndicatorVisible());
            QVERIFY(!screen->contentEnabled());
            QVERIFY(!screen->backButtonEnabled());
            QVERIFY(!screen->doneButtonEnabled());
            QVERIFY(!screen->viewHasChanges());
            QVERIFY(Model::systemHasChanges());
            // Gives a pop queued too early the chance to run, so that the next check would catch
            // it.
            settle();
            QCOMPARE(m_navigator->topKind(), base); // nothing leaves before the answer
            answerModel(outcome);
            QVERIFY(!screen->isLoading());
        } else {
            QVERIFY(!screen->isLoading());
            // Holds for cancelled edits too: they never reach the model as changes to be written.
            QVERIFY(!Model::systemHasChanges());
        }
        // The screen may be deleted here, so `screen` must not be used below.
        settle();

        QCOMPARE(m_navigator->kinds(), stack);
        // After "modal cancel" the live record and the restore point are one object, so the
        // comparison is true. In the other rows they differ, and the live record is still the one
        // held in `live`.
        QCOMPARE(Model::systemData == Model::systemDataRestorePoint, restored);
        if (!restored)
            QCOMPARE(Model::systemData, live);

        AlertPopupContainer *popup = MySolvanePopupManager::shownPopup();
        if (outcome == QLatin1String("error")) {
            QVERIFY(popup);
            QCOMPARE(popup->titleLabelText(), Model::text(QStringLiteral("error2")));
            QCOMPARE(popup->closeButtonLabel(), Model::text(QStringLiteral("ok")));
            QVERIFY(popup->isModal());
            // The edits wait for the next synchronisation.
            QVERIFY(Model::systemHasChanges());
        } else {
            QVERIFY(!popup);
        }
    }

    // In the demo mode the model answers inside the call: the whole leaving
    // happens within the tap.
    void demoSendCompletesWithinTheTap()
    {
        // init() left this true, which would keep syncData() from starting and the screen waiting
        // for an answer.
        Model::isSyncing = false;
        Model::demoMode = true;
        m_navigator->setFirstView(QStringLiteral("H"));
        m_navigator->pushView(QStringLiteral("M"));
        settle();
        m_navigator->pushView(QStringLiteral("modal"));
        settle();
        auto *screen = active<EditScreen>();
        QSignalSpy states(screen, &StackScreen::currentStateChanged);
        screen->edit();
        screen->doneClicked();
        // No answerModel() came before this: the answer arrived inside doneClicked(), so the
        // loading state is already over.
        QVERIFY(!screen->isLoading());
        QVERIFY(!Model::systemHasChanges());
        settle();
        QCOMPARE(m_navigator->kinds(), (QStringList{"H", "M"}));
    }

    // While a send is under way the device back key does nothing: no second
    // screen popped, no restore copy over the record being written.
    void deviceBackIgnoredWhileLoading()
    {
        m_navigator->setFirstView(QStringLiteral("H"));
        m_navigator->pushView(QStringLiteral("modal"));
        settle();
        auto *screen = active<EditScreen>();
        const TQVSystemDataPtr live = Model::systemData;
        screen->edit();
        screen->doneClicked();
        QVERIFY(screen->isLoading());
        // True means the key was consumed. It has no effect on the screen, yet it is not passed on
        // to the platform either.
        QVERIFY(m_navigator->backKey());
        settle();
        QCOMPARE(m_navigator->kinds(), (QStringList{"H", "modal"}));
        QCOMPARE(Model::systemData, live);
        // The ignored key must not have disturbed the send: the answer still takes the screen
        // away, one step back to H.
        answerModel(QStringLiteral("complete"));
        settle();
        QCOMPARE(m_navigator->kinds(), QStringList{"H"});
    }

    // An editing screen created by a push or by the first screen's replace
    // takes a copy; one created anew by a pop does not. Edits that were sent
    // drop the copy, so the device back key on the home screen puts nothing
    // back over them; after a failed send it puts back the copy of the screen
    // that was pushed over it.
    void restoreCopies_data()
    {
        QTest::addColumn<bool>("sent");
        QTest::newRow("sent") << true;
        QTest::newRow("send failed") << false;
    }

    void restoreCopies()
    {
        QFETCH(bool, sent);
        m_navigator->setFirstView(QStringLiteral("L"));
        // Replacing the first screen is one of the two ways to get a copy, so H has one before
        // anything is pushed.
        m_navigator->replaceView(QStringLiteral("H"));
        settle();
        const TQVSystemDataPtr homeCopy = Model::systemDataRestorePoint;
        QVERIFY(homeCopy);
        QVERIFY(homeCopy != Model::systemData);

        m_navigator->pushView(QStringLiteral("modal"));
        settle();
        const TQVSystemDataPtr editCopy = Model::systemDataRestorePoint;
        // There is a single restore point: pushing the second editing screen put a new copy in
        // place of the home screen's.
        QVERIFY(editCopy && editCopy != homeCopy);

        active<EditScreen>()->edit();
        if (sent) {
            // The demo's model completes a send at once.
            Model::demoMode = true;
            // With the value from init() the send would not start. The failing row keeps that
            // value and so stays busy until answerModel().
            Model::isSyncing = false;
        }
        active<EditScreen>()->doneClicked();
        if (!sent)
            answerModel(QStringLiteral("error"));
        settle();
        // The failed send leaves its message open. It is closed so that the back key below is
        // tried with no popup showing.
        if (AlertPopupContainer *popup = MySolvanePopupManager::shownPopup())
            popup->close();
        QCOMPARE(m_navigator->topKind(), QStringLiteral("H"));
        // The re-created home took no copy of its own.
        QCOMPARE(Model::systemDataRestorePoint, sent ? TQVSystemDataPtr() : editCopy);

        const TQVSystemDataPtr edited = Model::systemData;
        QVERIFY(!m_navigator->backKey()); // first screen: left to the platform
        // The key returns false, yet the home screen still acts on it. After a successful send
        // there is no restore point, so the edited record stays. After a failed one editCopy
        // becomes the live record and the edits are lost.
        QCOMPARE(Model::systemData, sent ? edited : editCopy);
    }

    void titlesAndLabels_data()
    {
        // Qt Test calls a data function before init(), so the Model::text() values in these rows
        // are read before the demo documents are loaded for the row.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("done");
        QTest::newRow("plain") << "view" << "TQVView" << Model::text("back").toUpper() << Model::text("done").toUpper();
        QTest::newRow("editing") << "modal" << "TQVModalView" << Model::text("cancel").toUpper() << Model::text("done").toUpper();
        // The settings base is expected to carry the modal base's title, and a fixed "BACK" where
        // the other rows use a text looked up in the model.
        QTest::newRow("settings") << "modalBack" << "TQVModalView" << "BACK" << Model::text("done").toUpper();
    }

    void titlesAndLabels()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, back);
        QFETCH(QString, done);
        m_navigator->setFirstView(kind);
        auto *screen = qobject_cast<TQVView *>(m_navigator->activeView());
        QCOMPARE(screen->titleText(), title);
        QCOMPARE(screen->backButtonLabel(), back);
        QCOMPARE(screen->doneButtonLabel(), done);
        QCOMPARE(screen->getAnalyticsData().title(), title);
        QVERIFY(screen->getAnalyticsData().parameters().isEmpty());
        QCOMPARE(screen->navigationBarSource(), QStringLiteral("tqvNavigationBar2"));
        QCOMPARE(screen->currentState(), QStringLiteral("default"));
    }

    void statesAppend()
    {
        PlainScreen screen;
        // Calls add to the list, which starts with "default" and "loading"; the second call below
        // must not drop the names of the first.
        screen.setStates({QStringLiteral("location"), QStringLiteral("targetSelection")});
        screen.setStates({QStringLiteral("extra")});
        QCOMPARE(screen.states(),
                 (QStringList{"default", "loading", "location", "targetSelection", "extra"}));
        // A name that was not declared is ignored and the current state stays.
        screen.setCurrentState(QStringLiteral("undeclared"));
        QCOMPARE(screen.currentState(), QStringLiteral("default"));
    }

    // Toggling the current state goes back through setDefaultState(), as do
    // taps on the background, except while "loading".
    void toggleAndBackgroundTaps()
    {
        PlainScreen screen;
        screen.setStates({QStringLiteral("location")});
        // From another state the toggle enters the named one without touching setDefaultState(),
        // so the count stays 0. Repeated while in that state it leaves it, and the count becomes
        // 1.
        screen.toggle(QStringLiteral("location"));
        QCOMPARE(screen.currentState(), QStringLiteral("location"));
        QCOMPARE(screen.defaultStateCalls, 0);
        screen.toggle(QStringLiteral("location"));
        QCOMPARE(screen.currentState(), QStringLiteral("default"));
        QCOMPARE(screen.defaultStateCalls, 1);

        screen.setCurrentState(QStringLiteral("location"));
        screen.backgroundClicked();
        QCOMPARE(screen.currentState(), QStringLiteral("default"));
        QCOMPARE(screen.defaultStateCalls, 2);

        // "loading" is built in, so it needs no setStates(). A background tap must not end it, as
        // a send may still be waiting for its answer.
        screen.setCurrentState(QStringLiteral("loading"));
        screen.backgroundClicked();
        QCOMPARE(screen.currentState(), QStringLiteral("loading"));
        QCOMPARE(screen.defaultStateCalls, 2);
    }

    // The frame: the screen's controls in the content area in their order,
    // nothing when there are none; the busy indicator only while "loading".
    void frameLayout_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QStringList>("content");
        QTest::newRow("none") << QByteArray("import MyTarsel\nTQVViewFrame {}\n") << QStringList();
        QTest::newRow("in order")
                << QByteArray("import QtQuick\nimport MyTarsel\nTQVViewFrame {\n"
                              "  Item { objectName: \"first\" }\n  Item { objectName: \"second\" }\n"
                              "  Item { objectName: \"third\" }\n}\n")
                << QStringList{"first", "second", "third"};
    }

    void frameLayout()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QStringList, content);
        QQmlEngine engine;
        // Where the engine looks in the resources for the MyTarsel module.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // The QML comes from the byte array; the URL only serves as its base address and in error
        // messages.
        component.setData(qml, QUrl(QStringLiteral("qrc:/frame-test.qml")));
        // Declared before `frame`, so it is destroyed after it and the frame's `view` never points
        // at a dead screen.
        PlainScreen screen;
        screen.creationCompleteHandler();
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // `view` is set as an initial property, so it is already there when the frame's bindings
        // are first evaluated.
        std::unique_ptr<QObject> frame(component.createWithInitialProperties(
                {{QStringLiteral("view"), QVariant::fromValue<QObject *>(&screen)}}));
        QVERIFY2(frame, qPrintable(component.errorString()));

        auto *container = ScreenTest::findItem(frame.get(), QStringLiteral("contentContainer"));
        QVERIFY(container);
        QStringList names;
        const QList<QQuickItem *> children = container->childItems();
        for (const QQuickItem *child : children)
            names.append(child->objectName());
        // Compares order and number at once. An extra child without an object name would add an
        // empty string and fail the "none" row too.
        QCOMPARE(names, content);
        QVERIFY(container->isEnabled());

        auto *title = frame->findChild<QObject *>(QStringLiteral("titleLabel"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("TQVView"));
        QVERIFY(!ScreenTest::findItem(frame.get(), QStringLiteral("busyIndicator")));
        // Assistive technology presses the done button as a tap does.
        QQuickItem *done = ScreenTest::findItem(frame.get(), QStringLiteral("doneButton"));
        QVERIFY(ScreenTest::press(done));
        QCOMPARE(screen.doneClicks, 1);

        screen.setCurrentState(QStringLiteral("loading"));
        // The result is not checked, since a disabled button may refuse the press. What counts is
        // that doneClicks stays at 1.
        ScreenTest::press(done);
        QCOMPARE(screen.doneClicks, 1);
        QVERIFY(ScreenTest::findItem(frame.get(), QStringLiteral("busyIndicator")));
        // Disabling the container disables the controls inside it as well, since a Qt Quick item
        // passes this on to its children.
        QVERIFY(!container->isEnabled());
        QVERIFY(!ScreenTest::findItem(frame.get(), QStringLiteral("backButton"))->isEnabled());
        QVERIFY(!ScreenTest::findItem(frame.get(), QStringLiteral("doneButton"))->isEnabled());
    }
};

// Creates the application object that the event handling and Qt Quick need, then runs the slots.
// The class is declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestBaseViews)
#include "tst_baseviews.moc"
