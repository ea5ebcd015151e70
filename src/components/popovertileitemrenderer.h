#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// One cell of the chooser grid: its label, whether it takes taps, and the
// separator lines at its right and bottom edges, drawn only between cells.
// Its look is ChooserCell.qml; the grid hands each cell its record through
// `data`.
class PopoverTileItemRenderer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A chooser cell record: label, index, enabled, renderMetrics.
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    // The text of the part labelDisplay.
    Q_PROPERTY(QString label READ label NOTIFY dataChanged)
    // Blank cells are disabled: they take no taps, and are drawn unfaded.
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY dataChanged)
    Q_PROPERTY(bool rightLineVisible READ isRightLineVisible NOTIFY dataChanged)
    Q_PROPERTY(bool bottomLineVisible READ isBottomLineVisible NOTIFY dataChanged)
    Q_PROPERTY(BottomLineSpan bottomLineSpan READ bottomLineSpan NOTIFY dataChanged)

public:
    // Where the bottom line sits: across the whole cell, or, in the outer
    // columns of a grid of two or more columns, from the cell's inner edge
    // (the first column's right edge, the last column's left edge) over a
    // length the layout gives.
    enum BottomLineSpan { FullWidth, FromRightEdge, FromLeftEdge };
    Q_ENUM(BottomLineSpan)

    explicit PopoverTileItemRenderer(QObject *parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant &data);

    QString label() const { return m_label; }
    bool isEnabled() const { return m_enabled; }
    bool isRightLineVisible() const { return m_rightLineVisible; }
    bool isBottomLineVisible() const { return m_bottomLineVisible; }
    BottomLineSpan bottomLineSpan() const { return m_bottomLineSpan; }

signals:
    void dataChanged();

private:
    QVariant m_data;
    QString m_label;
    bool m_enabled = true;
    bool m_rightLineVisible = false;
    bool m_bottomLineVisible = false;
    BottomLineSpan m_bottomLineSpan = FullWidth;
};
