#pragma once

#include "components/tilemodel.h"
#include "views/base/tqvview.h"

#include <QtQml/qqmlregistration.h>

namespace views {

// A menu screen: a grid of tiles from one tile model (TQVMenuTemplate lays
// it out). A tap on a shown tile, or its accessibility press, runs the
// screen's tileClickHandler() for that tile.
class TQVTileMenuView : public views::TQVView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    Q_PROPERTY(TileModel *tiles READ tiles CONSTANT)

public:
    explicit TQVTileMenuView(QObject *parent = nullptr);

    TileModel *tiles() const { return m_tiles; }

    // A tap on the tile of that row; a row out of range or not shown does nothing.
    Q_INVOKABLE void tileClicked(int row);

protected:
    // What a tap on the tile does; nothing here.
    virtual void tileClickHandler(const TileModel::Tile &tile);

private:
    TileModel *m_tiles;
};

} // namespace views
