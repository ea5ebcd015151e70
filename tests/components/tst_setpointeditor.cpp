/*
 * Tests the set-point stepper: which option is selected after a list, value or index is set, and
 * how a held button repeats. The selection tests work on the editor directly, while the tests that
 * press a button first hand it a ManualClock factory, so time passes only in advance() and the
 * step times are exact. A press steps at once and starts the repeat; it goes on until release(), a
 * mouse release elsewhere in the application, or a new press that starts it over.
 */
#include "components/tqvsetpointeditor.h"
#include "data/model.h"
#include "manualtimer.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

using Options = TQVSetPointEditor::Options;

// Both ends are included, so numbers(10, 30) has 21 options and the value v sits at index v - 10.
Options numbers(int from, int to)
{
    Options options;
    for (int i = from; i <= to; ++i)
        options.append({ QString::number(i), i });
    return options;
}

// The humidity stepper's list: an "OFF" option in front of numbers.
Options offThenNumbers()
{
    // OFF is index 0 with a text value, and the numbers follow as integers: n is at index n / 5,
    // so 35 is at 7 and the last one, 45, at 9.
    Options options{ { QStringLiteral("OFF"), QStringLiteral("off") } };
    for (int i = 5; i <= 45; i += 5)
        options.append({ QString::number(i) + QLatin1Char('%'), i });
    return options;
}

