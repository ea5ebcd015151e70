/*
 * Shows the zone screens in their real QML pages and checks fit, spoken texts, navigation, tile
 * icons and the name editor's typing. Each test calls open(), which loads the records, builds a
 * navigator and stacks the screens as a user would reach them; ScreenLayout then binds the page to
 * the top screen. The same global Model records serve the screens and the checks, so an edit in a
 * field can be followed into the record. cleanup() drops the navigator and resets the model after
 * each row.
 */
#include "../viewfixture.h"
#include "screenlayout.h"
#include "views/base/screennavigator.h"
#include "views/setup/tqvbrightnessview.h"
#include "views/zones/tqvzonemenuview.h"
#include "views/zones/tqvzonenameeditview.h"
#include "views/zones/tqvzonenamesview.h"
#include "views/zones/tqvzonestatusview.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Refers to the QML module's plugin so that a static link keeps it, together with the pages it
// brings. Without it, the linker may drop both and the layouts would not load.
Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

using namespace views;
using ScreenTest::centreOf;


namespace {

const QString DATA = QStringLiteral(MYTARSEL_SOURCE_DIR "/tests/views/zones/data");
const QString HOME = QStringLiteral("TQVHomeView");
const QString MENU = QStringLiteral("TQVZoneMenuView");
// Taken from the names screen's own constant, so the kind registered in open() is the one that
// screen asks for.
const QString EDIT = TQVZoneNamesView::ZONE_NAME_EDIT_VIEW;

// "TQVZoneMenuView" gives views/zones/TQVZoneMenuViewPage.qml. The brightness screen is a target
// of navigation alone, so its page is never asked for here.
QUrl layoutOf(const QString &kind)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/MyTarsel/views/zones/%1Page.qml").arg(kind));
}

} // namespace

// The zone menu, zone status, zone names and zone name editor as their
// layouts show them: room for everything from the smallest window to the
// tablet, every text read out, every control named and pressed as a tap.
class TestZoneLayouts : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenNavigator> m_navigator;

    // The stack home > menu > ... > kind, the screen on top.
    StackScreen *open(const QString &kind, const QVariantMap &fixture = {})
    {
        // Reloads both records on every call, so a test may call open() again and start clean.
        // Keys begin with the record: "system/config/zones/zone#1/name" sets
        // config/zones/zone#1/name, the name of the zone with id 1, in the system record.
        ViewFixture::load(DATA, fixture);
        m_navigator = std::make_unique<ScreenNavigator>(nullptr);
        m_navigator->registerScreen<TQVView>(HOME, QUrl());
        m_navigator->registerScreen<TQVZoneMenuView>(MENU, QUrl());
        m_navigator->registerScreen<TQVZoneStatusView>(TQVZoneMenuView::ZONE_STATUS_VIEW, QUrl());
        m_navigator->registerScreen<TQVZoneNamesView>(TQVZoneMenuView::ZONE_NAMES_VIEW, QUrl());
        m_navigator->registerScreen<TQVBrightnessView>(TQVZoneMenuView::BRIGHTNESS_VIEW, QUrl());
        m_navigator->registerScreen<TQVZoneNameEditView>(EDIT, QUrl());
        // The screens below the top one matter for the way back. The menu gives home > menu, the
        // status screen home > menu > status, and the editor home > menu > names > editor, so that
        // CANCEL returns to the names.
        QStringList kinds{ HOME, MENU };
        if (kind == EDIT)
            kinds << TQVZoneMenuView::ZONE_NAMES_VIEW;
        if (kind != MENU)
            kinds << kind;
        // The editor has to know its zone and gets zone 2, which the fixture calls "Bedrooms". The
        // other screens take no data.
        return ScreenTest::openStack(*m_navigator, kinds,
                                      kind == EDIT ? ScreenData::create({ { "index", 2 } }) : ScreenDataPtr());
    }

    QString top() const { return ScreenTest::topKind(*m_navigator); }

