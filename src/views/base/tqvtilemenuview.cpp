/*
 * A tapped row is looked up in the tile model, and only a tile that is found and shown reaches the
 * overridable tileClickHandler().
 */
#include "views/base/tqvtilemenuview.h"

namespace views {

TQVTileMenuView::TQVTileMenuView(QObject *parent) : TQVView(parent), m_tiles(new TileModel({}, this)) {}

void TQVTileMenuView::tileClicked(int row)
{
    const TileModel::Tile *tile = m_tiles->tileAt(row);
    if (tile && tile->shown)
        tileClickHandler(*tile);
}

void TQVTileMenuView::tileClickHandler(const TileModel::Tile &tile)
{
    Q_UNUSED(tile)
}

} // namespace views
