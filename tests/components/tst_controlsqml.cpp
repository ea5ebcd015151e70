/*
 * Puts the controls and page templates into a QML window and checks three views of them: what is
 * drawn, what an accessibility client reads, and what taps and actions change. Editors, radio
 * groups and tile models are made in C++ and passed in through load(). A test either acts on an
 * item and reads the model, or changes the model and reads the item. One QmlTestWindow serves all
 * tests and is reset after each; the choice tests also share m_view, while the others that need a
 * view make their own.
 */
#include "components/radiogroup.h"
#include "qmltestwindow.h"
#include "components/tqvsetpointeditor.h"
#include "views/base/tqvview.h"
#include "components/tilemodel.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Without this reference a static build could leave the plugin out, and the scenes would not find
// the module's types.
Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

namespace {

using ScreenTest::centreOf;


// Searches the whole window; the overload below starts at a given item, for parts that are looked
// up inside one control.
QQuickItem *child(QQuickWindow *window, const QString &name)
{
    return ScreenTest::findItem(window, name);
}

QQuickItem *child(QQuickItem *root, const QString &name)
{
    return ScreenTest::findItem(root, name);
}

QAccessibleInterface *accessible(QQuickItem *item)
{
    // Qt keeps the interface and owns it, so callers do not delete it. A null item gives a null
    // result, so a failed lookup can be caught by a check on the interface.
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

// Each choice is a name, a label and a value. Tests find the item by the name and select by the
// value: "heatButton" is the item for "heat".
QList<RadioGroup::Choice> modeChoices()
{
    RadioGroup::Choice off{ QStringLiteral("offButton"), QStringLiteral("OFF"), QStringLiteral("off") };
    RadioGroup::Choice heat{ QStringLiteral("heatButton"), QStringLiteral("HEAT"), QStringLiteral("heat") };
    RadioGroup::Choice cool{ QStringLiteral("coolButton"), QStringLiteral("COOL"), QStringLiteral("cool") };
    RadioGroup::Choice eheat{ QStringLiteral("eheatButton"), QStringLiteral("EM. HEAT"), QStringLiteral("eheat") };
    // One hidden and one disabled choice, so each column loaded from this list covers both states.
    eheat.shown = false;
    RadioGroup::Choice locked{ QStringLiteral("autoButton"), QStringLiteral("AUTO"), QStringLiteral("auto") };
    locked.enabled = false;
    return { off, heat, cool, eheat, locked };
}

} // namespace

// The controls and screen templates of src/components: what a user and
// assistive technology meet, with the values living in C++.
class TestControlsQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void stepperPanelIsOneValueControl();
    void radioChoiceRoleAndState();
    void choiceSelection_data();
    void choiceSelection();
    void menuTilesCloseUpAndReportTheirRow();
    void tilesWearTheSkinGiven();
    void templatesTakeTheScreensItems();

private:
    QQuickWindow *load(const QByteArray &body, const QVariantMap &properties = {})
    {
        return m_qml->load(body, properties);
    }
    // A choice template over group, given the mode choices with heat selected.
    QQuickWindow *loadModeChoices(RadioGroup *group);

    std::unique_ptr<QmlTestWindow> m_qml;
    // A member, because the scene built by loadModeChoices() goes on using it after that function
    // has returned.
    views::TQVView m_view;
};

void TestControlsQml::initTestCase()
{
    m_qml = std::make_unique<QmlTestWindow>();
}

void TestControlsQml::cleanup()
{
    m_qml->reset();
}

QQuickWindow *TestControlsQml::loadModeChoices(RadioGroup *group)
{
    // The choices go in first, as the selection has to find "heat" among them. Both steps come
    // before a test attaches its change spy, so they are not counted.
    group->setChoices(modeChoices());
    group->selectValue(QStringLiteral("heat"));
    return load(R"(
        property RadioGroup group
        property TQVView view
        TQVChoiceTemplate {
            anchors.fill: parent
            screen: win.view
            group: win.group
        })", { { "group", QVariant::fromValue<QObject *>(group) }, { "view", QVariant::fromValue<QObject *>(&m_view) } });
}

