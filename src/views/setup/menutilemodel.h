#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The tiles of a menu screen, in their order. A tile that is not shown stays
// in the model (so its row keeps its number) and the layout leaves it out,
// so the others close up. A tap comes back to the screen by row.
class MenuTileModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A menu's tiles belong to its screen")
    Q_PROPERTY(int count READ rowCount CONSTANT)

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
    };

    explicit MenuTileModel(const QList<Tile> &tiles, QObject *parent = nullptr);

    const QList<Tile> &tiles() const { return m_tiles; }
    const Tile *tile(const QString &name) const;
    int indexOf(const QString &name) const;
    void setShown(const QString &name, bool shown);
    void setLabel(const QString &name, const QString &label);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void changed(const QString &name, int role);

    QList<Tile> m_tiles;
};

} // namespace views