void sendRelease(QObject *target)
{
    // The fifth argument is the set of buttons still down after the event, so a release of the
    // only pressed button carries NoButton.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack and callers can check the outcome on their next line.
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

class TestSetPointEditor : public QObject
{
    Q_OBJECT

private slots:
    void aNewListSelectsItsFirstOption();
    void noListOrAnEmptyOne_data();
    void noListOrAnEmptyOne();
    void selectedValueFallsBackToTheLabel();
    void selectByValue_data();
    void selectByValue();
    void celsiusOptionsMatchOneDecimalTexts();
    void selectedIndexOutsideTheListClearsTheSelection();
    void stepping_data();
    void stepping();
    void fromQmlRecords();

    void holdingStepsOnTheShrinkingPeriod_data();
    void holdingStepsOnTheShrinkingPeriod();
    void aReleaseAnywhereStopsTheRepeat();
    void aNewPressStartsAfreshInItsDirection();
    void releasingFromAChangeHandlerStopsAtOnce();
};

void TestSetPointEditor::aNewListSelectsItsFirstOption()
{
    TQVSetPointEditor editor;
    QSignalSpy selection(&editor, &TQVSetPointEditor::selectionChanged);
    editor.setDataProvider(numbers(1, 5));
    QCOMPARE(editor.selectedIndex(), 0);
    QCOMPARE(editor.selectedValue(), QVariant(1));

    // Another list still at position 0 is a new selection all the same.
    editor.setSelectedIndex(0);
    selection.clear();
    editor.setDataProvider(numbers(7, 9));
    // The index stays 0 while the option behind it changes from 1 to 7, so a signal raised only on
    // a changed index would leave readers with the old value.
    QCOMPARE(selection.count(), 1);
    QCOMPARE(editor.selectedItem()->label, QStringLiteral("7"));
}

void TestSetPointEditor::noListOrAnEmptyOne_data()
{
    QTest::addColumn<bool>("none");
    QTest::newRow("empty list") << false;
    QTest::newRow("no list") << true;
}

void TestSetPointEditor::noListOrAnEmptyOne()
{
    QFETCH(bool, none);
    ManualClock clock;
    TQVSetPointEditor editor;
    editor.setTimerFactory(clock.factory());
    // A filled list first gives the editor a selection that it then has to lose.
    editor.setDataProvider(numbers(1, 3));
    if (none)
        editor.clearDataProvider();
    else
        editor.setDataProvider({});

    // No list and an empty list select alike, but the optional still tells them apart.
    QCOMPARE(editor.dataProvider().has_value(), !none);
    QVERIFY(!editor.selectedItem());
    QVERIFY(!editor.selectedValue().isValid());
    QCOMPARE(editor.selectedIndex(), -1);
    editor.setSelectedValue(1);
    editor.setSelectedIndex(0);
    QCOMPARE(editor.selectedIndex(), -1);

    // A held press still raises change at every step.
    QSignalSpy change(&editor, &TQVSetPointEditor::change);
    editor.pressUp();
    clock.advance(900);
    editor.release();
    // Steps fall at 0, 450 and 850 ms, so 900 ms of holding gives three.
    QCOMPARE(change.count(), 3);
    QCOMPARE(editor.selectedIndex(), -1);
}

void TestSetPointEditor::selectedValueFallsBackToTheLabel()
{
    TQVSetPointEditor editor;
    editor.setDataProvider({ { QStringLiteral("only a label"), QVariant() }, { QString(), QVariant() } });
    QCOMPARE(editor.selectedValue(), QVariant(QStringLiteral("only a label")));
    editor.setSelectedIndex(1);
    // An option with neither value nor label is still selected: an invalid selectedValue() does
    // not prove that nothing is selected, selectedItem() does.
    QVERIFY(editor.selectedItem());
    QVERIFY(!editor.selectedValue().isValid());
}

void TestSetPointEditor::selectByValue_data()
{
    QTest::addColumn<Options>("options");
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<QVariant>("wanted");
    QTest::addColumn<int>("expectedIndex");

    const Options offList = offThenNumbers();
    QTest::newRow("text matches a value exactly") << offList << 3 << QVariant("off") << 0;
    // "Off" equals neither the value "off" nor the label "OFF", so index 3 stays.
    QTest::newRow("letter case counts") << offList << 3 << QVariant("Off") << 3;
    QTest::newRow("label when no value matches") << offList << 3 << QVariant("OFF") << 0;
    // The text matches the number 35, not the label, which reads "35%". Its index is 35 / 5 = 7.
    QTest::newRow("number text finds a number") << offList << 0 << QVariant("35") << 7;
    QTest::newRow("number finds a number") << offList << 0 << QVariant(35.0) << 7;
    // 22.0 equals the integer 22, at index 22 - 10 = 12.
    QTest::newRow("decimal text finds a whole number") << numbers(10, 30) << 0 << QVariant("22.0") << 12;
    QTest::newRow("no such value keeps the selection") << offList << 4 << QVariant("--") << 4;
    // The whole text has to be a number. Reading just the leading 2 would move the selection to
    // index 1.
    QTest::newRow("not a number keeps the selection") << numbers(1, 5) << 2 << QVariant("2x") << 2;
    QTest::newRow("none keeps the selection") << numbers(1, 5) << 2 << QVariant() << 2;

    // Value matches win over label matches anywhere in the list.
    const Options crossed{ { QStringLiteral("b"), QStringLiteral("a") },
                           { QStringLiteral("a"), QStringLiteral("c") },
                           { QStringLiteral("x"), QStringLiteral("b") } };
    // "b" is the label of option 0 and the value of option 2. A single pass testing both per
    // option would stop at 0.
    QTest::newRow("value wins over an earlier label") << crossed << 1 << QVariant("b") << 2;
    // Option 1 already has the wanted value, yet the search still starts at the front and moves
    // the selection to 0.
    QTest::newRow("first of equal values") << Options{ { "one", 1 }, { "uno", 1 } } << 1 << QVariant(1) << 0;
}

void TestSetPointEditor::selectByValue()
{
    QFETCH(Options, options);
    QFETCH(int, startIndex);
    QFETCH(QVariant, wanted);
    QFETCH(int, expectedIndex);

    TQVSetPointEditor editor;
    editor.setDataProvider(options);
    editor.setSelectedIndex(startIndex);
    editor.setSelectedValue(wanted);
    QCOMPARE(editor.selectedIndex(), expectedIndex);
}

void TestSetPointEditor::celsiusOptionsMatchOneDecimalTexts()
{
    TQVSetPointEditor editor;
    editor.setDataProvider(Model::getSetPointTempOptions(QStringLiteral("c")));
    // The options are compared as numbers, so texts with one decimal such as "22.0" find their
    // option however its own value is written.
    editor.setSelectedValue(QStringLiteral("22.5"));
    QCOMPARE(editor.selectedValue().toDouble(), 22.5);
    editor.setSelectedValue(QStringLiteral("22.0"));
    QCOMPARE(editor.selectedValue().toDouble(), 22.0);
    editor.selectNextItem();
    // Moving one option on from 22.0 gives 22.5, so the list rises in half degrees here.
    QCOMPARE(editor.selectedValue().toDouble(), 22.5);
}

void TestSetPointEditor::selectedIndexOutsideTheListClearsTheSelection()
{
    TQVSetPointEditor editor;
    editor.setDataProvider(numbers(1, 3));
    // Three options have indexes 0 to 2, so 3 is the first one outside. It is not clamped to the
    // last option.
    editor.setSelectedIndex(3);
    QCOMPARE(editor.selectedIndex(), -1);
    QVERIFY(!editor.selectedValue().isValid());
    // With nothing selected, stepping does nothing.
    editor.selectNextItem();
    editor.selectPreviousItem();
    QCOMPARE(editor.selectedIndex(), -1);
    editor.setSelectedIndex(2);
    QCOMPARE(editor.selectedValue(), QVariant(3));
}

void TestSetPointEditor::stepping_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");

    QTest::newRow("up") << 5 << true << 2 << true << 3;
    QTest::newRow("down") << 5 << true << 2 << false << 1;
    // With five options the last index is 4, and one step up from it returns to 0.
    QTest::newRow("up past the end wraps") << 5 << true << 4 << true << 0;
    QTest::newRow("down past the start wraps") << 5 << true << 0 << false << 4;
    QTest::newRow("up stops at the end") << 5 << false << 4 << true << 4;
    QTest::newRow("down stops at the start") << 5 << false << 0 << false << 0;
    // Wrapping around a single option lands on the same one, so the index cannot show that a step
    // took place; the change count does.
    QTest::newRow("one option, wrapping") << 1 << true << 0 << true << 0;
    QTest::newRow("one option, stopping") << 1 << false << 0 << false << 0;
}

