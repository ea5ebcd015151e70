/*
 * Drives the zone screens through their public methods and compares row models, texts, the kind of
 * screen on top and the zone names kept in the shared static Model. A test that needs a screen
 * loads the fixture document with its overrides first, then builds a fresh navigator with the
 * wanted stack, acts on the top screen and checks the result. Qt Test runs each test once per row
 * of its matching _data function. The leaving air text and the edit filter are static functions
 * and are tested without a stack or a fixture.
 */
#include "../viewfixture.h"
#include "views/base/screennavigator.h"
#include "views/setup/tqvbrightnessview.h"
#include "views/zones/tqvzonemenuview.h"
#include "views/zones/tqvzonenameeditview.h"
#include "views/zones/tqvzonenamesview.h"
#include "views/zones/tqvzonestatusview.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace views;

namespace {

// The macro has to expand to a string literal, because the folder is joined to it by literal
// concatenation at compile time.
const QString DATA = QStringLiteral(MYTARSEL_SOURCE_DIR "/tests/views/zones/data");
// Kind name of the bottom screen. It is registered for a plain TQVView, and tests compare against
// it when a screen is expected to leave for home.
const QString HOME = QStringLiteral("TQVHomeView");

// The rows of a list as "role|role|..." texts.
QStringList rowTexts(const RowListModel *model, const QList<QByteArray> &roles)
{
    // With the roles name, temperature and damper a row reads "Living Room|71°F|Closed". A value
    // that is not set turns into an empty text between the bars, so later columns keep their
    // place. A model without rows gives an empty list.
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList values;
        for (const QByteArray &role : roles)
            values << model->value(row, role).toString();
        texts << values.join(QLatin1Char('|'));
    }
    return texts;
}

} // namespace

// The zone menu, zone status, zone names and zone name editor, headless, on
// a stack whose first screen stands in for the home screen.
class TestZoneViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScreenNavigator> m_navigator;

    // The stack home > kinds..., each pushed in turn.
    template<typename T = StackScreen>
    T *open(const QStringList &kinds, const ScreenDataPtr &data = {})
    {
        // The assignment destroys any navigator still held, so a screen pointer from an earlier
        // open() must not be used after this line.
        m_navigator = std::make_unique<ScreenNavigator>(nullptr);
        // The empty QUrl names no QML file, so the screens exist as C++ objects only. Every kind a
        // test pushes, directly or through a tap, is registered under the same name the screens
        // use to open it.
        m_navigator->registerScreen<TQVView>(HOME, QUrl());
        m_navigator->registerScreen<TQVZoneMenuView>(QStringLiteral("TQVZoneMenuView"), QUrl());
        m_navigator->registerScreen<TQVZoneStatusView>(TQVZoneMenuView::ZONE_STATUS_VIEW, QUrl());
        m_navigator->registerScreen<TQVZoneNamesView>(TQVZoneMenuView::ZONE_NAMES_VIEW, QUrl());
        m_navigator->registerScreen<TQVBrightnessView>(TQVZoneMenuView::BRIGHTNESS_VIEW, QUrl());
        m_navigator->registerScreen<TQVZoneNameEditView>(TQVZoneNamesView::ZONE_NAME_EDIT_VIEW, QUrl());
        // The cast gives null when the resulting screen is not a T. The tests that pass data push
        // only one screen above home, the one the data is meant for.
        return qobject_cast<T *>(ScreenTest::openStack(*m_navigator, QStringList{ HOME } + kinds, data));
    }

    QString top() const { return ScreenTest::topKind(*m_navigator); }

