/*
 * Exercises the radio group as a list model, and a single-shot timer on a hand-driven clock. The
 * group has two ways in: selectValue() shows a stored value silently and accepts hidden or
 * disabled choices, while chooseName() stands for a tap, refuses those choices and raises change()
 * only when the selection moves. The tests start from the same five choices, set a selection,
 * attach their spies and then act, so the setup is not counted.
 */
#include "components/radiogroup.h"
#include "components/tqvtimer.h"
#include "manualtimer.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// off, heat, cool, auto (hidden), eheat (disabled)
QList<RadioGroup::Choice> modeChoices()
{
    // The order matters: the expected indexes and checked lists count from off = 0, heat = 1, cool
    // = 2, auto = 3 to eheat = 4.
    QList<RadioGroup::Choice> choices{
        {QStringLiteral("offButton"), QStringLiteral("Off"), QStringLiteral("off")},
        {QStringLiteral("heatButton"), QStringLiteral("Heat"), QStringLiteral("heat")},
        {QStringLiteral("coolButton"), QStringLiteral("Cool"), QStringLiteral("cool")},
        {QStringLiteral("autoButton"), QStringLiteral("Auto"), QStringLiteral("auto")},
        {QStringLiteral("eheatButton"), QStringLiteral("Em. Heat"), QStringLiteral("eheat")},
    };
    choices[3].shown = false;
    choices[4].enabled = false;
    return choices;
}

// Reads the state through the model's role, as a view would, so it can differ from
// selectedIndex(): a hidden selected choice gives no true at all.
QList<bool> checkedRows(const RadioGroup &group)
{
    QList<bool> rows;
    for (int row = 0; row < group.rowCount(); ++row)
        rows << group.data(group.index(row), RadioGroup::CheckedRole).toBool();
    return rows;
}

} // namespace

class TestRadioGroup : public QObject
{
    Q_OBJECT

private slots:
    void selectingByValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("selectedIndex");
        QTest::addColumn<QList<bool>>("checked");

        QTest::newRow("shown choice") << QVariant(QStringLiteral("cool")) << 2
                                      << QList<bool>{false, false, true, false, false};
        QTest::newRow("hidden choice holds the selection, none shows checked")
            << QVariant(QStringLiteral("auto")) << 3 << QList<bool>{false, false, false, false, false};
        // Unlike hiding, disabling leaves the checked mark in place.
        QTest::newRow("disabled choice") << QVariant(QStringLiteral("eheat")) << 4
                                         << QList<bool>{false, false, false, false, true};
        QTest::newRow("no choice has it") << QVariant(QStringLiteral("cont")) << -1
                                          << QList<bool>{false, false, false, false, false};
        QTest::newRow("none") << QVariant() << -1 << QList<bool>{false, false, false, false, false};
    }

    // A screen showing the record's value never raises the group's change.
    void selectingByValue()
    {
        QFETCH(QVariant, value);
        QFETCH(int, selectedIndex);
        QFETCH(QList<bool>, checked);

        RadioGroup group;
        group.setChoices(modeChoices());
        // Starting from heat means the rows without a match must actively clear a selection, not
        // merely leave it empty.
        group.selectValue(QStringLiteral("heat"));
        QSignalSpy change(&group, &RadioGroup::change);

        group.selectValue(value);
        QCOMPARE(group.selectedIndex(), selectedIndex);
        // When nothing matches, the asked-for value is not kept: selecting "cont" reads back as an
        // invalid QVariant.
        QCOMPARE(group.selectedValue(), selectedIndex < 0 ? QVariant() : value);
        QCOMPARE(checkedRows(group), checked);
        QCOMPARE(change.count(), 0);
    }

    void choosing_data()
    {
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<int>("changes");
        QTest::addColumn<QString>("selected");

        QTest::newRow("another choice") << "coolButton" << 1 << "coolButton";
        // Tapping heat while heat is selected neither raises change nor touches a row.
        QTest::newRow("the choice already selected") << "heatButton" << 0 << "heatButton";
        QTest::newRow("a hidden choice") << "autoButton" << 0 << "heatButton";
        QTest::newRow("a disabled choice") << "eheatButton" << 0 << "heatButton";
        QTest::newRow("no such choice") << "fanButton" << 0 << "heatButton";
    }

    void choosing()
    {
        QFETCH(QString, tapped);
        QFETCH(int, changes);
        QFETCH(QString, selected);

        RadioGroup group;
        group.setChoices(modeChoices());
        group.selectValue(QStringLiteral("heat"));
        QSignalSpy change(&group, &RadioGroup::change);
        QSignalSpy rows(&group, &QAbstractItemModel::dataChanged);

        group.chooseName(tapped);
        QCOMPARE(change.count(), changes);
        QCOMPARE(group.selectedName(), selected);
        // The old and the new row tell their views that `checked` moved.
        QCOMPARE(rows.count(), changes * 2);
    }

    // Revealing a hidden choice that holds the selection shows it checked.
    void showingTheSelectedHiddenChoice()
    {
        RadioGroup group;
        group.setChoices(modeChoices());
        group.selectValue(QStringLiteral("auto"));
        QSignalSpy rows(&group, &QAbstractItemModel::dataChanged);

        group.setShown(QStringLiteral("autoButton"), true);
        // The parentheses around the list are needed because the preprocessor would otherwise
        // split the macro's arguments at the commas inside the braces.
        QCOMPARE(checkedRows(group), (QList<bool>{false, false, false, true, false}));
        QCOMPARE(rows.count(), 1);
        // Argument 2 of dataChanged is the list of changed roles. An empty list means all roles in
        // Qt, but would fail here: CheckedRole has to be named.
        QVERIFY(rows.first().at(2).value<QList<int>>().contains(RadioGroup::CheckedRole));
    }

    void singleShotTimerFiresOnce()
    {
        ManualClock clock;
        TQVTimer *timer = TQVTimer::createSingleShot(clock.factory(), this);
        QSignalSpy timeouts(timer, &TQVTimer::timeout);
        timer->start(5000);
        // One millisecond short of the 5000 must not fire; the next one must, and the further
        // 20000 would expose a timer that restarts itself.
        clock.advance(4999);
        QCOMPARE(timeouts.count(), 0);
        clock.advance(1);
        QCOMPARE(timeouts.count(), 1);
        QVERIFY(!timer->isActive());
        clock.advance(20000);
        QCOMPARE(timeouts.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRadioGroup)
#include "tst_radiogroup.moc"
