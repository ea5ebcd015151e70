/*
 * Drives the grid model and the split number label without a window, and reads the results through
 * getters, role values and signals. A method ending in _data fills a table, and the test of the
 * same name runs once for each of its rows. The grid tests build items with locations(), give the
 * model a column count and a page row count, then check padding, separator lines or row signals.
 * Every test makes its own objects, so no state passes from one to the next.
 */
#include "components/choosermodel.h"
#include "components/floatingpointlabel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// An item's value equals its row, so a test can compare valueAt(i) with i. A count of 2 gives
// "Location 0" and "Location 1"; a count of 0 gives an empty list.
QList<ChooserModel::Item> locations(int count, const QString &name = QStringLiteral("Location %1"))
{
    QList<ChooserModel::Item> items;
    for (int i = 0; i < count; ++i)
        items.append({ name.arg(i), i });
    return items;
}

// The cells whose role holds `value`.
QList<int> positionsWhere(const ChooserModel &model, const char *role, const QVariant &value = true)
{
    QList<int> positions;
    // Positions come out in ascending order, so they can be compared with a literal list.
    for (int i = 0; i < model.rowCount(); ++i) {
        if (model.value(i, role) == value)
            positions.append(i);
    }
    return positions;
}

// The row signals a model sends, counted.
struct RowSpies
{
    // Counting starts at construction. The tests make this after the first setItems(), so the
    // filling of the model is not counted.
    explicit RowSpies(QAbstractItemModel *model)
        : reset(model, &QAbstractItemModel::modelReset), inserted(model, &QAbstractItemModel::rowsInserted),
          removed(model, &QAbstractItemModel::rowsRemoved), changed(model, &QAbstractItemModel::dataChanged)
    {
    }
    QSignalSpy reset;
    QSignalSpy inserted;
    QSignalSpy removed;
    QSignalSpy changed;
};

} // namespace

class TestChooser : public QObject
{
    Q_OBJECT

private slots:
    void splitsAtTheFirstPoint_data();
    void splitsAtTheFirstPoint();
    void placesTheSecondLabelOnTheBaseline();

    void padsAndStamps_data();
    void padsAndStamps();
    void aNewListChangesRowsInPlace();
    void theSameListMovesNoRow();

    void separatorLines_data();
    void separatorLines();
};

void TestChooser::splitsAtTheFirstPoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");

    QTest::newRow("whole") << "72" << "72" << "";
    QTest::newRow("decimal") << "21.5" << "21" << ".5";
    QTest::newRow("no temperature") << "--" << "--" << "";
    // Only the first point splits, and it stays with the second part.
    QTest::newRow("several points") << "1.2.3" << "1" << ".2.3";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("leading point") << ".5" << "" << ".5";
}

void TestChooser::splitsAtTheFirstPoint()
{
    QFETCH(QString, text);
    QFETCH(QString, label1);
    QFETCH(QString, label2);

    FloatingPointLabel label;
    // A text with a decimal goes in first, so that "72" has to clear the ".9" left in the second
    // label.
    label.setText(QStringLiteral("99.9"));
    label.setText(text);
    QCOMPARE(label.label1Text(), label1);
    QCOMPARE(label.label2Text(), label2);
}

void TestChooser::placesTheSecondLabelOnTheBaseline()
{
    FloatingPointLabel label;
    label.setText(QStringLiteral("21.5"));
    // As the look measures them: a large whole part and a small decimal.
    label.setLabel1Width(60);
    // The second label's y is the difference of the baselines, 70 - 25 = 45. Its x is the first
    // label's width plus the gap, here 60 + 0.
    label.setLabel1Baseline(70);
    label.setLabel2Baseline(25);
    QCOMPARE(label.label2X(), 60.0);
    QCOMPARE(label.label2Y(), 45.0);

    QSignalSpy placed(&label, &FloatingPointLabel::label2PositionChanged);
    // The gap moves x alone: 60 - 12 = 48.
    label.setGap(-12);
    QCOMPARE(placed.count(), 1);
    QCOMPARE(label.label2X(), 48.0);
    QCOMPARE(label.label2Y(), 45.0);
}