void TestControlsQml::stepperPanelIsOneValueControl()
{
    TQVSetPointEditor editor;
    // Makes the top of the list a hard stop, which the third increase below runs into.
    editor.setWrapValues(false);
    editor.setDataProvider({ { QStringLiteral("70°"), 70 }, { QStringLiteral("71°"), 71 },
                             { QStringLiteral("72°"), 72 } });
    // The editor is a local and is gone before cleanup() resets the window. A QML property turns
    // null when its object is destroyed, so valueText tests win.editor before it reads from it.
    QQuickWindow *window = load(R"(
        property TQVSetPointEditor editor
        StepperPanel {
            objectName: "panel"
            width: 300
            editor: win.editor
            caption: "Heat to: "
            valueText: win.editor && win.editor.selectedItem ? win.editor.selectedItem.label : ""
        })", { { "editor", QVariant::fromValue<QObject *>(&editor) } });
    QVERIFY(window);
    QQuickItem *panel = child(window, QStringLiteral("panel"));
    QAccessibleInterface *iface = accessible(panel);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::SpinBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Heat to: "));
    QVERIFY(iface->valueInterface());
    // The value given to assistive technology is the label with its degree sign, not the number 70
    // or the index.
    QCOMPARE(iface->valueInterface()->currentValue().toString(), QStringLiteral("70°"));

    // The buttons are the panel's actions, not controls of their own.
    for (int i = 0; i < iface->childCount(); ++i)
        QVERIFY2(iface->child(i)->role() != QAccessible::Button, qPrintable(iface->child(i)->text(QAccessible::Name)));

    QSignalSpy change(&editor, &TQVSetPointEditor::change);
    QVERIFY(ScreenTest::press(panel, QAccessibleActionInterface::increaseAction()));
    QVERIFY(ScreenTest::press(panel, QAccessibleActionInterface::increaseAction()));
    QCOMPARE(iface->valueInterface()->currentValue().toString(), QStringLiteral("72°"));
    // At the top of a list that does not wrap, a step changes nothing.
    QVERIFY(ScreenTest::press(panel, QAccessibleActionInterface::increaseAction()));
    QCOMPARE(editor.selectedIndex(), 2);
    QVERIFY(ScreenTest::press(panel, QAccessibleActionInterface::decreaseAction()));
    QCOMPARE(iface->valueInterface()->currentValue().toString(), QStringLiteral("71°"));
    // Three increases and one decrease give four signals: the values run 70, 71, 72, 72, 71. The
    // step that met the top is counted although the index stayed at 2.
    QCOMPARE(change.count(), 4);
    QVERIFY(!editor.isRepeating());

    // The same as a tap on the up button.
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(child(panel, QStringLiteral("upButton"))));
    QCOMPARE(iface->valueInterface()->currentValue().toString(), QStringLiteral("72°"));
    // The drawn text and the accessible value must agree after a tap.
    QCOMPARE(child(panel, QStringLiteral("valueDisplay"))->property("text").toString(), QStringLiteral("72°"));

    // A disabled panel takes no action.
    panel->setEnabled(false);
    // The call still reports success on a disabled panel; only the unchanged index shows that the
    // action was ignored.
    QVERIFY(ScreenTest::press(panel, QAccessibleActionInterface::decreaseAction()));
    QCOMPARE(editor.selectedIndex(), 2);
}

