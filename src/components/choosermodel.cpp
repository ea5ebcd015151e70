/*
 * Lays the chooser's items out as grid cells and hands them to the row list model. Each real
 * change of items or shape runs layOut(), which rebuilds the cells from the stored items, column
 * count and page height.
 */
#include "components/choosermodel.h"

#include <algorithm>

ChooserModel::ChooserModel(QObject *parent)
    : RowListModel({ "label", "value", "enabled", "rightLineVisible", "bottomLineVisible", "bottomLineSpan" },
                   parent)
{
    layOut();
}

void ChooserModel::setItems(const QList<Item> &items)
{
    if (items == m_items)
        return;
    m_items = items;
    layOut();
}

void ChooserModel::setColumnCount(int count)
{
    count = std::max(1, count);
    if (m_columnCount == count)
        return;
    m_columnCount = count;
    // The cells are rebuilt before the signal, so its handlers find the grid in its new shape.
    layOut();
    emit columnCountChanged();
}

void ChooserModel::setPageRowCount(int count)
{
    count = std::max(1, count);
    if (m_pageRowCount == count)
        return;
    m_pageRowCount = count;
    layOut();
    emit pageRowCountChanged();
}

std::optional<int> ChooserModel::valueAt(int row) const
{
    // Blank cells lie behind the items, so this check covers them too.
    if (row < 0 || row >= m_items.size())
        return std::nullopt;
    return m_items.at(row).value;
}

void ChooserModel::layOut()
{
    // Five items in two columns round up to 6 cells, but a page of four rows needs 8, so three are
    // blank. Nine items give 10.
    const qsizetype columns = m_columnCount;
    const qsizetype real = m_items.size();
    // Whole rows, then a full page.
    const qsizetype count = std::max((real + columns - 1) / columns * columns, columns * m_pageRowCount);

    QList<QVariantMap> cells;
    cells.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const bool firstColumn = i % columns == 0;
        const bool lastColumn = i % columns == columns - 1;
        // A single column is first and last at once and keeps the full width.
        BottomLineSpan span = FullWidth;
        if (columns >= 2 && firstColumn)
            span = FromRightEdge;
        else if (columns >= 2 && lastColumn)
            span = FromLeftEdge;
        // The last row has no bottom line: of 8 cells in two columns, 6 and 7 go without.
        QVariantMap cell{
            { QStringLiteral("label"), i < real ? m_items.at(i).label : QString() },
            { QStringLiteral("enabled"), i < real },
            { QStringLiteral("rightLineVisible"), !lastColumn },
            { QStringLiteral("bottomLineVisible"), i + columns < count },
            { QStringLiteral("bottomLineSpan"), int(span) },
        };
        if (i < real)
            cell.insert(QStringLiteral("value"), m_items.at(i).value);
        cells.append(cell);
    }
    setRows(cells);
}