void TestChooser::padsAndStamps_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QList<int>>("lastRow");
    QTest::addColumn<QList<int>>("lastColumn");

    // Cells are the items rounded up to whole rows, but at least one page: 4 items in 3 columns
    // and 2 rows fill 6 cells, and the last row is 3 to 5.
    QTest::newRow("4 in 3x2") << 4 << 3 << 2 << 6 << QList<int>{ 3, 4, 5 } << QList<int>{ 2, 5 };
    QTest::newRow("5 in 3x3") << 5 << 3 << 3 << 9 << QList<int>{ 6, 7, 8 } << QList<int>{ 2, 5, 8 };
    // Seven items need three rows of three, one more than the page holds, so the model grows to 9
    // cells.
    QTest::newRow("7 in 3x2 scrolls") << 7 << 3 << 2 << 9 << QList<int>{ 6, 7, 8 } << QList<int>{ 2, 5, 8 };
    QTest::newRow("exactly a page") << 6 << 3 << 2 << 6 << QList<int>{ 3, 4, 5 } << QList<int>{ 2, 5 };
    QTest::newRow("one column") << 3 << 1 << 2 << 3 << QList<int>{ 2 } << QList<int>{ 0, 1, 2 };
    // An empty list still fills a page with blanks, 2 x 2 cells.
    QTest::newRow("nothing") << 0 << 2 << 2 << 4 << QList<int>{ 2, 3 } << QList<int>{ 1, 3 };
}

void TestChooser::padsAndStamps()
{
    QFETCH(int, items);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, cells);
    QFETCH(QList<int>, lastRow);
    QFETCH(QList<int>, lastColumn);

    ChooserModel model;
    model.setColumnCount(columns);
    model.setPageRowCount(rows);
    model.setItems(locations(items));

    QCOMPARE(model.rowCount(), cells);
    // The whole list of positions is compared, so a line missing elsewhere fails as well as one
    // too many at the edge.
    QCOMPARE(positionsWhere(model, "bottomLineVisible", false), lastRow);
    QCOMPARE(positionsWhere(model, "rightLineVisible", false), lastColumn);
    for (int i = 0; i < cells; ++i) {
        // Real items keep their places; the padding is blank and disabled.
        if (i < items) {
            QCOMPARE(model.value(i, "label").toString(), QStringLiteral("Location %1").arg(i));
            QCOMPARE(model.value(i, "value"), QVariant(i));
            QCOMPARE(model.value(i, "enabled"), QVariant(true));
            QCOMPARE(model.valueAt(i), i);
        } else {
            QCOMPARE(model.value(i, "label").toString(), QString());
            QVERIFY(!model.value(i, "value").isValid());
            QCOMPARE(model.value(i, "enabled"), QVariant(false));
            QCOMPARE(model.valueAt(i), std::nullopt);
        }
    }
    // Positions just outside the grid give no value, the same answer as a blank cell.
    QCOMPARE(model.valueAt(-1), std::nullopt);
    QCOMPARE(model.valueAt(cells), std::nullopt);
    // The screen's own items are not padded.
    QCOMPARE(model.items().size(), items);
}

