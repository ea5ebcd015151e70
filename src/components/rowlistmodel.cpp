/*
 * Serves a list of maps to views, translating between role numbers and role names. setRows()
 * compares old and new rows by position and signals only the differences.
 */
#include "components/rowlistmodel.h"

#include <algorithm>

RowListModel::RowListModel(const QList<QByteArray> &roles, QObject *parent)
    : QAbstractListModel(parent), m_roles(roles)
{
}

void RowListModel::setRows(const QList<QVariantMap> &rows)
{
    const qsizetype oldCount = m_rows.size();
    const qsizetype kept = std::min(oldCount, rows.size());
    // Rows are matched by position, not by content: dropping the first of three different rows
    // rewrites the first two and removes the last.
    for (qsizetype row = 0; row < kept; ++row) {
        if (m_rows.at(row) == rows.at(row))
            continue;
        m_rows[row] = rows.at(row);
        const QModelIndex at = index(int(row));
        emit dataChanged(at, at);
    }
    if (rows.size() > oldCount) {
        // Both ends of the range are inclusive: growing from 2 rows to 5 inserts rows 2 to 4, and
        // shrinking back removes the same range.
        beginInsertRows({}, int(oldCount), int(rows.size() - 1));
        m_rows.append(rows.mid(oldCount));
        endInsertRows();
    } else if (rows.size() < oldCount) {
        beginRemoveRows({}, int(rows.size()), int(oldCount - 1));
        m_rows.resize(rows.size());
        endRemoveRows();
    }
    if (rows.size() != oldCount)
        emit countChanged();
}

QVariant RowListModel::value(int row, const QByteArray &role) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row).value(QString::fromLatin1(role));
}

QVariantMap RowListModel::get(int row) const
{
    return row < 0 || row >= m_rows.size() ? QVariantMap() : m_rows.at(row);
}

int RowListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RowListModel::data(const QModelIndex &index, int role) const
{
    // Undoes the numbering of roleNames(): Qt::UserRole + 1 is column 0. Qt::DisplayRole gives a
    // negative column, so it reads as invalid.
    const int column = role - Qt::UserRole - 1;
    if (!index.isValid() || column < 0 || column >= m_roles.size())
        return {};
    return value(index.row(), m_roles.at(column));
}

QHash<int, QByteArray> RowListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_roles.at(i));
    return names;
}