private slots:
    void initTestCase() { ScreenTest::initTestCase(); }

    void cleanup()
    {
        // The screens go first, while the records they work on are still in place; the model is
        // reset after that.
        m_navigator.reset();
        ScreenTest::resetModelState();
    }

    void layoutFits_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("spoken");
        // The long first name tests the width of the rows, and six zones test the height of the
        // list.
        const QVariantMap sixZones{ { "system/dealer_config/zonesused", "6" },
                                    { "system/config/zones/zone#1/name", "Master Bedroom Suite" } };
        const QVariantMap celsius{ { "system/dealer_config/cfgem", "c" } };
        // Three sizes with six rows each make 18 rows. The size is part of the row's name, which
        // keeps the names apart.
        for (const QSize &size : { QSize(320, 320), QSize(360, 640), QSize(800, 1280) }) {
            const QByteArray at = " " + QByteArray::number(size.width()) + "x" + QByteArray::number(size.height());
            QTest::newRow("menu, zoned" + at) << MENU << QVariantMap() << size
                                              << QStringList{ "Screen Brightness", "Zone Status", "Zone Names" };
            QTest::newRow("menu, not zoned" + at)
                    << MENU << QVariantMap{ { "system/dealer_config/cfgzoning", "off" } } << size
                    << QStringList{ "Screen Brightness" };
            QTest::newRow("status, six zones" + at)
                    << TQVZoneMenuView::ZONE_STATUS_VIEW << sixZones << size
                    << QStringList{ "Master Bedroom Suite", "71\u00B0F", "Closed", "45% Open", "--\u00B0F",
                                    "Garage", "60\u00B0F", "Leaving air: 72\u00B0F",
                                    "Current conditions by zone", "Zone / Temperature / Damper" };
            // The expected Celsius texts have one decimal, such as 21.9 and 22.0, while the
            // Fahrenheit ones above are whole degrees. The quotes in the zone name must be read
            // out as they are stored.
            QTest::newRow("status, three zones, C" + at)
                    << TQVZoneMenuView::ZONE_STATUS_VIEW << celsius << size
                    << QStringList{ "Living Room", "21.9\u00B0C", "Den \"East\"", "--% Open",
                                    "Leaving air: 22.0\u00B0C" };
            QTest::newRow("names, six zones" + at)
                    << TQVZoneMenuView::ZONE_NAMES_VIEW << sixZones << size
                    << QStringList{ "Master Bedroom Suite", "Bedrooms", "Den \"East\"", "Garage" };
            QTest::newRow("editor" + at) << EDIT << QVariantMap() << size
                                         << QStringList{ "Zone name", "Bedrooms", "DONE", "CANCEL" };
        }
    }

    void layoutFits()
    {
        QFETCH(QString, kind);
        QFETCH(QVariantMap, fixture);
        QFETCH(QSize, size);
        QFETCH(QStringList, spoken);
        StackScreen *screen = open(kind, fixture);
        QVERIFY(screen);
        ScreenLayout layout(layoutOf(kind), screen, size);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QVERIFY_LAYOUT_FITS(layout.root(), size);
        QVERIFY_TEXTS_EXPOSED(layout.root());
        QVERIFY_NAMES_SHOWN(layout.root());
        // The checks before this one hold for any page; this one looks for the row's own texts, so
        // a page that loads but shows the wrong record fails here.
        QVERIFY_TEXTS_SPOKEN(layout.window(), spoken);
    }

    // A tap and the press action of assistive technology open the same screen.
    void controlsOpenTheirScreens_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("zone"); // the editor's zone, or 0
        QTest::newRow("brightness tile") << MENU << "brightnessButton" << TQVZoneMenuView::BRIGHTNESS_VIEW << 0;
        QTest::newRow("zone status tile") << MENU << "zoneStatusButton" << TQVZoneMenuView::ZONE_STATUS_VIEW << 0;
        QTest::newRow("zone names tile") << MENU << "zoneButton" << TQVZoneMenuView::ZONE_NAMES_VIEW << 0;
        // Zone 3 is not the zone that open() gives an editor, so the zone found in the end must
        // have come from the row that was pressed.
        QTest::newRow("third zone's name") << TQVZoneMenuView::ZONE_NAMES_VIEW << "zone3Label" << EDIT << 3;
        QTest::newRow("back from the zone names") << TQVZoneMenuView::ZONE_NAMES_VIEW << "backButton" << MENU << 0;
        QTest::newRow("back from the zone status") << TQVZoneMenuView::ZONE_STATUS_VIEW << "backButton" << MENU << 0;
    }

    void controlsOpenTheirScreens()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        QFETCH(QString, opened);
        QFETCH(int, zone);
        // The first pass taps and the second uses the press action. The screen is opened again for
        // each, because the first pass has already moved the stack on.
        for (const bool tap : { true, false }) {
            StackScreen *screen = open(kind);
            ScreenLayout layout(layoutOf(kind), screen);
            QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
            QQuickItem *item = ScreenTest::findItem(layout.root(), control);
            QVERIFY2(item, qPrintable(control));
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
            QVERIFY(iface);
            // A control without a name could be pressed but not announced, so an empty name fails
            // even if the press works.
            QVERIFY(!iface->text(QAccessible::Name).isEmpty());
            if (tap)
                QTest::mouseClick(layout.window(), Qt::LeftButton, {}, centreOf(item));
            else
                QVERIFY(ScreenTest::press(item, QAccessibleActionInterface::pressAction()));
            QCOMPARE(top(), opened);
            // A zone of 0 means that the row does not open the editor, and the cast below is
            // skipped. For the third zone's name, the editor on top must report 3.
            if (zone) {
                auto *editor = qobject_cast<TQVZoneNameEditView *>(m_navigator->activeView());
                QVERIFY(editor);
                QCOMPARE(editor->zoneIndex(), zone);
            }
        }
    }

    // The tiles wear the fixed menu skin and show their own icons.
    void menuTilesShowTheirIcons()
    {
        StackScreen *menu = open(MENU);
        ScreenLayout layout(layoutOf(MENU), menu);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        const QList<std::pair<const char *, const char *>> tiles{ { "brightnessButton", "zoneMenuBrightnessIcon" },
                                                                  { "zoneStatusButton", "zoneMenuStatusIcon" },
                                                                  { "zoneButton", "zoneMenuNamesIcon" } };
        // The icon is searched for inside its tile, since the tiles use the same item name for it.
        // A failure names the tile.
        for (const auto &[tile, picture] : tiles) {
            // A tile's plain look and its skin both have an icon; only one shows.
            QQuickItem *icon = ScreenTest::findVisibleItem(ScreenTest::findItem(layout.root(), tile),
                                                           QStringLiteral("iconDisplay"));
            QVERIFY2(icon, tile);
            QCOMPARE(icon->property("picture").toString(), QString::fromLatin1(picture));
            QVERIFY(icon->implicitWidth() > 0); // the picture is there
        }
    }

    // What is typed goes through the screen: refused characters and those
    // past the length limit never show, and the name is written as typed.
    void editorFieldShowsWhatTheScreenKeeps_data()
    {
        // Typed text goes in behind the stored "Bedrooms", which already takes 8 of the 20
        // characters the expected names stop at. So " and the guest room" is cut after 12 more, at
        // "Bedrooms and the gue".
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("allowed") << " 2!" << false << "Bedrooms 2!";
        QTest::newRow("refused characters dropped") << "~x\\y" << false << "Bedroomsxy";
        QTest::newRow("length limit") << " and the guest room" << false << "Bedrooms and the gue";
        // Filtering has to come before cutting. Dropping < > and the quotes first leaves room for
        // "Bedrooms Loft & East", exactly 20 characters; cutting the raw text first would end at
        // "Bedrooms Loft & E".
        QTest::newRow("paste, filtered and cut") << " <Loft> & \"East\" wing!" << true << "Bedrooms Loft & East";
    }

    void editorFieldShowsWhatTheScreenKeeps()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, shown);
        auto *editor = qobject_cast<TQVZoneNameEditView *>(open(EDIT));
        QVERIFY(editor);
        ScreenLayout layout(layoutOf(EDIT), editor);
        QVERIFY2(layout.isReady(), qPrintable(layout.errorString()));
        QQuickItem *field = ScreenTest::findItem(layout.root(), QStringLiteral("nameTextInput"));
        QVERIFY(field);
        // The expected texts all build on this stored name, so a changed fixture is reported here
        // first.
        QCOMPARE(field->property("text").toString(), QStringLiteral("Bedrooms"));
        QTest::mouseClick(layout.window(), Qt::LeftButton, {}, centreOf(field));
        QTRY_VERIFY(field->hasActiveFocus());
        // The click may put the cursor anywhere in the text. Position 8 is the end of "Bedrooms",
        // so the input is appended.
        field->setProperty("cursorPosition", 8);
        if (pasted) {
            QGuiApplication::clipboard()->setText(typed);
            // Paste hands over the whole text at once, while typing passes single characters, so
            // the two ways test the filter differently.
            QVERIFY(QMetaObject::invokeMethod(field, "paste"));
        } else {
            for (const QChar c : typed)
                QTest::keyClick(layout.window(), c.toLatin1());
        }
        QCOMPARE(field->property("text").toString(), shown);
        // The cursor must stand at the end of what was kept. If it counted dropped characters too,
        // the next key would land in the wrong place.
        QCOMPARE(field->property("cursorPosition").toInt(), shown.size());
        // The record already holds the new name while the editor is open, before DONE is pressed.
        // This is why CANCEL has something to undo.
        QCOMPARE(Model::systemData->getZoneName(2), shown);

        // The enter key gives up the focus, which closes the keyboard.
        QTest::keyClick(layout.window(), Qt::Key_Return);
        QTRY_VERIFY(!field->hasActiveFocus());

        // CANCEL puts the stored name back, in the record and in the field.
        QQuickItem *cancel = ScreenTest::findItem(layout.root(), QStringLiteral("backButton"));
        QVERIFY(ScreenTest::press(cancel, QAccessibleActionInterface::pressAction()));
        QCOMPARE(Model::systemData->getZoneName(2), QStringLiteral("Bedrooms"));
        // The names screen is on top because open() put it below the editor.
        QCOMPARE(top(), TQVZoneMenuView::ZONE_NAMES_VIEW);
    }
};

// Creates the GUI application that the windows and the clipboard depend on. The .moc include has
// to follow the class, which is declared in this .cpp.
QTEST_MAIN(TestZoneLayouts)
#include "tst_zonelayouts.moc"
