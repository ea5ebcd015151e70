#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The tiles of a menu screen (the setup, schedule and zone menus), in their
// order. A tile that is not shown stays in the model (so its row keeps its
// number) and the layout leaves it out, so the others close up. A tap comes
// back to the screen by row (tileAt()) or by the tile's name.
class TileModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A menu's tiles belong to its screen")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        LabelRole,
        ValueRole,
        IconRole,
        EnabledRole,
        ShownRole,
        HiddenPressRole,
    };
    Q_ENUM(Role)

    struct Tile
    {
        QString name;  // the control's object name ("zoneButton")
        QString label; // the text it shows
        QString value; // the screen kind a tap opens, or the tile's action
        QString icon;  // picture name without folder or density
        bool shown = true;
        // Presses go to a cover over the tile, which counts how long they are held.
        bool hiddenPress = false;
        bool enabled = true;

        bool operator==(const Tile &) const = default;
    };

    explicit TileModel(const QList<Tile> &tiles = {}, QObject *parent = nullptr);

    // Replaces the tiles; the same tiles again change nothing.
    void setTiles(const QList<Tile> &tiles);
    const QList<Tile> &tiles() const { return m_tiles; }
    // The tile named so, or null.
    const Tile *tile(const QString &name) const;
    // The tile at a row, or null out of range.
    const Tile *tileAt(int row) const;
    // The row of the tile named so, or -1.
    int indexOf(const QString &name) const;
    void setShown(const QString &name, bool shown);
    void setLabel(const QString &name, const QString &label);
    void setEnabled(const QString &name, bool enabled);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    template<typename T>
    void change(const QString &name, T Tile::*field, const T &value, int role);

    QList<Tile> m_tiles;
};