private slots:
    // Qt Test calls this once before the first test, while init() and cleanup() run around each
    // data row.
    void initTestCase() { ScreenTest::initTestCase(); }
    void init() { ScreenTest::resetModelState(); }

    void cleanup()
    {
        // The navigator goes first, so its screens are gone before the model state is reset
        // beneath them. This also runs after a failed check, since QCOMPARE and QVERIFY only
        // return from the test function.
        m_navigator.reset();
        ScreenTest::resetModelState();
    }

    // --- Zone menu ------------------------------------------------------------

    void menuTiles_data()
    {
        // Column names and types must match the QFETCH calls in the function of the same name
        // without _data; Qt Test looks them up by name at run time.
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QStringList>("tiles");
        // The order counts, because the names are compared as a list.
        const QStringList all{ "brightnessButton", "zoneStatusButton", "zoneButton" };
        QTest::newRow("three zones") << QVariantMap() << all;
        // Fixture keys are paths into the document and their values override what it holds; an
        // empty map leaves the document as it is.
        QTest::newRow("not zoned") << QVariantMap{ { "system/dealer_config/cfgzoning", "off" } }
                                   << QStringList{ "brightnessButton" };
        // Zoning switched on is not enough: the two zone tiles also need more than one zone in
        // use.
        QTest::newRow("zoning on, one zone in use") << QVariantMap{ { "system/dealer_config/zonesused", "1" } }
                                                    << QStringList{ "brightnessButton" };
    }

    void menuTiles()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QStringList, tiles);
        ViewFixture::load(DATA, fixture);
        auto *menu = open<TQVZoneMenuView>({ "TQVZoneMenuView" });
        QVERIFY(menu);
        QCOMPARE(ScreenTest::namesWhere(menu->tiles(), TileModel::ShownRole), tiles);
        // This goes over all tiles of the model, not just those the row expects to be shown.
        for (const TileModel::Tile &tile : menu->tiles()->tiles())
            QVERIFY(!tile.label.isEmpty() && !tile.icon.isEmpty());
    }

    void menuTileOpens_data()
    {
        QTest::addColumn<QString>("zoning");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("opened");
        QTest::newRow("brightness") << "on" << "brightnessButton" << TQVZoneMenuView::BRIGHTNESS_VIEW;
        QTest::newRow("zone status") << "on" << "zoneStatusButton" << TQVZoneMenuView::ZONE_STATUS_VIEW;
        QTest::newRow("zone names") << "on" << "zoneButton" << TQVZoneMenuView::ZONE_NAMES_VIEW;
        QTest::newRow("brightness, not zoned") << "off" << "brightnessButton" << TQVZoneMenuView::BRIGHTNESS_VIEW;
        // A tap that must not open anything is expected to leave the menu itself on top, so the
        // menu's own kind is the wanted result here and in the next row.
        QTest::newRow("hidden zone names tile") << "off" << "zoneButton" << "TQVZoneMenuView";
        QTest::newRow("unknown tile") << "on" << "scheduleButton" << "TQVZoneMenuView";
    }

    void menuTileOpens()
    {
        QFETCH(QString, zoning);
        QFETCH(QString, tile);
        QFETCH(QString, opened);
        ViewFixture::load(DATA, { { "system/dealer_config/cfgzoning", zoning } });
        auto *menu = open<TQVZoneMenuView>({ "TQVZoneMenuView" });
        // The tile is looked up by name and tapped by index, so the click handler also has to cope
        // with the index returned for a hidden or an unknown name.
        menu->tileClicked(menu->tiles()->indexOf(tile));
        QCOMPARE(top(), opened);
        QVERIFY(!m_navigator->topData()); // pushed without data
    }

    // --- Zone status ------------------------------------------------------

    void statusRows_data()
    {
        QTest::addColumn<QVariantMap>("fixture");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("lat");
        // The third zone shows the placeholders for missing readings: dashes replace the number
        // while the unit and the "% Open" ending stay.
        QTest::newRow("three zones, F")
                << QVariantMap()
                << QStringList{ "Living Room|71\u00B0F|Closed", "Bedrooms|68\u00B0F|45% Open",
                                "Den \"East\"|--\u00B0F|--% Open" }
                << "Leaving air: 72\u00B0F";
        // 68°F becomes (68 - 32) * 5 / 9 = 20.0. Leaving air is rounded to half degrees, so 72°F,
        // which is 22.2, shows as 22.0; the 21.9 in the first row shows that zone temperatures are
        // not held to that step.
        QTest::newRow("three zones, C")
                << QVariantMap{ { "system/dealer_config/cfgem", "c" } }
                << QStringList{ "Living Room|21.9\u00B0C|Closed", "Bedrooms|20.0\u00B0C|45% Open",
                                "Den \"East\"|--\u00B0C|--% Open" }
                << "Leaving air: 22.0\u00B0C";
        // An empty damper value must not be read as zero, which would look like a closed damper.
        // The bad leaving air text likewise leads to dashes.
        QTest::newRow("empty damper, non-numeric leaving air")
                << QVariantMap{ { "status/zones/zone#2/damper", "" }, { "status/lat", "n/a" },
                                { "system/dealer_config/zonesused", "2" } }
                << QStringList{ "Living Room|71\u00B0F|Closed", "Bedrooms|68\u00B0F|--% Open" }
                << "Leaving air: --\u00B0F";
        // A null QVariant is used here, in contrast to the empty text given for the damper above.
        QTest::newRow("no leaving air") << QVariantMap{ { "status/lat", QVariant() },
                                                        { "system/dealer_config/zonesused", "1" } }
                                        << QStringList{ "Living Room|71\u00B0F|Closed" }
                                        << "Leaving air: --\u00B0F";
        // The count of 12 exceeds the zones available, so the list has to stop after the sixth
        // instead of adding blank rows.
        QTest::newRow("zones in use beyond the document")
                << QVariantMap{ { "system/dealer_config/zonesused", "12" } }
                << QStringList{ "Living Room|71\u00B0F|Closed", "Bedrooms|68\u00B0F|45% Open",
                                "Den \"East\"|--\u00B0F|--% Open", "Attic|66\u00B0F|100% Open",
                                "Basement|64\u00B0F|20% Open", "Garage|60\u00B0F|Closed" }
                << "Leaving air: 72\u00B0F";
        // A count that cannot be parsed gives no rows at all, while the leaving air is still
        // shown.
        QTest::newRow("zones in use not a number") << QVariantMap{ { "system/dealer_config/zonesused", "many" } }
                                                   << QStringList() << "Leaving air: 72\u00B0F";
    }

    void statusRows()
    {
        QFETCH(QVariantMap, fixture);
        QFETCH(QStringList, rows);
        QFETCH(QString, lat);
        ViewFixture::load(DATA, fixture);
        // The status screen is pushed directly and not through its tile, so it can be tested with
        // zone counts for which the menu offers no such tile.
        auto *status = open<TQVZoneStatusView>({ "TQVZoneMenuView", TQVZoneMenuView::ZONE_STATUS_VIEW });
        QVERIFY(status);
        QCOMPARE(rowTexts(status->zoneRows(), { "name", "temperature", "damper" }), rows);
        // Zone numbers start at 1 while rows start at 0, so row 0 must carry zone 1.
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(status->zoneRows()->value(row, "zone").toInt(), row + 1);
        QCOMPARE(status->latText(), lat);
        QCOMPARE(status->titleText(), "Zone System Status");
    }

    void latDisplay_data()
    {
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("shown");
        // In Celsius the result is rounded to the nearest half degree and always has one decimal:
        // (72 - 32) * 5 / 9 = 22.2 gives 22.0.
        QTest::newRow("72 in C") << "72" << "c" << "22.0\u00B0C";
        QTest::newRow("72 in F") << "72" << "f" << "72\u00B0F";
        QTest::newRow("upper-case units") << "72" << "F" << "72\u00B0F";
        // Fahrenheit is not rounded to a step: 72.0 loses its empty fraction, while 72.5 and 58.25
        // keep theirs.
        QTest::newRow("whole with a fraction") << "72.0" << "f" << "72\u00B0F";
        QTest::newRow("half") << "72.5" << "f" << "72.5\u00B0F";
        // The number is taken from the start of the text, after blanks, and what follows it is
        // ignored.
        QTest::newRow("blanks before, text after") << "  58.25 deg" << "f" << "58.25\u00B0F";
        // 75°F is 23.9°C, and the nearest half degree is 24.0.
        QTest::newRow("C on the half degree") << "75" << "c" << "24.0\u00B0C";
        // 31.9°F is about -0.06°C. It rounds to zero, and the text must not keep the minus sign as
        // "-0.0".
        QTest::newRow("just below freezing") << "31.9" << "c" << "0.0\u00B0C";
        QTest::newRow("below zero") << "-40" << "C" << "-40.0\u00B0C";
        QTest::newRow("empty") << "" << "f" << "--\u00B0F";
        QTest::newRow("not a number, C") << "warm" << "c" << "--\u00B0C";
        // The value overflows a double, so it has to be treated like a text without a number and
        // not be printed as infinity.
        QTest::newRow("beyond a double") << "1e999" << "f" << "--\u00B0F";
    }

    void latDisplay()
    {
        QFETCH(QString, lat);
        QFETCH(QString, units);
        QFETCH(QString, shown);
        QCOMPARE(TQVZoneStatusView::getLatDisplay(lat, units), shown);
    }

    // --- Zone names -------------------------------------------------------

    void names_data()
    {
        QTest::addColumn<QString>("zonesUsed");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("three zones") << "3"
                                     << QStringList{ "zone1Label|Living Room", "zone2Label|Bedrooms",
                                                     "zone3Label|Den \"East\"" };
        QTest::newRow("six zones") << "6"
                                   << QStringList{ "zone1Label|Living Room", "zone2Label|Bedrooms",
                                                   "zone3Label|Den \"East\"", "zone4Label|Attic",
                                                   "zone5Label|Basement", "zone6Label|Garage" };
        // Eight in use still gives six labels, the same list as for exactly six.
        QTest::newRow("more than six in use") << "8"
                                              << QStringList{ "zone1Label|Living Room", "zone2Label|Bedrooms",
                                                              "zone3Label|Den \"East\"", "zone4Label|Attic",
                                                              "zone5Label|Basement", "zone6Label|Garage" };
    }

    void names()
    {
        QFETCH(QString, zonesUsed);
        QFETCH(QStringList, labels);
        ViewFixture::load(DATA, { { "system/dealer_config/zonesused", zonesUsed } });
        auto *names = open<TQVZoneNamesView>({ "TQVZoneMenuView", TQVZoneMenuView::ZONE_NAMES_VIEW });
        QVERIFY(names);
        QCOMPARE(rowTexts(names->zoneLabels(), { "name", "label" }), labels);
    }

    void nameTapOpensEditor_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("editing");
        QTest::newRow("zone 2") << 2 << TQVZoneNamesView::ZONE_NAME_EDIT_VIEW << "Bedrooms";
        QTest::newRow("a name with other characters") << 3 << TQVZoneNamesView::ZONE_NAME_EDIT_VIEW
                                                      << "Den \"East\"";
        // Zone 4 has a name in the document, but only three zones are in use, so the tap is
        // ignored. Zone 7 in the next row has no label in any case. Both leave the names screen on
        // top.
        QTest::newRow("zone not in use") << 4 << TQVZoneMenuView::ZONE_NAMES_VIEW << "";
        QTest::newRow("no such label") << 7 << TQVZoneMenuView::ZONE_NAMES_VIEW << "";
    }

    void nameTapOpensEditor()
    {
        QFETCH(int, zone);
        QFETCH(QString, opened);
        QFETCH(QString, editing);
        ViewFixture::load(DATA);
        auto *names = open<TQVZoneNamesView>({ "TQVZoneMenuView", TQVZoneMenuView::ZONE_NAMES_VIEW });
        // Unlike a menu tile, a zone is tapped by its number counted from 1, not by its row.
        names->zoneClicked(zone);
        QCOMPARE(top(), opened);
        // The rows that expect no editor skip this block. A missing editor cannot slip through,
        // because the screen on top has already been compared.
        if (auto *editor = qobject_cast<TQVZoneNameEditView *>(m_navigator->activeView())) {
            QCOMPARE(editor->zoneIndex(), zone);
            QCOMPARE(editor->nameText(), editing);
            QCOMPARE(editor->backButtonLabel(), "CANCEL");
            QCOMPARE(editor->doneButtonLabel(), "DONE");
        }
    }

    // --- Zone name editor -------------------------------------------------

    void filterEdit_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("cursor");
        // The filter compares the old and the new text, keeps what they share at both ends and
        // checks only what lies between. The cursor ends up behind the last character accepted
        // there: "Den" to "Deen" shares "De" and "n", so the new "e" puts it at 3.
        QTest::newRow("a letter") << "Den" << "Dens" << "Dens" << 4;
        QTest::newRow("a letter in the middle") << "Den" << "Deen" << "Deen" << 3;
        QTest::newRow("digits and blank") << "Den" << "Den 12" << "Den 12" << 6;
        QTest::newRow("punctuation, first half") << "" << ",. !@#$%&'()" << ",. !@#$%&'()" << 12;
        QTest::newRow("punctuation, second half") << "" << "-+=;:/?{}" << "-+=;:/?{}" << 9;
        // A refused character leaves both the text and the cursor where they were before the key.
        QTest::newRow("backslash") << "Den" << "Den\\" << "Den" << 3;
        QTest::newRow("double quote") << "Den" << "De\"n" << "Den" << 2;
        // The accented letter replaced the "e", which is gone even though its replacement is
        // refused, leaving "Dn" with the cursor at 1.
        QTest::newRow("accented letter") << "Den" << "D\u00E9n" << "Dn" << 1;
        QTest::newRow("other symbols") << "Den" << "Den<>[]*_~^|`" << "Den" << 3;
        // This character takes two UTF-16 units in a QString, and both have to go.
        QTest::newRow("a character outside the BMP") << "Den" << "Den\U0001F600" << "Den" << 3;
        // The two characters share their first surrogate. A comparison by single units would count
        // it as unchanged and keep half a pair, so the shared part has to end before it, after the
        // "A".
        QTest::newRow("one of two surrogates shared") << "A\U0001F600" << "A\U0001F601" << "A" << 1;
        // "Living " and "Room" are shared. Of the text between them, blank at its end included,
        // the six characters "Kche2 " remain, so the cursor is at 7 + 6 = 13.
        QTest::newRow("paste in the middle") << "Living Room" << "Living K\u00FCche\\2 Room"
                                             << "Living Kche2 Room" << 13;
        QTest::newRow("paste over everything") << "Den" << "\u00DCber B\u00FCro" << "ber Bro" << 7;
        QTest::newRow("deleting") << "Den" << "Dn" << "Dn" << 1;
        QTest::newRow("deleting everything") << "Den" << "" << "" << 0;
        // Quotes already in the stored name survive because only the changed part is filtered;
        // filtering the whole text would strip them at the first key.
        QTest::newRow("a stored name with other characters, extended")
                << "Den \"East\"" << "Den \"East\" 2" << "Den \"East\" 2" << 12;
        QTest::newRow("a stored name with other characters, cut")
                << "Den \"East\"" << "Den \"Eat\"" << "Den \"Eat\"" << 7;
        // The name already has 20 characters, so there is no room for another. In the next row the
        // last one is replaced, which frees one place.
        QTest::newRow("at the limit, typing") << "Upstairs Master Bath" << "Upstairs Master Baths"
                                              << "Upstairs Master Bath" << 20;
        QTest::newRow("at the limit, replacing") << "Upstairs Master Bath" << "Upstairs Master Bat2"
                                                 << "Upstairs Master Bat2" << 20;
        QTest::newRow("paste beyond the limit") << "Den" << "Den and the long hallway" << "Den and the long hal"
                                                << 20;
        // "D" and "en" take 3 of the 20 places, so 17 of the pasted digits fit and the end of the
        // old name is kept. The cursor is at 1 + 17 = 18.
        QTest::newRow("paste beyond the limit, in the middle")
                << "Den" << "D0123456789012345678901en" << "D01234567890123456en" << 18;
        // A stored name of 22 characters is not cut down to the limit: deleting one leaves 21.
        // Adding to it in the next row is refused, as the room left is below zero.
        QTest::newRow("stored beyond the limit, deleting")
                << "The Big Downstairs Den" << "The Big Downstair Den" << "The Big Downstair Den" << 17;
        QTest::newRow("stored beyond the limit, typing")
                << "The Big Downstairs Den" << "The Big Downstairs Den2" << "The Big Downstairs Den" << 22;
    }

    void filterEdit()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, cursor);
        // Starts at a value no row expects, so a cursor that is never written fails the comparison
        // below.
        int at = -1;
        QCOMPARE(TQVZoneNameEditView::filterEdit(before, typed, TQVZoneNameEditView::MAX_NAME_LENGTH, &at), kept);
        QCOMPARE(at, cursor);
    }

    void typingWritesTheLiveRecord()
    {
        // The edits must reach the live record at once, while the restore point keeps the old name
        // for a later cancel.
        ViewFixture::load(DATA);
        auto *editor = open<TQVZoneNameEditView>({ TQVZoneNamesView::ZONE_NAME_EDIT_VIEW },
                                                 ScreenData::create({ { "index", 2 } }));
        // Created after the screen is open, so only signals caused by the edits are counted.
        QSignalSpy shown(editor, &TQVZoneNameEditView::nameTextChanged);
        // The return value is the text that was kept. Here it equals the old name, yet the signal
        // still has to be sent, or the field would go on showing the refused character.
        QCOMPARE(editor->textEdited("Bedrooms\\"), "Bedrooms");
        QCOMPARE(shown.count(), 1); // a field bound to nameText drops the backslash
        QCOMPARE(Model::systemData->getZoneName(2), "Bedrooms");
        QCOMPARE(editor->textEdited("Bedrooms 2"), "Bedrooms 2");
        QCOMPARE(Model::systemData->getZoneName(2), "Bedrooms 2");
        QCOMPARE(editor->textEdited("Bedroom 2"), "Bedroom 2");
        QCOMPARE(Model::systemData->getZoneName(2), "Bedroom 2");
        QCOMPARE(Model::systemDataRestorePoint->getZoneName(2), "Bedrooms");
        QCOMPARE(Model::systemData->getZoneName(1), "Living Room");
        QVERIFY(!Model::systemHasChanges()); // nothing handed on before DONE

        QSignalSpy released(editor, &TQVZoneNameEditView::inputFocusReleased);
        // Enter in the field only gives up the input focus; the editor stays open and does not act
        // as DONE.
        editor->nameInputEntered();
        QCOMPARE(released.count(), 1);
        QCOMPARE(top(), TQVZoneNamesView::ZONE_NAME_EDIT_VIEW);
    }

    void nothingTakenWhileSending()
    {
        ViewFixture::load(DATA);
        auto *editor = open<TQVZoneNameEditView>({ TQVZoneNamesView::ZONE_NAME_EDIT_VIEW },
                                                 ScreenData::create({ { "index", 1 } }));
        // A write under way: the send waits for its outcome.
        Model::demoMode = false;
        Model::isSyncing = true;
        editor->textEdited("Lounge");
        editor->doneClicked();
        QVERIFY(editor->isLoading());
        // While the send is pending, an edit is refused and the name already held is returned, so
        // the name being sent cannot change midway.
        QCOMPARE(editor->textEdited("Lounge 2"), "Lounge");
        QCOMPARE(Model::systemData->getZoneName(1), "Lounge");
        // The edit has been handed on by DONE, so it no longer counts as an open change of this
        // screen.
        QVERIFY(!editor->viewHasChanges());

        // The flag is cleared before the event goes out, so that a listener checking it finds no
        // write under way. The dispatched event stands in for the end of a real write.
        Model::isSyncing = false;
        Model::instance()->dispatchEvent(MySolvaneEvent::COMPLETE);
        QCOMPARE(top(), HOME); // one screen popped: the editor was pushed over home
        Model::demoMode = true;
    }

    // From the zone names: the editor of zone 2, what is typed, how it is
    // left; where the stack ends, what the zone names show, whether a write
    // went out and the name in the live record.
    void leavingTheEditor_data()
    {
        QTest::addColumn<QStringList>("typing");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("top");
        QTest::addColumn<int>("writes");
        QTest::addColumn<QString>("name");
        // DONE with a changed name sends one write and returns to the zone names.
        QTest::newRow("DONE after typing") << QStringList{ "Bedrooms2", "Bedroom2" } << "done"
                                           << TQVZoneMenuView::ZONE_NAMES_VIEW << 1 << "Bedroom2";
        // Without a change DONE sends nothing and leaves for home, past the names and the menu.
        QTest::newRow("DONE untouched") << QStringList() << "done" << HOME << 0 << "Bedrooms";
        // Both texts are filtered back to the stored name, so this has to count as untouched and
        // not as a change.
        QTest::newRow("DONE after only refused characters") << QStringList{ "Bedrooms\\", "\"Bedrooms" } << "done"
                                                            << HOME << 0 << "Bedrooms";
        // The typed name was already in the live record, so leaving this way has to put the old
        // one back. The device's back key below must do the same.
        QTest::newRow("CANCEL after typing") << QStringList{ "Bedroomsx" } << "cancel"
                                             << TQVZoneMenuView::ZONE_NAMES_VIEW << 0 << "Bedrooms";
        QTest::newRow("device back after typing") << QStringList{ "Beds" } << "key"
                                                  << TQVZoneMenuView::ZONE_NAMES_VIEW << 0 << "Bedrooms";
    }

    void leavingTheEditor()
    {
        QFETCH(QStringList, typing);
        QFETCH(QString, action);
        QFETCH(QString, top);
        QFETCH(int, writes);
        QFETCH(QString, name);
        ViewFixture::load(DATA);
        auto *names = open<TQVZoneNamesView>({ "TQVZoneMenuView", TQVZoneMenuView::ZONE_NAMES_VIEW });
        names->zoneClicked(2);
        m_navigator->flush();
        auto *editor = qobject_cast<TQVZoneNameEditView *>(m_navigator->activeView());
        QVERIFY(editor);
        // Each entry is the whole content of the field after an edit, not a single key, and it is
        // compared with the result of the one before.
        for (const QString &text : typing)
            editor->textEdited(text);

        // Writes are counted by the model's completion signal, from here on, so only what leaving
        // the editor causes is included.
        QSignalSpy complete(Model::instance(), &Model::complete);
        if (action == "done")
            editor->doneClicked();
        else if (action == "cancel")
            editor->backClicked();
        else
            QVERIFY(m_navigator->backKey());
        // The fetched column is a local variable that hides the member function of the same name,
        // hence the explicit this.
        QCOMPARE(this->top(), top);
        QCOMPARE(complete.count(), writes);
        QCOMPARE(Model::systemData->getZoneName(2), name);
        // Row 1 is zone 2. The names screen was already open below the editor, so its label must
        // follow the saved or restored name. The check is skipped when the stack ends at home.
        if (auto *shown = qobject_cast<TQVZoneNamesView *>(m_navigator->activeView()))
            QCOMPARE(shown->zoneLabels()->value(1, "label").toString(), name);
    }
};

// The class with Q_OBJECT is defined in this source file, not in a header, so its moc output has
// to be included below it.
QTEST_MAIN(TestZoneViews)
#include "tst_zoneviews.moc"
