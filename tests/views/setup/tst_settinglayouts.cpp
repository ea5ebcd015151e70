/*
 * Shows each setting screen in its real QML page and checks both what is displayed and what
 * assistive technology is told. open() loads the records and builds a fresh stack, the test wraps
 * the returned screen in a ScreenLayout, and items are then found by object name. Results are read
 * from the screen's properties, the accessibility interface or Model. The layout is a local of the
 * test, so it is gone before cleanup() destroys the navigator and the screen it shows.
 */
#include "../viewfixture.h"
#include "screenlayout.h"
#include "views/base/screennavigator.h"
#include "views/setup/tqvaboutview.h"
#include "views/setup/tqvbrightnessview.h"
#include "views/setup/tqvhumidityview.h"
#include "views/setup/tqvremindersview.h"
#include "views/setup/tqvserviceview.h"
#include "views/setup/tqvsoundsview.h"

#include <QAccessible>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Pulls in the statically linked QML module; without it the linker may drop the plugin and the
// pages would not find their types.
Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

using namespace views;
using ScreenTest::centreOf;


namespace {

const QString DATA = QStringLiteral(MYTARSEL_SOURCE_DIR "/tests/views/setup/data");
// These names serve twice: as the kinds registered with the navigator and, through layoutOf(), as
// the stem of the page's file name.
const QString HOME = QStringLiteral("TQVHomeView");
const QString MENU = QStringLiteral("TQVMenuView");
const QString HUMIDITY = QStringLiteral("TQVHumidityView");
const QString SOUNDS = QStringLiteral("TQVSoundsView");
const QString BRIGHTNESS = QStringLiteral("TQVBrightnessView");
const QString REMINDERS = QStringLiteral("TQVRemindersView");
const QString SERVICE = QStringLiteral("TQVServiceView");
const QString ABOUT = QStringLiteral("TQVAboutView");

// The kind TQVSoundsView gives TQVSoundsViewPage.qml. A kind without a page still gives a URL, and
// the fault then shows as a layout that is not ready.
QUrl layoutOf(const QString &kind)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/MyTarsel/views/setup/%1Page.qml").arg(kind));
}

} // namespace

// The humidity, sounds and brightness settings and the reminders, dealer and
// About screens as their layouts show them: room for everything from the
// smallest window to the tablet, every reading read out, every control named
// and pressed as a tap.
class TestSettingLayouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenNavigator> m_navigator;

    // The stack home > setup menu > kind, the screen on top.
    StackScreen *open(const QString &kind, const QVariantMap &fixture = {})
    {
        // The records come first, so the screens are created over the changed values. Keys begin
        // with the record's name, as in system/config/blight.
        ViewFixture::load(DATA, fixture);
        // Replaces the navigator of an earlier open(), so a screen pointer obtained before must
        // not be used after this.
        m_navigator = std::make_unique<ScreenNavigator>(nullptr);
        // Every URL is empty because the navigator only holds the screens here; the tests load the
        // page themselves. Home and menu are plain views, as they are never shown.
        m_navigator->registerScreen<TQVView>(HOME, QUrl());
        m_navigator->registerScreen<TQVView>(MENU, QUrl());
        m_navigator->registerScreen<TQVHumidityView>(HUMIDITY, QUrl());
        m_navigator->registerScreen<TQVSoundsView>(SOUNDS, QUrl());
        m_navigator->registerScreen<TQVBrightnessView>(BRIGHTNESS, QUrl());
        m_navigator->registerScreen<TQVRemindersView>(REMINDERS, QUrl());
        m_navigator->registerScreen<TQVServiceView>(SERVICE, QUrl());
        m_navigator->registerScreen<TQVAboutView>(ABOUT, QUrl());
        return ScreenTest::openStack(*m_navigator, { HOME, MENU, kind });
    }

    QString top() const { return ScreenTest::topKind(*m_navigator); }