void TestSetPointEditor::stepping()
{
    QFETCH(int, count);
    QFETCH(bool, wrap);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expected);

    ManualClock clock;
    TQVSetPointEditor editor;
    editor.setTimerFactory(clock.factory());
    // Wrapping is the default, checked before the row's own setting replaces it.
    QVERIFY(editor.wrapValues());
    editor.setWrapValues(wrap);
    // Counting from 0 makes each option's value equal its index.
    editor.setDataProvider(numbers(0, count - 1));
    editor.setSelectedIndex(start);

    // A tap on a button is one step and one change, moved or not.
    QSignalSpy change(&editor, &TQVSetPointEditor::change);
    up ? editor.pressUp() : editor.pressDown();
    // The clock has not advanced since the press, so the repeat adds no step.
    editor.release();
    QCOMPARE(change.count(), 1);
    QCOMPARE(editor.selectedIndex(), expected);
}

void TestSetPointEditor::fromQmlRecords()
{
    // Screens' own lists come from QML as arrays of {label, value} records.
    TQVSetPointEditor editor;
    // Going through the property by name uses the meta-object, where the plain list of maps has to
    // be converted to options.
    editor.setProperty("dataProvider",
                       QVariantList{ QVariantMap{ { "label", "OFF" }, { "value", "off" } },
                                     QVariantMap{ { "label", "35%" }, { "value", 35 } } });
    QCOMPARE(editor.selectedValue(), QVariant(QStringLiteral("off")));
    editor.setProperty("selectedValue", QStringLiteral("35"));
    QCOMPARE(editor.property("selectedIndex").toInt(), 1);
    // An invalid QVariant leaves no list at all, not an empty one.
    editor.setProperty("dataProvider", QVariant());
    QVERIFY(!editor.dataProvider().has_value());
}

void TestSetPointEditor::holdingStepsOnTheShrinkingPeriod_data()
{
    QTest::addColumn<int>("holdFor");
    QTest::addColumn<int>("steps");

    QTest::newRow("a tap") << 0 << 1;
    QTest::newRow("just under the first repeat") << 449 << 1;
    QTest::newRow("the first repeat") << 450 << 2;
    QTest::newRow("2 s") << 2000 << 7;
    QTest::newRow("2.1 s") << 2100 << 8;
    QTest::newRow("2.5 s") << 2500 << 10;
}