void TestControlsQml::radioChoiceRoleAndState()
{
    RadioGroup group;
    QQuickWindow *window = loadModeChoices(&group);
    QVERIFY(window);

    QAccessibleInterface *heat = accessible(child(window, QStringLiteral("heatButton")));
    QAccessibleInterface *off = accessible(child(window, QStringLiteral("offButton")));
    QVERIFY(heat && off);
    QCOMPARE(heat->role(), QAccessible::RadioButton);
    QCOMPARE(heat->text(QAccessible::Name), QStringLiteral("HEAT"));
    // A choice must say that it can be checked, or a client could not tell an unselected choice
    // from an item without such a state.
    QVERIFY(heat->state().checkable);
    QVERIFY(heat->state().checked);
    QVERIFY(off->state().checkable);
    QVERIFY(!off->state().checked);

    // A hidden choice leaves the column; the ones below it close up.
    QQuickItem *eheat = child(window, QStringLiteral("eheatButton"));
    QVERIFY(!eheat->isVisible());
    QQuickItem *cool = child(window, QStringLiteral("coolButton"));
    QQuickItem *autoChoice = child(window, QStringLiteral("autoButton"));
    // Heat to cool and cool to auto are the same distance, one row, so the hidden choice between
    // cool and auto takes up no space.
    QCOMPARE(autoChoice->y() - cool->y(), cool->y() - child(window, QStringLiteral("heatButton"))->y());
    group.setShown(QStringLiteral("eheatButton"), true);
    QTRY_VERIFY(eheat->isVisible());
    // The choice comes back at its own place in the list, and auto moves down to make room, where
    // it would otherwise stay under cool.
    QVERIFY(autoChoice->y() > eheat->y());

    // A disabled choice takes no tap and no press.
    QSignalSpy change(&group, &RadioGroup::change);
    // Both ways in are tried, the accessibility action and the mouse. The action call reports
    // success here too, so the signal count and the selection decide.
    QVERIFY(ScreenTest::press(autoChoice, QAccessibleActionInterface::pressAction()));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(autoChoice));
    QCOMPARE(change.count(), 0);
    QCOMPARE(group.selectedName(), QStringLiteral("heatButton"));
}

void TestControlsQml::choiceSelection_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("changes");
    // The last column is the number of change signals: one when the user moves to another choice,
    // none when the selected one is chosen again.
    QTest::newRow("tap on another") << "tap" << "coolButton" << 1;
    QTest::newRow("press action on another") << "press" << "coolButton" << 1;
    QTest::newRow("toggle action on another") << "toggle" << "offButton" << 1;
    QTest::newRow("tap on the selected") << "tap" << "heatButton" << 0;
    QTest::newRow("press action on the selected") << "press" << "heatButton" << 0;
    // A selection made from code moves the mark but sends no change signal, so whoever listens to
    // it hears only of the user's choices.
    QTest::newRow("selected by the screen") << "program" << "coolButton" << 0;
}

void TestControlsQml::choiceSelection()
{
    QFETCH(QString, how);
    QFETCH(QString, target);
    QFETCH(int, changes);

    RadioGroup group;
    QQuickWindow *window = loadModeChoices(&group);
    QVERIFY(window);
    QSignalSpy change(&group, &RadioGroup::change);
    QQuickItem *item = child(window, target);
    QVERIFY(item);

    // Only the way in differs between the data rows; the checks that follow are the same. The last
    // branch stands for "program": target is a name, so its value is looked up before
    // selectValue() is called.
    if (how == QLatin1String("tap"))
        QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(item));
    else if (how == QLatin1String("press"))
        QVERIFY(ScreenTest::press(item, QAccessibleActionInterface::pressAction()));
    else if (how == QLatin1String("toggle"))
        QVERIFY(ScreenTest::press(item, QAccessibleActionInterface::toggleAction()));
    else
        group.selectValue(group.choice(target)->value);

    QCOMPARE(change.count(), changes);
    QCOMPARE(group.selectedName(), target);
    // All five choices are checked, the hidden and the disabled one included, so exactly one mark
    // may remain, and the item and its accessible state must agree on it.
    for (const RadioGroup::Choice &choice : group.choices()) {
        QQuickItem *row = child(window, choice.name);
        QCOMPARE(row->property("checked").toBool(), choice.name == target);
        QCOMPARE(accessible(row)->state().checked, choice.name == target);
    }

    // The choices stay bound to the group: a later selection by the screen
    // moves the mark away from the tapped one.
    group.selectValue(QStringLiteral("off"));
    QVERIFY(child(window, QStringLiteral("offButton"))->property("checked").toBool());
    // In the toggle row the target is the off button itself and keeps its mark; in the other rows
    // the target must have lost it.
    QCOMPARE(child(window, target)->property("checked").toBool(), target == QLatin1String("offButton"));
}

