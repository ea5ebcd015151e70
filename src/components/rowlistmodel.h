#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The rows of a plain list (the zone rows, the zone names, the chooser's
// cells) as a model whose roles are named when it is made. A row is a map
// from role name to value; a role a row lacks reads as an invalid value. The
// screen fills it; the layout's delegates read the roles as required
// properties.
class RowListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A row list belongs to its screen")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    explicit RowListModel(const QList<QByteArray> &roles, QObject *parent = nullptr);

    // Puts in the new rows in place: a row that differs is changed, rows
    // beyond the old count are inserted, rows beyond the new count removed.
    // The same rows again change nothing, so the delegates stay as they are.
    void setRows(const QList<QVariantMap> &rows);
    const QList<QVariantMap> &rows() const { return m_rows; }
    // The value of a role in a row; invalid for a row out of range.
    QVariant value(int row, const QByteArray &role) const;
    // The row as a map of role name to value (empty out of range).
    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<QByteArray> m_roles;
    QList<QVariantMap> m_rows;
};
