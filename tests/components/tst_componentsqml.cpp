/*
 * Loads small QML scenes into a window, sends them mouse, key and accessibility input, and checks
 * both the C++ objects behind the controls and the items on screen. A test hands its editor or
 * chooser to load() as a window property, the scene binds to it through win, and the test then
 * finds items by object name. One QmlTestWindow is made before the first test, serves them all and
 * is reset after each. The message tests open an AlertPopupContainer through MySolvanePopupManager
 * over an item of the scene, and the scene's PopupLayer shows it.
 */
#include "components/alertpopupcontainer.h"
#include "components/choosermodel.h"
#include "components/tqvsetpointeditor.h"
#include "components/tqvtempsetpointeditor.h"
#include "managers/mysolvanepopupmanager.h"
#include "qmltestwindow.h"
#include "screenlayout.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Refers to the statically linked plugin of the QML module, so that the linker keeps it and the
// scenes can find the module's types.
Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

using ScreenTest::centreOf;
using ScreenTest::findItem;
using ScreenTest::press;
using ScreenTest::tap;

// The controls' looks, driven on the offscreen platform as a user would.
class TestComponentsQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void temperatureStepperWearsRedAndBlue_data();
    void temperatureStepperWearsRedAndBlue();
    void holdingAButtonRepeatsUntilAReleaseAnywhere();
    void arrowSkinStates();
    void modalMessageBlocksTheWindowUntilClosed();
    void keysReachOnlyTheModalMessage();
    void chooserGridPicksRealCellsOnly();
    void splitLabelsShareOneBaseline();
    void accessibilityPressDoesWhatATapDoes();

private:
    // Each key in properties matches a property declared at the top of body. Callers check the
    // returned window before they look anything up in it.
    QQuickWindow *load(const QByteArray &body, const QVariantMap &properties = {})
    {
        return m_qml->load(body, properties);
    }

    std::unique_ptr<QmlTestWindow> m_qml;
};

void TestComponentsQml::initTestCase()
{
    m_qml = std::make_unique<QmlTestWindow>();
}

void TestComponentsQml::cleanup()
{
    // Qt Test calls this after every test and every data row, failed ones included, so a failure
    // leaves no scene behind for the next.
    m_qml->reset();
}

void TestComponentsQml::temperatureStepperWearsRedAndBlue_data()
{
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<QString>("upBackground");
    QTest::addColumn<QString>("downBackground");
    // The layout gives the plain arrow skins; the temperature stepper overrides them.
    QTest::newRow("temperature") << true << "tqvButton6" << "tqvButton7";
    QTest::newRow("plain") << false << "tqvButton5" << "tqvButton5";
}

void TestComponentsQml::temperatureStepperWearsRedAndBlue()
{
    QFETCH(bool, temperature);
    QFETCH(QString, upBackground);
    QFETCH(QString, downBackground);

    // The scene's property has the base type, so it takes either editor. The scene is the same for
    // both data rows, and only the editor's class can make the colours differ.
    std::unique_ptr<TQVSetPointEditor> editor(temperature ? new TQVTempSetPointEditor : new TQVSetPointEditor);
    QQuickWindow *window = load(R"(
        property TQVSetPointEditor editor
        ValueStepper {
            editor: win.editor
            upSkin: Component { TQVSetpointUpButtonSkin {} }
            downSkin: Component { TQVSetpointDownButtonSkin {} }
        })", { { "editor", QVariant::fromValue<QObject *>(editor.get()) } });
    QVERIFY(window);

    QQuickItem *up = findItem(window, "upButton");
    QQuickItem *down = findItem(window, "downButton");
    QVERIFY(up && down);
    // The search starts at each button, because the parts of both skins carry the same object
    // names.
    QCOMPARE(findItem(up, "backgroundImage")->property("picture").toString(), upBackground);
    QCOMPARE(findItem(down, "backgroundImage")->property("picture").toString(), downBackground);
    QCOMPARE(findItem(up, "arrowImage")->property("picture").toString(), QStringLiteral("upArrow1"));
    QCOMPARE(findItem(down, "arrowImage")->property("picture").toString(), QStringLiteral("downArrow1"));
    QVERIFY(findItem(up, "backgroundImage")->width() >= 21);
}

