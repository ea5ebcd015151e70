/*
 * Holds a menu's tiles and serves their fields as roles. setTiles() swaps the whole list through a
 * model reset, while the single-field setters go through change(), which touches one row and one
 * role. Lookups by name return the first match.
 */
#include "components/tilemodel.h"

TileModel::TileModel(const QList<Tile> &tiles, QObject *parent) : QAbstractListModel(parent), m_tiles(tiles)
{
}

void TileModel::setTiles(const QList<Tile> &tiles)
{
    // A reset makes views build their delegates anew, so an identical list is stopped before it.
    if (tiles == m_tiles)
        return;
    const bool countMoved = tiles.size() != m_tiles.size();
    beginResetModel();
    m_tiles = tiles;
    endResetModel();
    if (countMoved)
        emit countChanged();
}

const TileModel::Tile *TileModel::tile(const QString &name) const
{
    // An unknown name gives row -1, which tileAt() turns into null.
    return tileAt(indexOf(name));
}

const TileModel::Tile *TileModel::tileAt(int row) const
{
    // The pointer leads into m_tiles and must not be kept across setTiles().
    return row < 0 || row >= m_tiles.size() ? nullptr : &m_tiles.at(row);
}

int TileModel::indexOf(const QString &name) const
{
    for (int row = 0; row < m_tiles.size(); ++row) {
        if (m_tiles.at(row).name == name)
            return row;
    }
    return -1;
}

// Finds the tile by name and writes the member that field points to. An unknown name or an equal
// value does nothing. role must be the one under which data() serves that member; with another
// one, views would refresh the wrong property and keep showing the old value.
template<typename T>
void TileModel::change(const QString &name, T Tile::*field, const T &value, int role)
{
    const int row = indexOf(name);
    if (row < 0 || m_tiles.at(row).*field == value)
        return;
    m_tiles[row].*field = value;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, { role });
}

void TileModel::setShown(const QString &name, bool shown)
{
    change(name, &Tile::shown, shown, ShownRole);
}

void TileModel::setLabel(const QString &name, const QString &label)
{
    change(name, &Tile::label, label, LabelRole);
}

void TileModel::setEnabled(const QString &name, bool enabled)
{
    change(name, &Tile::enabled, enabled, EnabledRole);
}

int TileModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_tiles.size());
}

QVariant TileModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes that are invalid, out of range or from another model, so at() below has a
    // row to read.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Tile &t = m_tiles.at(index.row());
    switch (role) {
    case NameRole:
        return t.name;
    case Qt::DisplayRole:
    case LabelRole:
        return t.label;
    case ValueRole:
        return t.value;
    case IconRole:
        return t.icon;
    case EnabledRole:
        return t.enabled;
    case ShownRole:
        return t.shown;
    case HiddenPressRole:
        return t.hiddenPress;
    default:
        return {};
    }
}

QHash<int, QByteArray> TileModel::roleNames() const
{
    return {
        { NameRole, "name" },       { LabelRole, "label" }, { ValueRole, "value" },           { IconRole, "icon" },
        { EnabledRole, "enabled" }, { ShownRole, "shown" }, { HiddenPressRole, "hiddenPress" },
    };
}