void TestSetPointEditor::holdingStepsOnTheShrinkingPeriod()
{
    QFETCH(int, holdFor);
    QFETCH(int, steps);

    ManualClock clock;
    TQVSetPointEditor editor;
    editor.setTimerFactory(clock.factory());
    // A hundred options are more than the longest hold can step through, so wrapping cannot
    // disturb the final index.
    editor.setDataProvider(numbers(0, 99));

    QList<qint64> stepTimes;
    connect(&editor, &TQVSetPointEditor::change, this, [&] { stepTimes.append(clock.now()); });
    editor.pressUp();
    QVERIFY(editor.isRepeating());
    clock.advance(holdFor);
    editor.release();
    QVERIFY(!editor.isRepeating());
    // Time runs on after the release, so a repeat left running would add entries to stepTimes.
    clock.advance(5000);

    // The gaps are 450, 400, 350, 300, 250, 200 and then 150 ms for good: each repeat takes 50 ms
    // off until 150 is reached. A hold of 2000 ms covers the entries up to 1950, which makes 7
    // steps; 2500 covers all 10, as the next would come at 2550.
    const QList<qint64> schedule{ 0, 450, 850, 1200, 1500, 1750, 1950, 2100, 2250, 2400 };
    QCOMPARE(stepTimes, schedule.mid(0, steps));
    // From index 0, one option per step, the index equals the number of steps.
    QCOMPARE(editor.selectedIndex(), steps);
    QCOMPARE(clock.activeTimers(), 0);
}

void TestSetPointEditor::aReleaseAnywhereStopsTheRepeat()
{
    ManualClock clock;
    TQVSetPointEditor editor;
    editor.setTimerFactory(clock.factory());
    editor.setDataProvider(numbers(0, 99));

    // A window unrelated to the editor stands for a release that lands away from the button.
    // Creating a QWindow needs a QGuiApplication, which QTEST_MAIN provides.
    QWindow elsewhere;
    editor.pressDown();
    clock.advance(1000);
    sendRelease(&elsewhere);
    QVERIFY(!editor.isRepeating());
    const int index = editor.selectedIndex();
    clock.advance(3000);
    QCOMPARE(editor.selectedIndex(), index);

    // Once idle, releases elsewhere are none of the stepper's business.
    QSignalSpy repeating(&editor, &TQVSetPointEditor::repeatingChanged);
    sendRelease(&elsewhere);
    QCOMPARE(repeating.count(), 0);
}

void TestSetPointEditor::aNewPressStartsAfreshInItsDirection()
{
    ManualClock clock;
    TQVSetPointEditor editor;
    editor.setTimerFactory(clock.factory());
    editor.setDataProvider(numbers(0, 99));
    editor.setSelectedIndex(50);

    editor.pressUp();
    clock.advance(2000); // 7 steps up: the period is down to 200 ms
    QCOMPARE(editor.selectedIndex(), 57);
    editor.pressDown();  // no release in between
    // The second press must take over the running repeat. Two active timers would step up and down
    // at the same time.
    QCOMPARE(clock.activeTimers(), 1);
    // The press itself steps at once, from 57 to 56, before any time passes.
    QCOMPARE(editor.selectedIndex(), 56);
    clock.advance(449);  // the period starts again at 450 ms
    QCOMPARE(editor.selectedIndex(), 56);
    clock.advance(1);
    QCOMPARE(editor.selectedIndex(), 55);
    editor.release();
}

void TestSetPointEditor::releasingFromAChangeHandlerStopsAtOnce()
{
    ManualClock clock;
    TQVSetPointEditor editor;
    editor.setTimerFactory(clock.factory());
    editor.setDataProvider(numbers(0, 99));
    connect(&editor, &TQVSetPointEditor::change, &editor, [&] {
        // The handler sees the index already moved. Steps at 0, 450 and 850 ms reach 3, and the
        // release then happens inside the repeat's own step, so the editor must not arm the timer
        // again once the handler returns.
        if (editor.selectedIndex() == 3)
            editor.release();
    });
    editor.pressUp();
    // One long advance covers many more periods, so a single step after the release would carry
    // the index past 3.
    clock.advance(5000);
    QCOMPARE(editor.selectedIndex(), 3);
    QVERIFY(!editor.isRepeating());
}

QTEST_MAIN(TestSetPointEditor)
#include "tst_setpointeditor.moc"