void TestComponentsQml::holdingAButtonRepeatsUntilAReleaseAnywhere()
{
    TQVSetPointEditor editor;
    TQVSetPointEditor::Options options;
    // Fifty options with number 10 selected leave room on both sides, so neither an end of the
    // list nor wrapping can disturb the step counts.
    for (int i = 0; i < 50; ++i)
        options.append({ QString::number(i), i });
    editor.setDataProvider(options);
    editor.setSelectedIndex(10);

    QQuickWindow *window = load(R"(
        property TQVSetPointEditor editor
        ValueStepper { x: 20; y: 20; editor: win.editor })",
                                { { "editor", QVariant::fromValue<QObject *>(&editor) } });
    QVERIFY(window);
    QQuickItem *up = findItem(window, "upButton");
    QQuickItem *down = findItem(window, "downButton");

    QSignalSpy change(&editor, &TQVSetPointEditor::change);
    // The press makes the first step at once, from 10 to 11, and starts the repeat.
    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(up));
    QCOMPARE(editor.selectedIndex(), 11);
    QVERIFY(editor.isRepeating());
    // No further input is sent, so a second step can only come from the repeat.
    QTRY_VERIFY_WITH_TIMEOUT(editor.selectedIndex() >= 12, 2000);
    // Released far from the button.
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(300, 600));
    QVERIFY(!editor.isRepeating());
    // The count is taken after the release. A repeat still running would add steps during the wait
    // that follows.
    const int steps = change.count();
    QTest::qWait(600);
    QCOMPARE(change.count(), steps);

    // A tap on the down button is one step down.
    const int before = editor.selectedIndex();
    QVERIFY(tap(down));
    QCOMPARE(editor.selectedIndex(), before - 1);
    // The tap includes its release, so it must not leave a repeat running.
    QVERIFY(!editor.isRepeating());
}

void TestComponentsQml::arrowSkinStates()
{
    QQuickWindow *window = load(R"(
        Button {
            id: host
            objectName: "host"
            width: 80; height: 60
            background: TQVSetpointUpRedButtonSkin { host: host }
        })");
    QVERIFY(window);
    auto *host = findItem(window, "host");
    // The skin is the button's background, so it is reached through that property and its parts
    // are searched inside it.
    QQuickItem *skin = host->property("background").value<QQuickItem *>();
    QQuickItem *background = findItem(skin, "backgroundImage");
    QQuickItem *arrow = findItem(skin, "arrowImage");
    // Read before the press, because the pressed state moves the arrow one pixel down and the
    // release must bring it back to this place.
    const qreal restingArrowY = arrow->y();

    QTest::mousePress(window, Qt::LeftButton, {}, centreOf(host));
    QCOMPARE(skin->state(), QStringLiteral("down"));
    QCOMPARE(background->property("picture").toString(), QStringLiteral("tqvButtonDown6"));
    QCOMPARE(arrow->y(), restingArrowY + 1);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centreOf(host));
    QCOMPARE(background->property("picture").toString(), QStringLiteral("tqvButton6"));
    QCOMPARE(arrow->y(), restingArrowY);

    // Disabled: background and arrow at 0.45 of full opacity, the label at 0.5.
    host->setEnabled(false);
    QCOMPARE(skin->state(), QStringLiteral("disabled"));
    // Opacity multiplies down the item tree, so what the eye sees is the skin's value times the
    // part's. With a skin at 0.5, for example, a part at 0.9 shows at 0.45 and a part at 1 shows
    // at 0.5. QCOMPARE allows for rounding in such products.
    QCOMPARE(skin->opacity() * background->opacity(), 0.45);
    QCOMPARE(skin->opacity() * arrow->opacity(), 0.45);
    QCOMPARE(skin->opacity() * findItem(skin, "labelDisplay")->opacity(), 0.5);
}

