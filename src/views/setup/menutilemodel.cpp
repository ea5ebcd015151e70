/*
 * Holds a menu's tiles in an order fixed at construction and serves them to the layout by row,
 * while the screen addresses them by name. Name lookups scan the list and take the first match.
 * The setters change one field in place and announce only that role, so row numbers stay valid.
 */
#include "views/setup/menutilemodel.h"

namespace views {

MenuTileModel::MenuTileModel(const QList<Tile> &tiles, QObject *parent)
    : QAbstractListModel(parent), m_tiles(tiles)
{
}

// Null for an unknown name. Do not keep the pointer across a setter, whose write may detach a list
// still shared with the constructor's caller.
const MenuTileModel::Tile *MenuTileModel::tile(const QString &name) const
{
    const int row = indexOf(name);
    return row < 0 ? nullptr : &m_tiles.at(row);
}

int MenuTileModel::indexOf(const QString &name) const
{
    for (int row = 0; row < m_tiles.size(); ++row) {
        if (m_tiles.at(row).name == name)
            return row;
    }
    return -1;
}

void MenuTileModel::setShown(const QString &name, bool shown)
{
    const int row = indexOf(name);
    // An unknown name is ignored, and an unchanged value emits nothing.
    if (row < 0 || m_tiles.at(row).shown == shown)
        return;
    m_tiles[row].shown = shown;
    changed(name, ShownRole);
}

void MenuTileModel::setLabel(const QString &name, const QString &label)
{
    const int row = indexOf(name);
    if (row < 0 || m_tiles.at(row).label == label)
        return;
    m_tiles[row].label = label;
    changed(name, LabelRole);
}

void MenuTileModel::changed(const QString &name, int role)
{
    // Both callers have already found the name, so the row here is never -1.
    const QModelIndex at = index(indexOf(name));
    emit dataChanged(at, at, { role });
}

int MenuTileModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: tiles have no children.
    return parent.isValid() ? 0 : int(m_tiles.size());
}

QVariant MenuTileModel::data(const QModelIndex &index, int role) const
{
    // Rejects foreign or out-of-range indexes before at(), which requires a valid row.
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
        return true;
    case ShownRole:
        return t.shown;
    case HiddenPressRole:
        return t.hiddenPress;
    default:
        return {};
    }
}

QHash<int, QByteArray> MenuTileModel::roleNames() const
{
    return {
        { NameRole, "name" },   { LabelRole, "label" }, { ValueRole, "value" },          { IconRole, "icon" },
        { EnabledRole, "enabled" }, { ShownRole, "shown" }, { HiddenPressRole, "hiddenPress" },
    };
}

} // namespace views
