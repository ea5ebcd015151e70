#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The tiles of a menu screen as rows a layout repeats: each tile's object
// name, its text and its picture (without folder or density); every tile is
// enabled and shown (the roles a menu tile reads). A tap on a tile goes to
// its screen by the name.
class ScheduleTileModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The tiles belong to their screen")
    Q_PROPERTY(int count READ rowCount CONSTANT)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        LabelRole,
        IconRole,
        EnabledRole,
        ShownRole,
    };
    Q_ENUM(Role)

    struct Tile
    {
        QString name;
        QString label;
        QString icon;
    };

    explicit ScheduleTileModel(const QList<Tile> &tiles, QObject *parent = nullptr);

    const QList<Tile> &tiles() const { return m_tiles; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Tile> m_tiles;
};