void TestComponentsQml::modalMessageBlocksTheWindowUntilClosed()
{
    // PopupLayer is declared after the stack, so it is drawn above it and gets the mouse first.
    // The button is centred, under the place where the message appears.
    QQuickWindow *window = load(R"(
        property int taps: 0
        Item {
            id: stack
            objectName: "stack"
            anchors.fill: parent
            Button { objectName: "behind"; anchors.centerIn: parent; width: 200; height: 200
                     onClicked: win.taps++ }
        }
        PopupLayer {})");
    QVERIFY(window);
    QQuickItem *stack = findItem(window, "stack");
    QQuickItem *behind = findItem(window, "behind");

    auto *popup = new AlertPopupContainer;
    MySolvanePopupManager::openPopup(popup, stack, true);
    // Both texts are set after the message was opened and still have to reach it. The tags in the
    // title must show as typed.
    popup->setTitleLabelText(QStringLiteral("<b>Not</b> rich text"));
    popup->setCloseButtonLabel(QStringLiteral("OK"));

    QQuickItem *shown = nullptr;
    // The item may appear only after the event loop has run, so the lookup is repeated until it
    // succeeds. The assignment keeps the result for the lines below, and the extra parentheses
    // mark it as intended.
    QTRY_VERIFY((shown = findItem(window, "alertPopup")));
    QQuickItem *title = findItem(shown, "titleLabel");
    QCOMPARE(title->property("text").toString(), QStringLiteral("<b>Not</b> rich text"));
    QCOMPARE(title->property("textFormat").toInt(), int(Qt::PlainText));
    // Centred over the owner, by the height of its content.
    QTRY_COMPARE(popup->height(), shown->height());
    // The owner's centre is at 180, 320, the middle of an area of 360 x 640.
    QCOMPARE(shown->x() + shown->width() / 2, 180.0);
    QCOMPARE(shown->y() + shown->height() / 2, 320.0);

    // A tap beside the message reaches nothing behind it.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(180, 320 + shown->height() / 2 + 30));
    // The click lay 30 pixels below the message's lower edge. For a message 100 high that is y =
    // 320 + 50 + 30 = 400, still on the button, which reaches from 220 to 420.
    QCOMPARE(window->property("taps").toInt(), 0);

    QSignalSpy closed(popup, &AlertPopupContainer::closed);
    QVERIFY(tap(findItem(shown, "closeButton")));
    // Read without waiting, so the signal has to come during the tap itself; the item may go a
    // little later.
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(!findItem(window, "alertPopup"));
    // The button counts a tap again, which shows that the zero above was due to the message and
    // not to a button that cannot be hit.
    QVERIFY(tap(behind));
    QCOMPARE(window->property("taps").toInt(), 1);
}

void TestComponentsQml::keysReachOnlyTheModalMessage()
{
    QQuickWindow *window = load(R"(
        Item {
            id: stack
            objectName: "stack"
            anchors.fill: parent
            TextField { objectName: "field"; focus: true; width: 200 }
        }
        PopupLayer {})");
    QVERIFY(window);
    QQuickItem *field = findItem(window, "field");
    // Without this wait the empty text checked below could just mean that the field never had the
    // keyboard.
    QTRY_VERIFY(field->hasActiveFocus());

    auto *popup = new AlertPopupContainer;
    MySolvanePopupManager::openPopup(popup, findItem(window, "stack"), true);
    QSignalSpy closed(popup, &AlertPopupContainer::closed);
    QTest::keyClick(window, Qt::Key_A);
    QCOMPARE(field->property("text").toString(), QString());

    // Enter closes the message, and the keyboard goes back where it was.
    QTest::keyClick(window, Qt::Key_Return);
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(field->hasActiveFocus());
    QTest::keyClick(window, Qt::Key_B);
    // Just "b": the A typed while the message was open was dropped, not held back and delivered
    // later.
    QCOMPARE(field->property("text").toString(), QStringLiteral("b"));
}

