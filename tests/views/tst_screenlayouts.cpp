/*
 * Opens a screen on a small navigator stack, loads its real QML page into a window and checks
 * size, accessible names, presses and the screens they lead to. The order in a test is fixed:
 * loadRecords() fills the global Model records, open() builds a navigator and returns the top
 * screen, and ScreenLayout then binds the page to that screen. Taps go in as mouse events on the
 * window and presses as accessibility actions on the item, and both are judged by the screen's
 * state or by the kind on top of the stack. Held presses run on a manual clock, so they need no
 * real waiting.
 */
#include "../components/manualtimer.h"
#include "data/model.h"
#include "data/tqviduconfigdata.h"
#include "data/tqvoduconfigdata.h"
#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"
#include "recordfixtures.h"
#include "screenlayout.h"
#include "views/base/screennavigator.h"
#include "views/base/tqvview.h"
#include "views/home/tqvfanview.h"
#include "views/home/tqvmodeview.h"
#include "views/home/tqvsetpointview.h"
#include "views/setup/setupsignout.h"
#include "views/setup/tqvmenuview.h"
#include "views/setup/tqvwifiapiurlview.h"
#include "views/setup/tqvwifimenuview.h"
#include "views/signin/loginviewscrolling.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace views;
using ScreenTest::centreOf;


namespace {

// The kind at the bottom of every stack that open() builds. Tests compare topKind() with it to see
// that a screen was left.
const QString HOME = QStringLiteral("TQVHomeView");
// An indoor unit whose fan runs at low, med and high.
QString speedIdu()
{
    // The type comes from the fan view's own list, so the rows follow that list when it changes.
    // The list must not be empty, because first() has no fallback.
    return TQVFanView::SPEED_IDU_TYPES.first();
}

// The setup screens read their records from this home folder too. MYTARSEL_SOURCE_DIR has to be a
// string literal from the build, since it is joined to the next literal at compile time.
QString fixture(const QString &name)
{
    return QStringLiteral(MYTARSEL_SOURCE_DIR "/tests/views/home/data/") + name;
}

// The prefix of the kind picks the folder: "TQVWifiMenuView" gives
// views/setup/TQVWifiMenuViewPage.qml and "TQVFanView" gives views/home/TQVFanViewPage.qml. A
// setup screen with another prefix would be looked for under home, so it needs its own case here.
QUrl pageOf(const QString &kind)
{
    const QString area = kind.startsWith(QLatin1String("TQVMenu")) || kind.startsWith(QLatin1String("TQVWifi"))
            ? QStringLiteral("setup")
            : QStringLiteral("home");
    return QUrl(QStringLiteral("qrc:/qt/qml/MyTarsel/views/%1/%2Page.qml").arg(area, kind));
}

// Returns an empty string on success and a reason otherwise, so that QCOMPARE(press(item),
// QString()) prints the reason when it fails. Success does not mean that the screen reacted:
// menuHiddenPress() expects an empty result from a tile that opens nothing.
QString press(QQuickItem *item)
{
    return ScreenTest::press(item, QAccessibleActionInterface::pressAction()) ? QString() : QStringLiteral("no press action");
}

} // namespace

