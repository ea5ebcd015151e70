#include "components/floatingpointlabel.h"
#include "components/popovertileitemrenderer.h"
#include "skins/popovertileskin.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QVariantList locations(int count)
{
    QVariantList items;
    for (int i = 0; i < count; ++i)
        items.append(QVariantMap{ { "label", QStringLiteral("Location %1").arg(i) }, { "index", i } });
    return items;
}

QList<int> positionsWhere(const QVariantList &cells, const char *metric)
{
    QList<int> positions;
    for (int i = 0; i < cells.size(); ++i) {
        if (cells.at(i).toMap().value("renderMetrics").toMap().value(QLatin1String(metric)).toBool())
            positions.append(i);
    }
    return positions;
}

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
    void decoratingANewListStartsAfresh();

    void separatorLines_data();
    void separatorLines();
    void blankAndRealCells();
};

void TestChooser::splitsAtTheFirstPoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");

    QTest::newRow("whole") << "72" << "72" << "";
    QTest::newRow("decimal") << "21.5" << "21" << ".5";
    QTest::newRow("no temperature") << "--" << "--" << "";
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
    label.setLabel1Baseline(70);
    label.setLabel2Baseline(25);
    QCOMPARE(label.label2X(), 60.0);
    QCOMPARE(label.label2Y(), 45.0);

    QSignalSpy placed(&label, &FloatingPointLabel::label2PositionChanged);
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

    QTest::newRow("4 in 3x2") << 4 << 3 << 2 << 6 << QList<int>{ 3, 4, 5 } << QList<int>{ 2, 5 };
    QTest::newRow("5 in 3x3") << 5 << 3 << 3 << 9 << QList<int>{ 6, 7, 8 } << QList<int>{ 2, 5, 8 };
    QTest::newRow("7 in 3x2 scrolls") << 7 << 3 << 2 << 9 << QList<int>{ 6, 7, 8 } << QList<int>{ 2, 5, 8 };
    QTest::newRow("exactly a page") << 6 << 3 << 2 << 6 << QList<int>{ 3, 4, 5 } << QList<int>{ 2, 5 };
    QTest::newRow("one column") << 3 << 1 << 2 << 3 << QList<int>{ 2 } << QList<int>{ 0, 1, 2 };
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

    PopoverTileSkin skin;
    skin.setColumnCount(columns);
    skin.setRowCount(rows);
    skin.setItems(locations(items));
    skin.decorateItems();

    const QVariantList shown = skin.cells();
    QCOMPARE(shown.size(), cells);
    QCOMPARE(positionsWhere(shown, "isLastRow"), lastRow);
    QCOMPARE(positionsWhere(shown, "isLastColumn"), lastColumn);
    QList<int> firstRow;
    for (int i = 0; i < std::min(columns, cells); ++i)
        firstRow.append(i);
    QCOMPARE(positionsWhere(shown, "isFirstRow"), firstRow);
    for (int i = 0; i < cells; ++i) {
        const QVariantMap cell = shown.at(i).toMap();
        QCOMPARE(cell.value("renderMetrics").toMap().value("columnCount").toInt(), columns);
        QCOMPARE(cell.value("renderMetrics").toMap().value("isFirstColumn").toBool(), i % columns == 0);
        // Real items keep their places; the padding is blank and disabled.
        if (i < items) {
            QCOMPARE(cell.value("index").toInt(), i);
            QVERIFY(!cell.contains("enabled"));
        } else {
            QCOMPARE(cell.value("label").toString(), QString());
            QVERIFY(!cell.contains("index"));
            QCOMPARE(cell.value("enabled"), QVariant(false));
        }
    }
    // The list's own items are not padded.
    QCOMPARE(skin.items().size(), items);
}

void TestChooser::decoratingANewListStartsAfresh()
{
    PopoverTileSkin skin;
    skin.setColumnCount(3);
    skin.setRowCount(2);
    skin.setItems(locations(7));
    skin.decorateItems();
    QCOMPARE(skin.cells().size(), 9);

    skin.setItems(locations(2));
    skin.decorateItems();
    QCOMPARE(skin.cells().size(), 6);
    QCOMPARE(positionsWhere(skin.cells(), "isLastRow"), (QList<int>{ 3, 4, 5 }));
    QCOMPARE(skin.cellAt(1).value("label").toString(), QStringLiteral("Location 1"));
    QVERIFY(skin.cellAt(6).isEmpty());
}

void TestChooser::separatorLines_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bottom");
    QTest::addColumn<int>("span");

    using R = PopoverTileItemRenderer;
    // A 3 x 2 grid of six cells.
    QTest::newRow("first column") << 3 << 0 << true << true << int(R::FromRightEdge);
    QTest::newRow("inner column") << 3 << 1 << true << true << int(R::FullWidth);
    QTest::newRow("last column") << 3 << 2 << false << true << int(R::FromLeftEdge);
    QTest::newRow("last row, first column") << 3 << 3 << true << false << int(R::FromRightEdge);
    QTest::newRow("last row, last column") << 3 << 5 << false << false << int(R::FromLeftEdge);
    // A one-column grid of two cells.
    QTest::newRow("one column, top") << 1 << 0 << false << true << int(R::FullWidth);
    QTest::newRow("one column, bottom") << 1 << 1 << false << false << int(R::FullWidth);
}

void TestChooser::separatorLines()
{
    QFETCH(int, columns);
    QFETCH(int, position);
    QFETCH(bool, right);
    QFETCH(bool, bottom);
    QFETCH(int, span);

    PopoverTileSkin skin;
    skin.setColumnCount(columns);
    skin.setRowCount(2);
    skin.setItems(locations(columns * 2));
    skin.decorateItems();

    PopoverTileItemRenderer renderer;
    renderer.setData(skin.cellAt(position));
    QCOMPARE(renderer.isRightLineVisible(), right);
    QCOMPARE(renderer.isBottomLineVisible(), bottom);
    QCOMPARE(int(renderer.bottomLineSpan()), span);
}

void TestChooser::blankAndRealCells()
{
    PopoverTileItemRenderer renderer;
    renderer.setData(QVariantMap{ { "label", "Lake House" }, { "index", 2 } });
    QCOMPARE(renderer.label(), QStringLiteral("Lake House"));
    QVERIFY(renderer.isEnabled());
    // Without its place in the grid, no lines.
    QVERIFY(!renderer.isRightLineVisible());
    QVERIFY(!renderer.isBottomLineVisible());

    renderer.setData(PopoverTileSkin::blankCell());
    QCOMPARE(renderer.label(), QString());
    QVERIFY(!renderer.isEnabled());

    // A record without a label keeps the text shown.
    renderer.setData(QVariantMap{ { "label", "Cabin" } });
    renderer.setData(QVariantMap{ { "index", 4 } });
    QCOMPARE(renderer.label(), QStringLiteral("Cabin"));
    QVERIFY(renderer.isEnabled());
}

QTEST_GUILESS_MAIN(TestChooser)
#include "tst_chooser.moc"