void TestComponentsQml::chooserGridPicksRealCellsOnly()
{
    ChooserModel model;
    model.setItems({ { "Home", 0 }, { "Cabin", 1 }, { "Office", 2 }, { "Lake", 3 } });
    QQuickWindow *window = load(R"(
        property ChooserModel chooser
        property var picks: []
        ChooserGrid {
            objectName: "grid"
            width: 300
            columnCount: 3
            rowCount: 2
            cells: win.chooser
            onPicked: (row) => win.picks = win.picks.concat([row])
        })", { { "chooser", QVariant::fromValue<QObject *>(&model) } });
    QVERIFY(window);
    QQuickItem *grid = findItem(window, "grid");
    // The grid gives the model its shape.
    QCOMPARE(model.columnCount(), 3);
    // Four items on a page of 3 x 2 give six cells, of which 4 and 5 are blank.
    QCOMPARE(model.rowCount(), 6);

    QList<QQuickItem *> cells;
    // The group can have child items that are not cells, such as a Repeater, so only those with a
    // rightLineVisible property are taken.
    for (QQuickItem *item : findItem(grid, "dataGroup")->childItems()) {
        if (item->property("rightLineVisible").isValid())
            cells.append(item);
    }
    QCOMPARE(cells.size(), 6);
    QCOMPARE(findItem(cells.at(3), "labelDisplay")->property("text").toString(), QStringLiteral("Lake"));
    // Blank cells are disabled but not faded.
    QVERIFY(!cells.at(5)->isEnabled());
    QCOMPARE(cells.at(5)->opacity(), 1.0);
    // Lines only between cells.
    QVERIFY(findItem(cells.at(0), "rightLine")->isVisible());
    // Cell 2 ends its row and cell 4 lies in the last row, so a line there would run along the
    // outer edge of the grid.
    QVERIFY(!findItem(cells.at(2), "rightLine")->isVisible());
    QVERIFY(!findItem(cells.at(4), "bottomLine")->isVisible());

    // The tap on a blank cell counts as delivered, so its result says nothing about a pick. The
    // list of picks does: it must hold 3 alone.
    QVERIFY(tap(cells.at(5)));
    QVERIFY(tap(cells.at(3)));
    QCOMPARE(window->property("picks").toList(), QVariantList{ 3 });
    // The grid reports a row, and the value is looked up in the model afterwards; in this list the
    // two are equal.
    QCOMPARE(model.valueAt(3), 3);
}

void TestComponentsQml::splitLabelsShareOneBaseline()
{
    QQuickWindow *window = load(R"(
        SplitDecimalLabel {
            objectName: "split"
            text: "21.5"
            gap: -12
            label1Font.pixelSize: 110
            label2Font.pixelSize: 40
        })");
    QVERIFY(window);
    QQuickItem *split = findItem(window, "split");
    QQuickItem *label1 = findItem(split, "label1");
    QQuickItem *label2 = findItem(split, "label2");
    QCOMPARE(label1->property("text").toString(), QStringLiteral("21"));
    QCOMPARE(label2->property("text").toString(), QStringLiteral(".5"));
    // Fonts of 110 and 40 pixels have different baseline offsets, so the labels differ in y and
    // only the sums must agree.
    QCOMPARE(label1->y() + label1->baselineOffset(), label2->y() + label2->baselineOffset());
    // Measured from the label, so the expected x holds for whatever font the platform supplies.
    QCOMPARE(label2->x(), label1->implicitWidth() - 12);

    // A later change of text style keeps the baselines on one line.
    split->setProperty("label2Font", QFont(QString(), 60));
    QTRY_COMPARE(label1->y() + label1->baselineOffset(), label2->y() + label2->baselineOffset());

    // A reading that goes away: the whole part's new width moves the second
    // label without re-evaluating the texts (no binding loop).
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Binding loop")));
    // The check for warnings set above stays active to the end of this test, so it covers both
    // changes of text.
    split->setProperty("text", QStringLiteral("--"));
    QCOMPARE(label1->property("text").toString(), QStringLiteral("--"));
    QCOMPARE(label2->property("text").toString(), QString());
    split->setProperty("text", QStringLiteral("68.5"));
    // The second label comes back, and its x must follow the width of "68", no longer that of
    // "--".
    QTRY_COMPARE(label2->x(), label1->implicitWidth() - 12);
}