void TestChooser::aNewListChangesRowsInPlace()
{
    ChooserModel model;
    model.setColumnCount(3);
    model.setPageRowCount(2);
    model.setItems(locations(7));
    QCOMPARE(model.rowCount(), 9);

    // Fewer items: the extra row goes, the others change where they differ.
    RowSpies spies(&model);
    // Two items still take a full page of 3 x 2, so the grid shrinks from 9 cells to 6. One
    // removal signal covers the three cells that go.
    model.setItems(locations(2));
    QCOMPARE(model.rowCount(), 6);
    QCOMPARE(spies.reset.count(), 0);
    QCOMPARE(spies.inserted.count(), 0);
    QCOMPARE(spies.removed.count(), 1);
    QCOMPARE(positionsWhere(model, "bottomLineVisible", false), (QList<int>{ 3, 4, 5 }));
    QCOMPARE(model.value(1, "label").toString(), QStringLiteral("Location 1"));
    // Cell 2 held a real item in the list of seven and is padding now.
    QCOMPARE(model.valueAt(2), std::nullopt);

    // One label renamed: that cell alone changes.
    spies.changed.clear();
    QList<ChooserModel::Item> renamed = locations(2);
    renamed[1].label = QStringLiteral("Cabin");
    model.setItems(renamed);
    QCOMPARE(spies.changed.count(), 1);
    // The first argument of dataChanged is its top-left index; row 1 is the renamed item.
    QCOMPARE(spies.changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(model.value(1, "label").toString(), QStringLiteral("Cabin"));

    // A wider grid lays the same items out anew, still without a reset.
    model.setColumnCount(4);
    // Two rows of four make 8 cells, and the right edge moves from cells 2 and 5 to 3 and 7.
    QCOMPARE(model.rowCount(), 8);
    QCOMPARE(positionsWhere(model, "rightLineVisible", false), (QList<int>{ 3, 7 }));
    QCOMPARE(spies.reset.count(), 0);
}

void TestChooser::theSameListMovesNoRow()
{
    ChooserModel model;
    model.setItems(locations(5));
    RowSpies spies(&model);
    model.setItems(locations(5));
    // The model still has its default shape, so setting the defaults again must be silent too.
    model.setColumnCount(ChooserModel::DEFAULT_COLUMN_COUNT);
    model.setPageRowCount(ChooserModel::DEFAULT_ROW_COUNT);
    // The counts are summed, so a single signal of any of the four kinds fails the test.
    QCOMPARE(spies.reset.count() + spies.inserted.count() + spies.removed.count() + spies.changed.count(), 0);
}

void TestChooser::separatorLines_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<int>("span");

    using M = ChooserModel;
    // A 3 x 2 grid of six cells.
    QTest::newRow("first column") << 3 << 0 << true << true << int(M::FromRightEdge);
    QTest::newRow("inner column") << 3 << 1 << true << true << int(M::FullWidth);
    QTest::newRow("last column") << 3 << 2 << false << true << int(M::FromLeftEdge);
    // The span follows the column alone: cell 3 hides its bottom line but has the same span as
    // cell 0 above it.
    QTest::newRow("last row, first column") << 3 << 3 << true << false << int(M::FromRightEdge);
    QTest::newRow("last row, last column") << 3 << 5 << false << false << int(M::FromLeftEdge);
    // A one-column grid of two cells.
    QTest::newRow("one column, top") << 1 << 0 << false << true << int(M::FullWidth);
    // A single column is first and last at once and takes the full width, not one of the two edge
    // values.
    QTest::newRow("one column, bottom") << 1 << 1 << false << false << int(M::FullWidth);
}

void TestChooser::separatorLines()
{
    QFETCH(int, columns);
    QFETCH(int, position);
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    QFETCH(int, span);

    ChooserModel model;
    model.setColumnCount(columns);
    model.setPageRowCount(2);
    // The items fill both rows exactly, 6 for three columns, so no padding takes part.
    model.setItems(locations(columns * 2));

    QCOMPARE(model.value(position, "rightLineVisible").toBool(), right);
    QCOMPARE(model.value(position, "bottomLineVisible").toBool(), bottom);
    QCOMPARE(model.value(position, "bottomLineSpan").toInt(), span);
}

// A core application is enough for models and signals; windows and items would need a GUI one.
QTEST_GUILESS_MAIN(TestChooser)
#include "tst_chooser.moc"
