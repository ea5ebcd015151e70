#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The four period rows of the schedule status screen, Wake to Sleep, as a
// layout repeats them: the period's name, its start and end as shown, its
// heat and cool set points as shown, and whether the heat and cool columns
// show on this system.
class SchedulePeriodModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The period rows belong to their screen")
    Q_PROPERTY(int count READ rowCount CONSTANT)

public:
    enum Role {
        PeriodRole = Qt::UserRole + 1, // "1" to "4"
        NameRole,
        StartRole,
        EndRole,
        HeatRole,
        CoolRole,
        HeatShownRole,
        CoolShownRole,
    };
    Q_ENUM(Role)

    struct Row
    {
        QString period;
        QString name;
        QString start;
        QString end;
        QString heat;
        QString cool;
        bool heatShown = true;
        bool coolShown = true;

        bool operator==(const Row &other) const = default;
    };

    static constexpr int PERIOD_COUNT = 4;

    explicit SchedulePeriodModel(QObject *parent = nullptr);

    const Row &row(int index) const { return m_rows.at(index); }
    // Replaces the rows' values; rows that changed raise dataChanged().
    void setRows(const QList<Row> &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Row> m_rows;
};