private slots:
    void initTestCase() { ScreenTest::initTestCase(); }

    // The navigator goes before the model state, so no screen outlives the records it was opened
    // on.
    void cleanup()
    {
        m_navigator.reset();
        ScreenTest::resetModelState();
    }

    // Ten cases at each of three sizes, 30 rows in all. A row lists texts that must be read out
    // and items that must exist but be hidden.
    void layoutFits_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<QStringList>("hidden"); // object names of items not shown
        for (const QSize &size : { QSize(320, 320), QSize(360, 640), QSize(800, 1280) }) {
            // Keeps the row names unique across sizes, for example "about 320x320".
            const QByteArray at = " " + QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            QTest::newRow("humidity, both groups" + at)
                    << HUMIDITY << QVariantMap() << size
                    << QStringList{ "Indoor Humidity", "45%", "Humidify", "40%", "Dehumidify", "50%" } << QStringList();
            // Only the humidifying group disappears; the dehumidifying one keeps its caption and
            // value.
            QTest::newRow("humidity, no humidifier" + at)
                    << HUMIDITY << QVariantMap{ { "system/dealer_config/cfghumid", "off" } } << size
                    << QStringList{ "Dehumidify", "50%" } << QStringList{ "humidGroup" };
            QTest::newRow("sounds, beep" + at)
                    << SOUNDS << QVariantMap() << size
                    << QStringList{ "Sound", "Off", "Beep", "Click", "Click 2", "Volume", "Low", "High" } << QStringList();
            // The volume belongs to the beep alone, so with a click its caption and both buttons
            // are hidden.
            QTest::newRow("sounds, click hides the volume" + at)
                    << SOUNDS << QVariantMap{ { "system/config/soundType", "click" } } << size
                    << QStringList{ "Sound", "Click" } << QStringList{ "volumeCaption", "lowButton", "highButton" };
            // The value 30 is read out as both a percentage and OFF in one label.
            QTest::newRow("brightness" + at) << BRIGHTNESS << QVariantMap{ { "system/config/blight", "30" } }
                                             << size << QStringList{ "Brightness", "30% / OFF" } << QStringList();
            QTest::newRow("reminders" + at) << REMINDERS << QVariantMap() << size
                                            << QStringList{ "Filter Usage:", "1250 Hrs", "Next Service In:", "30 Days" }
                                            << QStringList();
            // An interval of 0 hides the value altogether instead of announcing zero days.
            QTest::newRow("reminders, no service interval" + at)
                    << REMINDERS << QVariantMap{ { "system/dealer_config/serviceInterval", "0" } } << size
                    << QStringList{ "1250 Hrs" } << QStringList{ "serviceValueLabel" };
            // The adjacent literals form one entry: the dealer's lines must be read as a single
            // text with line breaks.
            QTest::newRow("dealer" + at) << SERVICE << QVariantMap() << size
                                         << QStringList{ "For Service, Call:\nNorthside Heating & Air\n12 Mill Road\n"
                                                         "Unit 4\n555-0142\nwww.northside.example" }
                                         << QStringList();
            // A brand the screen has no logo for hides the plate. No spoken text is listed, as
            // only the plate matters in this row.
            QTest::newRow("dealer, no logo" + at) << SERVICE << QVariantMap{ { "system/profile/brand", "acme" } }
                                                  << size << QStringList() << QStringList{ "brandPlate" };
            // The quotation marks around the name are part of the text that is shown.
            QTest::newRow("about" + at) << ABOUT << QVariantMap() << size
                                        << QStringList{ "\"Home\" Tarsel Thermostat Application v 4.00" }
                                        << QStringList();
        }
    }

    void layoutFits()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, fixture);
        QFETCH(QSize, size);
        QFETCH(QStringList, spoken);
        QFETCH(QStringList, hidden);
        StackScreen *screen = open(kind, fixture);
        QVERIFY(screen);
        // Built after open(), because the page needs a living screen, and at the size of the row.
        ScreenLayout layout(layoutOf(kind), screen, size);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QVERIFY_LAYOUT_FITS(layout.root(), size);
        QVERIFY_TEXTS_EXPOSED(layout.root());
        QVERIFY_NAMES_SHOWN(layout.root());
        QVERIFY_TEXTS_SPOKEN(layout.window(), spoken);
        // The item has to be found first, so a renamed object fails the test rather than passing
        // as hidden. isVisible() is the effective state, so an item inside a hidden parent counts
        // as hidden.
        for (const QString &name : hidden) {
            QQuickItem *item = ScreenTest::findItem(layout.root(), name);
            QVERIFY2(item, qPrintable(name));
            QVERIFY2(!item->isVisible(), qPrintable(name));
        }
    }

    // A tap and the action of assistive technology do the same.
    void controlsAct_data()
    {
        // control is the group that assistive technology sees, tapped the button inside it, and
        // property the screen's text that must equal after.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tapped"); // the child tapped, or "" for the control itself
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("after");
        // Starts from the fixture's 40%, so one step up gives 41%, whichever way it is made.
        QTest::newRow("humidify up") << HUMIDITY << QVariantMap() << "humidGroup" << "upButton"
                                     << QAccessibleActionInterface::increaseAction() << "humidLabel" << "41%";
        QTest::newRow("dehumidify down") << HUMIDITY << QVariantMap() << "dehumidGroup" << "downButton"
                                         << QAccessibleActionInterface::decreaseAction() << "dehumidLabel" << "49%";
        // The lowest step is the last: no wrap to the top.
        QTest::newRow("humidify down from off") << HUMIDITY << QVariantMap{ { "system/config/humSetpoint", "off" } }
                                                << "humidGroup" << "downButton"
                                                << QAccessibleActionInterface::decreaseAction() << "humidLabel" << "OFF";
        // A single step from a stored 0 reads 31%, not 1%: the count goes on from 30, the step
        // shown as "30% / OFF".
        QTest::newRow("brightness up from 0") << BRIGHTNESS << QVariantMap{ { "system/config/blight", "0" } }
                                              << "brightnessGroup" << "upButton"
                                              << QAccessibleActionInterface::increaseAction() << "valueLabel" << "31%";
    }

    void controlsAct()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, fixture);
        QFETCH(QString, control);
        QFETCH(QString, tapped);
        QFETCH(QString, action);
        QFETCH(QString, property);
        QFETCH(QString, after);
        // Each pass opens the screen anew, so the action starts from the same value as the tap. On
        // a shared screen the second step up from 40% would give 42%.
        for (const bool tap : { true, false }) {
            StackScreen *screen = open(kind, fixture);
            ScreenLayout layout(layoutOf(kind), screen);
            QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
            QQuickItem *item = ScreenTest::findItem(layout.root(), control);
            QVERIFY2(item, qPrintable(control));
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
            // Queried on the group, not on its buttons, because the group is what carries the
            // name, the value and the step actions.
            QVERIFY(iface && !iface->text(QAccessible::Name).isEmpty());
            // The tap lands on the centre of the small button, while the action goes to the whole
            // group.
            if (tap)
                QTest::mouseClick(layout.window(), Qt::LeftButton, {}, centreOf(ScreenTest::findItem(item, tapped)));
            else
                QVERIFY(ScreenTest::press(item, action));
            // Read by name through the property system; an unknown name yields an empty text and
            // so fails the comparison.
            QCOMPARE(screen->property(qPrintable(property)).toString(), after);
            // The value that assistive technology is given must be the same text, unit included.
            QCOMPARE(iface->valueInterface()->currentValue().toString(), after);
        }
    }

    // The choices are radio buttons: a tap and a press choose alike, and
    // choosing the beep brings its volume back with "low".
    void soundChoices_data()
    {
        // One flag per row instead of a loop, so the two ways of choosing are reported separately.
        QTest::addColumn<bool>("tap");
        QTest::newRow("tap") << true;
        QTest::newRow("press action") << false;
    }

    void soundChoices()
    {
        QFETCH(bool, tap);
        // Starts from a click sound, so the volume is hidden and the change to the beep has
        // something to bring back.
        auto *sounds = qobject_cast<TQVSoundsView *>(open(SOUNDS, { { "system/config/soundType", "click2" } }));
        QVERIFY(sounds);
        ScreenLayout layout(layoutOf(SOUNDS), sounds);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        // Looked up while still hidden; the same items are checked again once the beep is chosen.
        QQuickItem *low = ScreenTest::findItem(layout.root(), QStringLiteral("lowButton"));
        QQuickItem *volumeCaption = ScreenTest::findItem(layout.root(), QStringLiteral("volumeCaption"));
        QVERIFY(low && !low->isVisible() && !volumeCaption->isVisible());
        // Noted before any choice, to show later that revealing the volume does not move it.
        const qreal volumeTop = ScreenTest::findItem(layout.root(), QStringLiteral("volumeGroup"))->y();

        // Insists that the choice is visible before using it. A failed check inside the lambda is
        // recorded but leaves only the lambda, not the test.
        const auto choose = [&](const QString &name) {
            QQuickItem *choice = ScreenTest::findItem(layout.root(), name);
            QVERIFY2(choice && choice->isVisible(), qPrintable(name));
            if (tap)
                QTest::mouseClick(layout.window(), Qt::LeftButton, {}, centreOf(choice));
            else
                QVERIFY(ScreenTest::press(choice, QAccessibleActionInterface::pressAction()));
        };
        choose(QStringLiteral("beepButton"));
        // The choice is written to the record at once, so this check needs no waiting.
        QCOMPARE(Model::systemData->soundType(), QStringLiteral("beep"));
        // The page may take a few turns of the event loop to show the volume, so this is polled
        // rather than checked once.
        QTRY_VERIFY(low->isVisible() && volumeCaption->isVisible());
        QAccessibleInterface *lowChoice = QAccessible::queryAccessibleInterface(low);
        QCOMPARE(lowChoice->role(), QAccessible::RadioButton);
        // "low" is already selected when the volume appears, without having been tapped.
        QVERIFY(lowChoice->state().checked);
        // The volume stays where it was.
        QCOMPARE(ScreenTest::findItem(layout.root(), QStringLiteral("volumeGroup"))->y(), volumeTop);

        choose(QStringLiteral("highButton"));
        QCOMPARE(Model::systemData->volume(), QStringLiteral("high"));
        // The two choices exclude each other: selecting high has to clear low in the state that is
        // read out, not only in the record.
        QVERIFY(!lowChoice->state().checked);
        QVERIFY(QAccessible::queryAccessibleInterface(ScreenTest::findItem(layout.root(), QStringLiteral("highButton")))
                        ->state().checked);
    }
};

// Creates the application object the windows need and runs every private slot as a test.
QTEST_MAIN(TestSettingLayouts)
#include "tst_settinglayouts.moc"