// The real layouts of the set point, mode, fan, setup menu, Wi-Fi menu and
// service-address screens, each bound to its screen over the fixture
// records (demo mode): they fit small and large windows, assistive
// technology reads them, and a press through it does what a tap does.
class TestScreenLayouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenNavigator> m_navigator;
    // This clock moves by advance() alone, and it is not set back between tests, so tests count
    // from wherever it stands. It is declared after m_navigator and would be destroyed before it;
    // cleanup() empties the navigator after each test, so none is left using the clock's factory
    // by then.
    ManualClock m_clock;

    // The fixture's records, a heat pump with a furnace, with a row's
    // changes of the system record (path -> text; "idutype" changes the
    // indoor unit's type).
    void loadRecords(const QVariantMap &changes = {})
    {
        // All four records are read anew on each call, so a second call in the same test drops the
        // changes of the first. Call it before open(), so that the screen starts on the changed
        // records.
        Model::systemData = RecordFixtures::load<TQVSystemData>(fixture(QStringLiteral("settings_system.xml")));
        Model::systemStatusData = RecordFixtures::load<TQVSystemStatusData>(fixture(QStringLiteral("status.xml")));
        Model::systemOduConfigData = RecordFixtures::load<TQVOduConfigData>(fixture(QStringLiteral("odu_config.xml")));
        // Set over the file's value on every load. The changes below reach the system record and
        // the indoor unit's record, never this one, so a row cannot pick another outdoor type.
        RecordFixtures::setText(Model::systemOduConfigData, QStringLiteral("odutype"), QStringLiteral("hp2stgkestrin"));
        Model::systemIduConfigData = RecordFixtures::load<TQVIduConfigData>(fixture(QStringLiteral("idu_config.xml")));
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            // The key "idutype" is compared whole and goes to the indoor unit's record. A key such
            // as "config/fan" is a path in the system record.
            if (it.key() == QLatin1String("idutype"))
                RecordFixtures::setText(Model::systemIduConfigData, it.key(), it.value().toString());
            else
                RecordFixtures::setText(Model::systemData, it.key(), it.value().toString());
        }
    }

    // A plain home screen with the screen of that kind pushed over it.
    template<typename Screen = StackScreen>
    Screen *open(const QString &kind, const QVariantMap &data = {})
    {
        // Each call replaces the navigator of the call before, so a test that opens twice must go
        // on with the newly returned screen.
        m_navigator = std::make_unique<ScreenNavigator>(nullptr);
        ScreenServices services;
        // The factory is handed over before a screen is opened, so that the timers of the screens
        // follow m_clock. With real timers the hidden press tests would have to wait for seconds.
        services.timerFactory = m_clock.factory();
        m_navigator->setServices(services);
        // The page addresses stay empty because the tests load the real page themselves, through
        // pageOf() and ScreenLayout. The navigator is here for the screen objects and the stack.
        m_navigator->registerScreen<TQVView>(HOME, QUrl());
        m_navigator->registerScreen<TQVSetpointView>(QStringLiteral("TQVSetpointView"), QUrl());
        m_navigator->registerScreen<TQVModeView>(QStringLiteral("TQVModeView"), QUrl());
        m_navigator->registerScreen<TQVFanView>(QStringLiteral("TQVFanView"), QUrl());
        m_navigator->registerScreen<TQVMenuView>(QStringLiteral("TQVMenuView"), QUrl());
        // Registered under the constants of the screens that lead here, since topKind() is later
        // compared with the same constants.
        m_navigator->registerScreen<TQVWifiMenuView>(TQVMenuView::WIFI_MENU_VIEW, QUrl());
        m_navigator->registerScreen<TQVWifiApiUrlView>(TQVWifiMenuView::WIFI_API_URL_VIEW, QUrl());
        m_navigator->registerScreen<LoginViewScrolling>(SetupSignOut::LOGIN_VIEW, QUrl());
        // The screens of the menu's other tiles, as plain screens.
        for (const QString &other : { TQVMenuView::ZONE_MENU_VIEW, TQVMenuView::SCHEDULE_VIEW,
                                      TQVMenuView::HUMIDITY_VIEW, TQVMenuView::SERVICE_VIEW, TQVMenuView::SOUNDS_VIEW,
                                      TQVMenuView::REMINDERS_VIEW, TQVMenuView::ABOUT_VIEW })
            m_navigator->registerScreen<TQVView>(other, QUrl());
        // The cast gives null when the top screen is not a Screen, which is why callers check the
        // result before using it. Empty data is passed on as a null pointer and not as an empty
        // data object.
        return qobject_cast<Screen *>(ScreenTest::openStack(
                *m_navigator, { HOME, kind }, data.isEmpty() ? ScreenDataPtr() : ScreenData::create(data)));
    }

    QString topKind() { return ScreenTest::topKind(*m_navigator); }

