/*
 * Serves a list of tiles, taken once by the constructor, to QML by role name; as nothing changes
 * the list later, it raises no change signals.
 */
#include "views/schedule/scheduletilemodel.h"

ScheduleTileModel::ScheduleTileModel(const QList<Tile> &tiles, QObject *parent)
    : QAbstractListModel(parent), m_tiles(tiles)
{
}

int ScheduleTileModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tiles.size());
}

QVariant ScheduleTileModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_tiles.size())
        return {};
    const Tile &tile = m_tiles.at(index.row());
    switch (role) {
    case NameRole:
        return tile.name;
    case LabelRole:
    case Qt::DisplayRole:
        return tile.label;
    case IconRole:
        return tile.icon;
    case EnabledRole:
    // Tile holds neither flag, so both roles answer with a constant, and a delegate that binds to
    // them gets a bool.
    case ShownRole:
        return true;
    default:
        return {};
    }
}

QHash<int, QByteArray> ScheduleTileModel::roleNames() const
{
    return { { NameRole, "name" },       { LabelRole, "label" }, { IconRole, "icon" },
             { EnabledRole, "enabled" }, { ShownRole, "shown" } };
}