void TestControlsQml::menuTilesCloseUpAndReportTheirRow()
{
    QList<TileModel::Tile> tiles;
    // Labels are made from the names: "humidityButton" loses "Button" and becomes "HUMIDITY".
    for (const char *name : { "zoneButton", "wifiButton", "schedulesButton", "humidityButton", "aboutButton" })
        tiles.append({ QString::fromLatin1(name), QString::fromLatin1(name).remove(QStringLiteral("Button")).toUpper(),
                       QStringLiteral("TQVAboutView"), QStringLiteral("aboutIcon1") });
    TileModel model(tiles);
    views::TQVView view;
    // Hidden before the scene is loaded, so the first layout already has a gap to close.
    model.setShown(QStringLiteral("wifiButton"), false);
    QQuickWindow *window = load(R"(
        property var tiles
        property TQVView view
        property var clicks: []
        TQVMenuTemplate {
            objectName: "menu"
            width: 320; height: 320
            screen: win.view
            tiles: win.tiles
            onTileClicked: (index) => win.clicks = win.clicks.concat([index])
        })", { { "tiles", QVariant::fromValue<QObject *>(&model) }, { "view", QVariant::fromValue<QObject *>(&view) } });
    QVERIFY(window);

    QQuickItem *zone = child(window, QStringLiteral("zoneButton"));
    QQuickItem *schedules = child(window, QStringLiteral("schedulesButton"));
    QQuickItem *humidity = child(window, QStringLiteral("humidityButton"));
    QVERIFY(zone && schedules && humidity);
    QVERIFY(!child(window, QStringLiteral("wifiButton"))->isVisible());
    // The hidden tile's place goes to the next one.
    QCOMPARE(schedules->y(), zone->y());
    // Same height and further right, so schedules stands in the first row beside zone.
    QVERIFY(schedules->x() > zone->x());
    QVERIFY(zone->width() >= 48 && zone->height() >= 48);

    QAccessibleInterface *iface = accessible(humidity);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("HUMIDITY"));
    // The rows are zone 0, wifi 1 (hidden), schedules 2 and humidity 3. Humidity is pressed first
    // and schedules tapped second, which gives 3, 2.
    QVERIFY(ScreenTest::press(humidity, QAccessibleActionInterface::pressAction()));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(schedules));
    // Rows by their number in the model, hidden rows counted.
    QCOMPARE(window->property("clicks").toList(), (QVariantList{ 3, 2 }));

    // The grid scrolls when it is taller than the frame.
    QQuickItem *menu = child(window, QStringLiteral("menu"));
    // The menu goes from 320 to 150 high, so the tiles no longer fit. The comparison is repeated
    // until the layout has caught up.
    menu->setHeight(150);
    QQuickItem *scroller = child(window, QStringLiteral("tileScroller"));
    QTRY_VERIFY(scroller->property("contentHeight").toReal() > scroller->height());
}

void TestControlsQml::tilesWearTheSkinGiven()
{
    TileModel model({ { QStringLiteral("soundButton"), QStringLiteral("SOUNDS"), QString(),
                                   QStringLiteral("soundsIcon1") } });
    views::TQVView view;
    // The skin has just what the tile fills in: a host, and a myIconDisplay with a picture. The
    // icon part is a bare object that draws nothing, so the picture can be read back as a plain
    // string.
    QQuickWindow *window = load(R"(
        property var tiles
        property TQVView view
        TQVMenuTemplate {
            anchors.fill: parent
            screen: win.view
            tiles: win.tiles
            tileSkin: Component {
                Item {
                    objectName: "skin"
                    property Item host
                    readonly property QtObject myIconDisplay: QtObject {
                        objectName: "iconPart"
                        property string picture
                    }
                }
            }
        })", { { "tiles", QVariant::fromValue<QObject *>(&model) }, { "view", QVariant::fromValue<QObject *>(&view) } });
    QVERIFY(window);
    QQuickItem *tile = child(window, QStringLiteral("soundButton"));
    QQuickItem *skin = child(tile, QStringLiteral("skin"));
    QVERIFY(skin);
    // The host is the button inside the tile, not the tile itself.
    QCOMPARE(skin->property("host").value<QQuickItem *>(), child(tile, QStringLiteral("tileButton")));
    // The skin has no binding for its picture, so the tile must have handed over the one from the
    // model.
    QCOMPARE(skin->property("myIconDisplay").value<QObject *>()->property("picture").toString(),
             QStringLiteral("soundsIcon1"));
    // The plain look is not drawn under a skin.
    QVERIFY(!child(tile, QStringLiteral("iconDisplay"))->isVisible());
}

