/*
 * Keeps four period rows for the whole life of the model and serves their fields to QML by role
 * name. The constructor creates the rows with their period ids, and setRows() afterwards exchanges
 * only their contents. Views follow through dataChanged(), since no row is inserted or removed
 * later.
 */
#include "views/schedule/scheduleperiodmodel.h"

SchedulePeriodModel::SchedulePeriodModel(QObject *parent) : QAbstractListModel(parent)
{
    for (int p = 1; p <= PERIOD_COUNT; ++p)
        m_rows.append(Row{ QString::number(p) });
}

void SchedulePeriodModel::setRows(const QList<Row> &rows)
{
    // The rows are always the four periods: only their values change.
    for (int i = 0; i < PERIOD_COUNT && i < rows.size(); ++i) {
        // An equal row raises no signal: when only period 3 differs, a single dataChanged() for
        // row 2 goes out.
        if (m_rows.at(i) == rows.at(i))
            continue;
        m_rows[i] = rows.at(i);
        emit dataChanged(index(i), index(i));
    }
}

int SchedulePeriodModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a row, and the rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SchedulePeriodModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case PeriodRole:
        return row.period;
    case NameRole:
    case Qt::DisplayRole:
        return row.name;
    case StartRole:
        return row.start;
    case EndRole:
        return row.end;
    case HeatRole:
        return row.heat;
    case CoolRole:
        return row.cool;
    case HeatShownRole:
        return row.heatShown;
    case CoolShownRole:
        return row.coolShown;
    default:
        return {};
    }
}

QHash<int, QByteArray> SchedulePeriodModel::roleNames() const
{
    return {
        { PeriodRole, "period" },       { NameRole, "name" }, { StartRole, "start" },
        { EndRole, "end" },             { HeatRole, "heat" }, { CoolRole, "cool" },
        { HeatShownRole, "heatShown" }, { CoolShownRole, "coolShown" },
    };
}
