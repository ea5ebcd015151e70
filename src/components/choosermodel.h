#pragma once

#include "components/rowlistmodel.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The cells of the chooser grid (locations, systems or zones): the screen's
// items {label, value}, padded with blank cells up to whole rows and a full
// page of `columnCount` x `rowCount` (nothing more when there are already
// more: the grid scrolls). Each cell's roles are what ChooserCell.qml draws:
//   label              the text shown ("" for a blank cell)
//   value              the item's index or zone id (invalid for a blank cell)
//   enabled            false for a blank cell: it takes no taps
//   rightLineVisible   the separator at its right edge, between columns
//   bottomLineVisible  the separator at its bottom edge, between rows
//   bottomLineSpan     where that line runs (BottomLineSpan)
// New items, or a new shape, change only the cells that differ, so the
// same items again leave every delegate as it is.
class ChooserModel : public RowListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chooser's cells belong to their screen")
    // Both at least 1; set by the layout.
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount NOTIFY columnCountChanged)
    Q_PROPERTY(int pageRowCount READ pageRowCount WRITE setPageRowCount NOTIFY pageRowCountChanged)

public:
    static constexpr int DEFAULT_COLUMN_COUNT = 2;
    static constexpr int DEFAULT_ROW_COUNT = 4;

    // Where the bottom line sits: across the whole cell, or, in the outer
    // columns of a grid of two or more columns, from the cell's inner edge
    // (the first column's right edge, the last column's left edge) over a
    // length the layout gives.
    enum BottomLineSpan { FullWidth, FromRightEdge, FromLeftEdge };
    Q_ENUM(BottomLineSpan)

    struct Item
    {
        QString label;
        int value = 0;

        bool operator==(const Item &) const = default;
    };

    explicit ChooserModel(QObject *parent = nullptr);

    void setItems(const QList<Item> &items);
    const QList<Item> &items() const { return m_items; }

    int columnCount() const { return m_columnCount; }
    void setColumnCount(int count);
    int pageRowCount() const { return m_pageRowCount; }
    void setPageRowCount(int count);

    // The value of the item in a cell; none for a blank cell or a row out of
    // range.
    std::optional<int> valueAt(int row) const;

signals:
    void columnCountChanged();
    void pageRowCountChanged();

private:
    void layOut();

    QList<Item> m_items;
    int m_columnCount = DEFAULT_COLUMN_COUNT;
    int m_pageRowCount = DEFAULT_ROW_COUNT;
};