void TestControlsQml::templatesTakeTheScreensItems()
{
    // Both editors stay without options. Only the placement of the panels matters here, so their
    // captions and values are fixed texts in the scene.
    TQVSetPointEditor first;
    TQVSetPointEditor second;
    views::TQVView view;
    QQuickWindow *window = load(R"(
        property TQVView view
        property TQVSetPointEditor first
        property TQVSetPointEditor second
        TQVStepperTemplate {
            objectName: "frame"
            anchors.fill: parent
            screen: win.view
            StepperPanel { objectName: "firstPanel"; width: parent.width
                           editor: win.first; caption: "A"; valueText: "1" }
            StepperPanel { objectName: "secondPanel"; width: parent.width
                           editor: win.second; caption: "B"; valueText: "2" }
        })", { { "view", QVariant::fromValue<QObject *>(&view) },
               { "first", QVariant::fromValue<QObject *>(&first) },
               { "second", QVariant::fromValue<QObject *>(&second) } });
    QVERIFY(window);
    QQuickItem *firstPanel = child(window, QStringLiteral("firstPanel"));
    QQuickItem *secondPanel = child(window, QStringLiteral("secondPanel"));
    QVERIFY(firstPanel && secondPanel);
    // One below the other, under the title bar, in the scrolling column.
    QVERIFY(firstPanel->mapToScene(QPointF()).y() >= 56);
    QVERIFY(secondPanel->y() >= firstPanel->y() + firstPanel->height());
    QCOMPARE(firstPanel->width(), secondPanel->width());
    // The panels take the width of the parent that the template gives them, so this also shows
    // that the column has a real width and not 0.
    QVERIFY(firstPanel->width() > 200);
    // The panel sits exactly three levels below the scroller, so wrapping the column in one more
    // item would break this check.
    QCOMPARE(firstPanel->parentItem()->parentItem()->parentItem(), child(window, QStringLiteral("stepperScroller")));

    // A plain list: a row per model row, read through the delegate's
    // required properties, below the title bar.
    TileModel rows({ { QStringLiteral("first"), QStringLiteral("First") },
                                { QStringLiteral("second"), QStringLiteral("Second") } });
    // The delegate's required properties must be matched by model roles called name and label;
    // without them the rows could not be created. The panel pointers above belong to the earlier
    // scene and are not used from here on.
    window = load(R"(
        property TQVView view
        property var rows
        TQVListTemplate {
            anchors.fill: parent
            screen: win.view
            rows: win.rows
            rowDelegate: Text {
                required property string name
                required property string label
                objectName: name
                text: label
            }
        })", { { "view", QVariant::fromValue<QObject *>(&view) }, { "rows", QVariant::fromValue<QObject *>(&rows) } });
    QVERIFY(window);
    // Each row takes its object name from the model, so finding both names shows that the delegate
    // was built for both rows.
    QQuickItem *firstRow = child(window, QStringLiteral("first"));
    QQuickItem *secondRow = child(window, QStringLiteral("second"));
    QVERIFY(firstRow && secondRow);
    QCOMPARE(secondRow->property("text").toString(), QStringLiteral("Second"));
    QVERIFY(firstRow->mapToScene(QPointF()).y() >= 56);
    QVERIFY(secondRow->y() > firstRow->y());
}

// Windows and accessibility interfaces need a GUI application, which this macro creates before the
// tests run.
QTEST_MAIN(TestControlsQml)
#include "tst_controlsqml.moc"