void TestComponentsQml::accessibilityPressDoesWhatATapDoes()
{
    TQVSetPointEditor editor;
    ChooserModel chooser;
    chooser.setItems({ { "Home", 7 } });
    QQuickWindow *window = load(R"(
        property TQVSetPointEditor editor
        property ChooserModel chooser
        property var picks: []
        // A screen's own list, given from its layout.
        Component.onCompleted: editor.dataProvider = [{label: "1", value: 1}, {label: "2", value: 2},
                                                      {label: "3", value: 3}]
        ValueStepper { editor: win.editor }
        ChooserGrid {
            objectName: "grid"
            y: 150; width: 300; columnCount: 2; rowCount: 1
            cells: win.chooser
            onPicked: (row) => win.picks = win.picks.concat([row])
        }
        Item { objectName: "stack"; anchors.fill: parent }
        PopupLayer {})",
                                { { "editor", QVariant::fromValue<QObject *>(&editor) },
                                  { "chooser", QVariant::fromValue<QObject *>(&chooser) } });
    QVERIFY(window);

    // The list assigned in the scene has selected its first entry by itself; the test made no
    // selection.
    QCOMPARE(editor.selectedValue(), QVariant(1));
    QSignalSpy change(&editor, &TQVSetPointEditor::change);
    QVERIFY(press(findItem(window, "upButton")));
    QCOMPARE(editor.selectedIndex(), 1);
    // From index 1 the two presses go to 0 and then past the start to 2, the last of three. With
    // the press on the up button that makes three change signals.
    QVERIFY(press(findItem(window, "downButton")));
    QVERIFY(press(findItem(window, "downButton")));
    QCOMPARE(editor.selectedIndex(), 2); // wrapped
    QCOMPARE(change.count(), 3);
    // An accessibility action has no release of its own, so a repeat started by it would have
    // nothing to end it.
    QVERIFY(!editor.isRepeating());

    QList<QQuickItem *> cells;
    for (QQuickItem *item : findItem(window, "dataGroup")->childItems()) {
        if (item->property("rightLineVisible").isValid())
            cells.append(item);
    }
    QCOMPARE(cells.size(), 2);
    // One item in a grid of two cells leaves cell 1 blank. The result of this press is not
    // checked; the picks below show that it had no effect.
    press(cells.at(1));
    QVERIFY(press(cells.at(0)));
    QCOMPARE(window->property("picks").toList(), QVariantList{ 0 });
    // Row 0 holds the value 7, so a grid that reported values in place of rows would be noticed.
    QCOMPARE(chooser.valueAt(0), 7);

    auto *popup = new AlertPopupContainer;
    MySolvanePopupManager::openPopup(popup, findItem(window, "stack"), true);
    QSignalSpy closed(popup, &AlertPopupContainer::closed);
    QQuickItem *closeButton = nullptr;
    // The button comes into being with the message, so the lookup is repeated until it is there.
    QTRY_VERIFY((closeButton = findItem(window, "closeButton")));
    QVERIFY(press(closeButton));
    QCOMPARE(closed.count(), 1);
}

// Windows and items need the GUI application that this macro sets up.
QTEST_MAIN(TestComponentsQml)
#include "tst_componentsqml.moc"
