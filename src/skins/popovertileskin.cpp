/*
 * Pads a list of records to a full grid and marks each cell with its place in it. The setters only
 * store their values; the cells are rebuilt by decorateItems alone, so it must run again after the
 * items or either count change. cellAt reads the cells of the last run.
 */
#include "skins/popovertileskin.h"

#include <algorithm>

namespace {

const QString RENDER_METRICS = QStringLiteral("renderMetrics");

} // namespace

PopoverTileSkin::PopoverTileSkin(QObject *parent) : QObject(parent)
{
}

void PopoverTileSkin::setItems(const QVariantList &items)
{
    m_items = items;
    emit itemsChanged();
}

void PopoverTileSkin::setColumnCount(int count)
{
    // decorateItems takes remainders by the column count, so a zero must not get through.
    count = std::max(1, count);
    if (m_columnCount == count)
        return;
    m_columnCount = count;
    emit columnCountChanged();
}

void PopoverTileSkin::setRowCount(int count)
{
    count = std::max(1, count);
    if (m_rowCount == count)
        return;
    m_rowCount = count;
    emit rowCountChanged();
}

QString PopoverTileSkin::currentState() const
{
    return m_enabled ? QStringLiteral("normal") : QStringLiteral("disabled");
}

void PopoverTileSkin::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit currentStateChanged();
}

QVariantMap PopoverTileSkin::blankCell()
{
    return { { QStringLiteral("label"), QStringLiteral("") }, { QStringLiteral("enabled"), false } };
}

// Emits itemsChanged itself, so a handler of that signal must not call it, or the two would call
// each other without end.
void PopoverTileSkin::decorateItems()
{
    const int columns = m_columnCount;
    QVariantList cells = m_items;
    const qsizetype realCount = cells.size();

    // Whole rows, then a full page.
    const qsizetype rowRemainder = (columns - realCount % columns) % columns;
    for (qsizetype i = 0; i < rowRemainder; ++i)
        cells.append(blankCell());
    // With 2 columns and 4 rows, five items are 6 cells after the row step and 8 after this one.
    // An empty list becomes 8 blanks, and ten items stay ten.
    while (cells.size() < qsizetype(columns) * m_rowCount)
        cells.append(blankCell());

    const qsizetype count = cells.size();
    for (qsizetype i = 0; i < count; ++i) {
        QVariantMap cell = cells.at(i).toMap();
        // Inserting replaces the metrics of an earlier run. Of 8 cells in 2 columns, those from
        // position 6 on are in the last row, since 6 + 2 reaches 8.
        cell.insert(RENDER_METRICS,
                    QVariantMap{
                            { QStringLiteral("isFirstColumn"), i % columns == 0 },
                            { QStringLiteral("isLastColumn"), i % columns == columns - 1 },
                            { QStringLiteral("isFirstRow"), i < columns },
                            { QStringLiteral("isLastRow"), i + columns >= count },
                            { QStringLiteral("columnCount"), columns },
                    });
        cells[i] = cell;
        // The list's own records carry their place in the grid as well.
        if (i < realCount)
            m_items[i] = cell;
    }

    m_cells = cells;
    // Both lists are complete before either signal goes out, so a listener sees them agree.
    emit itemsChanged();
    emit cellsChanged();
}

QVariantMap PopoverTileSkin::cellAt(int position) const
{
    if (position < 0 || position >= m_cells.size())
        return {};
    return m_cells.at(position).toMap();
}