private slots:
    void initTestCase() { ScreenTest::initTestCase(); }

    void init()
    {
        // Qt Test runs init() before each test and each data row, so edits left in the global
        // records by one row do not reach the next.
        ScreenTest::resetModelState(ScreenTest::ModelMode::Demo);
        loadRecords();
    }

    // Runs even when a check failed and the test returned early. The ScreenLayout is a local of
    // the test, so it is gone before the navigator is dropped here.
    void cleanup() { m_navigator.reset(); }

    void layoutFits_data()
    {
        // Eight rows for each of four window sizes, then three screens in two more languages at
        // the smallest size: 4 x 8 + 2 x 3 = 38 rows.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QVariantMap>("changes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("language");
        const QVariantMap heat{ { "mode", "heat" } };
        const QVariantMap cool{ { "mode", "cool" } };
        const QVariantMap celsius{ { "config/cfgem", "c" } };
        // Two fan rows are needed because the type of the indoor unit decides which choices
        // appear: this map asks for a unit with speeds, and the "fan on" rows keep the fixture's
        // own type.
        const QVariantMap speeds{ { "config/fan", "med" }, { "idutype", speedIdu() } };
        for (const QSize &size : { QSize(320, 320), QSize(360, 640), QSize(800, 1280), QSize(1280, 800) }) {
            const QByteArray name = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            QTest::newRow(name + " set point heat") << "TQVSetpointView" << heat << QVariantMap() << size << "en-US";
            QTest::newRow(name + " set point cool C") << "TQVSetpointView" << cool << celsius << size << "en-US";
            QTest::newRow(name + " mode") << "TQVModeView" << QVariantMap() << QVariantMap() << size << "en-US";
            QTest::newRow(name + " fan speeds") << "TQVFanView" << QVariantMap() << speeds << size << "en-US";
            QTest::newRow(name + " fan on") << "TQVFanView" << QVariantMap() << QVariantMap() << size << "en-US";
            QTest::newRow(name + " menu") << "TQVMenuView" << QVariantMap() << QVariantMap() << size << "en-US";
            QTest::newRow(name + " wifi menu") << "TQVWifiMenuView" << QVariantMap() << QVariantMap() << size
                                               << "en-US";
            QTest::newRow(name + " service address") << "TQVWifiApiUrlView" << QVariantMap() << QVariantMap()
                                                     << size << "en-US";
        }
        // Longer texts.
        for (const char *language : { "es-ES", "fr-FR" }) {
            // The smallest window is enough here, as longer texts run out of room there first. All
            // three kinds carry the heat data, but layoutFits() hands it on for the set point
            // screen alone.
            for (const char *kind : { "TQVSetpointView", "TQVMenuView", "TQVWifiApiUrlView" })
                QTest::newRow(QByteArray("320x320 ") + kind + " " + language)
                        << kind << heat << QVariantMap() << QSize(320, 320) << language;
        }
    }

    void layoutFits()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, data);
        QFETCH(QVariantMap, changes);
        QFETCH(QSize, size);
        QFETCH(QString, language);
        // Takes the place of the records that init() loaded, so the row's changes apply to fresh
        // files.
        loadRecords(changes);
        // The language is set before the screen and its page are created, so that both build their
        // texts in it.
        Model::initLocale({ language });
        Model::installTranslators();
        // The set point screen needs to be told which mode it edits. The other screens get an
        // empty map, which open() turns into null data.
        StackScreen *screen = open(kind, kind == QLatin1String("TQVSetpointView") ? data : QVariantMap());
        QVERIFY(screen);
        ScreenLayout layout(pageOf(kind), screen, size);
        // English is put back before the layout is checked, not at the end: a failing check
        // returns from the test at once, and the rows after it would then run in the wrong
        // language.
        Model::initLocale({ QStringLiteral("en-US") });
        Model::installTranslators();
        // Must come before root() is used. When the page does not load, the message carries the
        // error text.
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QVERIFY_LAYOUT_FITS(layout.root(), size);
        QVERIFY_TEXTS_EXPOSED(layout.root());
        QVERIFY_NAMES_SHOWN(layout.root());
    }

    // The two steppers are value controls: their increase and decrease do
    // what a tap on their buttons does, and their value is what they show.
    void setpointSteppers()
    {
        auto *screen = open<TQVSetpointView>(QStringLiteral("TQVSetpointView"), { { "mode", "heat" } });
        QVERIFY(screen);
        ScreenLayout layout(pageOf(QStringLiteral("TQVSetpointView")), screen);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QQuickItem *temp = ScreenTest::findItem(layout.root(), QStringLiteral("tempEditor"));
        QQuickItem *hold = ScreenTest::findItem(layout.root(), QStringLiteral("holdEditor"));
        // Both items are checked for null first, because the lines below call into them directly.
        QVERIFY(temp && hold);
        QVERIFY(hold->isVisible());
        // The interface is fetched once and asked again after each step, so the checks also show
        // that its value follows the screen and is no copy from the start.
        QAccessibleInterface *tempNode = QAccessible::queryAccessibleInterface(temp);
        QCOMPARE(tempNode->role(), QAccessible::SpinBox);
        QCOMPARE(tempNode->text(QAccessible::Name), QStringLiteral("Heat to: "));

        const QString before = screen->tempLabel();
        // The index is kept beside the label to show that one increase moves exactly one entry.
        // This needs a fixture whose set point is not the last entry of the range.
        const int beforeIndex = screen->tempEditor()->selectedIndex();
        QCOMPARE(tempNode->valueInterface()->currentValue().toString(), before);
        // Calls ScreenTest::press() directly, because the local press() knows the press action
        // alone.
        QVERIFY(ScreenTest::press(temp, QAccessibleActionInterface::increaseAction()));
        QCOMPARE(screen->tempEditor()->selectedIndex(), beforeIndex + 1);
        const QString raised = screen->tempLabel();
        QVERIFY(raised != before);
        QCOMPARE(tempNode->valueInterface()->currentValue().toString(), raised);
        // A tap on the down button undoes it.
        QTest::mouseClick(layout.window(), Qt::LeftButton, {},
                          centreOf(ScreenTest::findItem(temp, QStringLiteral("downButton"))));
        QCOMPARE(screen->tempLabel(), before);
        // The click includes the release, which has to end the stepper's repeat. A repeat still
        // running here would go on changing the value once the clock moved.
        QVERIFY(!screen->tempEditor()->isRepeating());

        const QString holdBefore = screen->holdLabel();
        // An empty label would make the comparisons below meaningless, so the hold text must be
        // there from the start.
        QVERIFY(!holdBefore.isEmpty());
        QVERIFY(ScreenTest::press(hold, QAccessibleActionInterface::increaseAction()));
        QVERIFY(screen->holdLabel() != holdBefore);
        QCOMPARE(QAccessible::queryAccessibleInterface(hold)->valueInterface()->currentValue().toString(),
                 screen->holdLabel());
        // The decrease comes after an increase, so there is an entry to go back to, whatever the
        // fixture's hold starts at.
        QVERIFY(ScreenTest::press(hold, QAccessibleActionInterface::decreaseAction()));
        QCOMPARE(screen->holdLabel(), holdBefore);

        // DONE through assistive technology sends and goes back home.
        QCOMPARE(press(ScreenTest::findItem(layout.root(), QStringLiteral("doneButton"))), QString());
        // Checked at once, without waiting: in demo mode the write completes within the call that
        // starts it.
        QCOMPARE(topKind(), HOME);
    }

    // Without programming the hold stepper leaves the screen.
    void setpointWithoutProgramming()
    {
        // Has to run before open(), in place of the records from init().
        loadRecords({ { "dealer_config/cfgpgm", "off" } });
        auto *screen = open<TQVSetpointView>(QStringLiteral("TQVSetpointView"), { { "mode", "cool" } });
        QVERIFY(screen);
        ScreenLayout layout(pageOf(QStringLiteral("TQVSetpointView")), screen);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        // Compares the layout with the screen's own answer, so the test covers the binding between
        // them and leaves the rule itself to the screen.
        QCOMPARE(ScreenTest::findItem(layout.root(), QStringLiteral("holdEditor"))->isVisible(),
                 screen->holdControlsVisible());
    }

    void choices_data()
    {
        // "tap" chooses between a mouse click and the accessibility press, and an empty "iduType"
        // keeps the fixture's unit. Button and value may differ in name: "onButton" selects
        // "cont".
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("tap");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("iduType");
        QTest::newRow("mode cool, pressed") << "TQVModeView" << "coolButton" << false << QVariant("cool") << "";
        QTest::newRow("mode off, tapped") << "TQVModeView" << "offButton" << true << QVariant("off") << "";
        QTest::newRow("mode eheat, pressed") << "TQVModeView" << "eheatButton" << false << QVariant("eheat") << "";
        QTest::newRow("fan auto, tapped") << "TQVFanView" << "autoButton" << true << QVariant("auto") << speedIdu();
        QTest::newRow("fan on, pressed") << "TQVFanView" << "onButton" << false << QVariant("cont") << "";
        QTest::newRow("fan high, pressed") << "TQVFanView" << "highButton" << false << QVariant("high") << speedIdu();
    }

    // A choice tapped or pressed is chosen once, marks the screen as edited
    // and shows checked; the others show unchecked.
    void choices()
    {
        QFETCH(QString, kind);
        QFETCH(QString, choice);
        QFETCH(bool, tap);
        QFETCH(QVariant, value);
        QFETCH(QString, iduType);
        // The starting values are ones that no row chooses, so each row is a real change. Choosing
        // "heat" again, for example, could not be expected to signal a change.
        QVariantMap changes{ { "config/mode", "heat" }, { "config/fan", "med" } };
        if (!iduType.isEmpty())
            changes.insert(QStringLiteral("idutype"), iduType);
        loadRecords(changes);
        // Mode and fan screens are both reached through their common choice type, so one test body
        // serves both.
        auto *screen = open<TQVChoiceView>(kind);
        QVERIFY(screen);
        ScreenLayout layout(pageOf(kind), screen);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QQuickItem *item = ScreenTest::findItem(layout.root(), choice);
        // A hidden item would make the click land on whatever is shown at that place, so it must
        // be visible first.
        QVERIFY(item && item->isVisible());
        // The spy starts after the screen and layout are set up, so a selection made while opening
        // is not counted.
        QSignalSpy change(screen->radioGroup(), &RadioGroup::change);
        if (tap)
            QTest::mouseClick(layout.window(), Qt::LeftButton, {}, centreOf(item));
        else
            QCOMPARE(press(item), QString());
        QCOMPARE(change.count(), 1);
        QVERIFY(screen->viewHasChanges());
        QCOMPARE(screen->radioGroup()->selectedValue(), value);
        // The name of a choice is also the name of its item in the layout. After "coolButton" was
        // pressed, its row must read checked and the other rows unchecked.
        for (const RadioGroup::Choice &row : screen->radioGroup()->choices()) {
            QQuickItem *shown = ScreenTest::findItem(layout.root(), row.name);
            QCOMPARE(QAccessible::queryAccessibleInterface(shown)->state().checked, row.name == choice);
        }
        // CANCEL through assistive technology puts the record back.
        QCOMPARE(press(ScreenTest::findItem(layout.root(), QStringLiteral("backButton"))), QString());
        QCOMPARE(topKind(), HOME);
        // For the mode rows this undoes the choice, for example from cool back to heat. For the
        // fan rows the mode must still be the heat set at the start.
        QCOMPARE(Model::systemData->mode(), QStringLiteral("heat"));
    }

    // Every tile's press opens what its tap opens (the navigator keeps only
    // the screen on top, so the menu opens afresh for each); hidden tiles
    // are left out of the grid.
    void menuTiles()
    {
        auto *screen = open<TQVMenuView>(QStringLiteral("TQVMenuView"));
        QVERIFY(screen);
        // A copy of the list, because the loop opens new menus and the screen it came from is
        // replaced.
        const QList<TileModel::Tile> tiles = screen->tiles()->tiles();
        int pressed = 0;
        for (const TileModel::Tile &tile : tiles) {
            screen = open<TQVMenuView>(QStringLiteral("TQVMenuView"));
            ScreenLayout layout(pageOf(QStringLiteral("TQVMenuView")), screen);
            QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
            QQuickItem *item = ScreenTest::findItem(layout.root(), tile.name);
            QVERIFY(item);
            QCOMPARE(item->isVisible(), tile.shown);
            // Three sorts of tile are passed over: hidden ones cannot be pressed, the held tile
            // belongs to menuHiddenPress(), and signing out has its own test in menuSignOut().
            if (!tile.shown || tile.hiddenPress || tile.value == TQVMenuView::LOGOUT_ACTION)
                continue;
            QCOMPARE(QAccessible::queryAccessibleInterface(item)->text(QAccessible::Name), tile.label);
            QCOMPARE(press(item), QString());
            // The tile's value is the kind it opens, so a new tile needs its kind registered in
            // open() as well.
            QCOMPARE(topKind(), tile.value);
            ++pressed;
        }
        // Guards against a loop that skips everything and passes without pressing a tile.
        QVERIFY(pressed >= 5);
    }

    // The Wi-Fi tile takes no tap and no press: only a press held five
    // seconds opens the Wi-Fi menu, the finger still down.
    void menuHiddenPress()
    {
        auto *screen = open<TQVMenuView>(QStringLiteral("TQVMenuView"));
        QVERIFY(screen);
        ScreenLayout layout(pageOf(QStringLiteral("TQVMenuView")), screen);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QQuickItem *wifi = ScreenTest::findItem(layout.root(), TQVMenuView::WIFI_BUTTON);
        // The action itself is accepted; that it opens nothing shows in the topKind() check below.
        QCOMPARE(press(wifi), QString());
        QTest::mouseClick(layout.window(), Qt::LeftButton, {}, centreOf(wifi));
        // The full time passes after the click has ended, so a timer that the release failed to
        // stop would open the menu here.
        m_clock.advance(TQVMenuView::HIDDEN_FEATURE_TIME);
        QCOMPARE(topKind(), QStringLiteral("TQVMenuView"));
        QTest::mousePress(layout.window(), Qt::LeftButton, {}, centreOf(wifi));
        // Stops one tick short of the limit, and the single tick that follows must open the menu.
        // This pins the exact moment; no release is sent in between.
        m_clock.advance(TQVMenuView::HIDDEN_FEATURE_TIME - 1);
        QCOMPARE(topKind(), QStringLiteral("TQVMenuView"));
        m_clock.advance(1);
        QCOMPARE(topKind(), TQVMenuView::WIFI_MENU_VIEW);
    }

    // A drag of the grid begun on the Wi-Fi tile scrolls the grid and takes
    // the press from the tile's cover: the hidden press ends there, and the
    // Wi-Fi menu never opens however long the finger stays down.
    void menuScrollCancelsHiddenPress()
    {
        auto *screen = open<TQVMenuView>(QStringLiteral("TQVMenuView"));
        QVERIFY(screen);
        // Short enough that the grid has more than a page.
        ScreenLayout layout(pageOf(QStringLiteral("TQVMenuView")), screen, QSize(320, 260));
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QQuickItem *grid = ScreenTest::findItem(layout.root(), QStringLiteral("tileScroller"));
        QVERIFY(grid);
        // The drag below covers 8 x 6 = 48 pixels, so the grid needs spare height or it could not
        // scroll far enough for the check on contentY.
        QVERIFY(grid->property("contentHeight").toReal() > grid->height() + 40);
        QQuickItem *wifi = ScreenTest::findItem(layout.root(), TQVMenuView::WIFI_BUTTON);
        QPoint at = centreOf(wifi);
        QTest::mousePress(layout.window(), Qt::LeftButton, {}, at);
        // Goes up in small steps, as a finger does, so that the grid can recognise a drag and take
        // it over. One jump would not show the press passing from tile to grid.
        for (int step = 0; step < 8; ++step) {
            at.ry() -= 6;
            QTest::mouseMove(layout.window(), at, 16);
        }
        // Scrolling may need some turns of the event loop, hence the retry. The real time spent
        // here does not count for the hidden press, which follows m_clock.
        QTRY_VERIFY(grid->property("contentY").toReal() > 10);
        m_clock.advance(TQVMenuView::HIDDEN_FEATURE_TIME);
        QCOMPARE(topKind(), QStringLiteral("TQVMenuView"));
        QTest::mouseRelease(layout.window(), Qt::LeftButton, {}, at, 16);
        // Waits a second full period after the release, so a press that was merely put off would
        // show as well.
        m_clock.advance(TQVMenuView::HIDDEN_FEATURE_TIME);
        QCOMPARE(topKind(), QStringLiteral("TQVMenuView"));
    }

    // The sign-out tile's press signs out as its tap does.
    void menuSignOut()
    {
        auto *screen = open<TQVMenuView>(QStringLiteral("TQVMenuView"));
        QVERIFY(screen);
        ScreenLayout layout(pageOf(QStringLiteral("TQVMenuView")), screen);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QCOMPARE(press(ScreenTest::findItem(layout.root(), TQVMenuView::LOGOUT_BUTTON)), QString());
        // The login screen is registered in open() as a real LoginViewScrolling, so signing out
        // has somewhere to go.
        QCOMPARE(topKind(), SetupSignOut::LOGIN_VIEW);
    }

    void wifiMenu()
    {
        auto *screen = open<TQVWifiMenuView>(TQVMenuView::WIFI_MENU_VIEW);
        QVERIFY(screen);
        ScreenLayout layout(pageOf(TQVMenuView::WIFI_MENU_VIEW), screen);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QQuickItem *button = ScreenTest::findItem(layout.root(), TQVWifiMenuView::CHANGE_URL_BUTTON);
        // The name read out is compared with the screen's own label, so a changed wording needs no
        // change here.
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
                 screen->changeUrlButtonLabel());
        QCOMPARE(press(button), QString());
        QCOMPARE(topKind(), TQVWifiMenuView::WIFI_API_URL_VIEW);
    }

    // The scheme choices and the input write the screen's values; Enter
    // takes the focus away and saves nothing.
    void serviceAddress()
    {
        auto *screen = open<TQVWifiApiUrlView>(TQVWifiMenuView::WIFI_API_URL_VIEW);
        QVERIFY(screen);
        ScreenLayout layout(pageOf(TQVWifiMenuView::WIFI_API_URL_VIEW), screen);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        // The fixture has to start on HTTPS. The press then moves to HTTP and the tap moves back,
        // so both ways of choosing make a real change.
        QCOMPARE(screen->protocolGroup()->selectedName(), TQVWifiApiUrlView::HTTPS_BUTTON);
        QCOMPARE(press(ScreenTest::findItem(layout.root(), TQVWifiApiUrlView::HTTP_BUTTON)), QString());
        QCOMPARE(screen->protocolGroup()->selectedName(), TQVWifiApiUrlView::HTTP_BUTTON);
        QTest::mouseClick(layout.window(), Qt::LeftButton, {},
                          centreOf(ScreenTest::findItem(layout.root(), TQVWifiApiUrlView::HTTPS_BUTTON)));
        QCOMPARE(screen->protocolGroup()->selectedName(), TQVWifiApiUrlView::HTTPS_BUTTON);

        QQuickItem *input = ScreenTest::findItem(layout.root(), QStringLiteral("domainInput"));
        QCOMPARE(QAccessible::queryAccessibleInterface(input)->text(QAccessible::Name), screen->domainLabel());
        QTest::mouseClick(layout.window(), Qt::LeftButton, {}, centreOf(input));
        // Keys sent to the window reach the item with focus, so typing has to wait until the focus
        // has arrived.
        QTRY_VERIFY(input->hasActiveFocus());
        // Empties the field first; otherwise the typed address would be mixed with the stored one.
        input->setProperty("text", QString());
        // toLatin1() suits this text because it is plain ASCII. The colon and digits are there to
        // show that a port is accepted.
        for (const QChar c : QStringLiteral("example.net:8443"))
            QTest::keyClick(layout.window(), c.toLatin1());
        QCOMPARE(screen->domainText(), QStringLiteral("example.net:8443"));
        QTest::keyClick(layout.window(), Qt::Key_Return);
        QVERIFY(!input->hasActiveFocus());
        // Enter must leave the user on this screen: it ends the typing, and the choice to save or
        // go back is still open.
        QCOMPARE(topKind(), TQVWifiMenuView::WIFI_API_URL_VIEW);

        // Back through assistive technology stores nothing.
        QCOMPARE(press(ScreenTest::findItem(layout.root(), QStringLiteral("backButton"))), QString());
        QVERIFY(topKind() != TQVWifiMenuView::WIFI_API_URL_VIEW);
    }
};

// Supplies main() with the application object the windows need. The class has Q_OBJECT inside a
// .cpp, so the .moc include must stay below it.
QTEST_MAIN(TestScreenLayouts)
#include "tst_screenlayouts.moc"
