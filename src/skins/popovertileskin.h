#pragma once

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The look of the chooser list (locations, systems or zones): a bordered,
// scrolling grid of tiles, `columnCount` wide and `rowCount` high per page.
// The list's items are records {label, index} (maps); decorateItems() pads
// them with blank cells {label: "", enabled: false} up to whole rows and a
// full page, stamps every cell with its renderMetrics and publishes the result
// as `cells`, which the grid (ChooserGrid.qml) draws with one
// PopoverTileItemRenderer per cell.
class PopoverTileSkin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The chooser list's own items, as the home screen gave them.
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    // The cells shown: the items padded and stamped by decorateItems().
    Q_PROPERTY(QVariantList cells READ cells NOTIFY cellsChanged)
    // Both at least 1; set by the layout.
    Q_PROPERTY(int columnCount READ columnCount WRITE setColumnCount NOTIFY columnCountChanged)
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount NOTIFY rowCountChanged)
    // "normal" or "disabled"; both look the same.
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY currentStateChanged)

public:
    static constexpr int DEFAULT_COLUMN_COUNT = 2;
    static constexpr int DEFAULT_ROW_COUNT = 4;

    explicit PopoverTileSkin(QObject *parent = nullptr);

    QVariantList items() const { return m_items; }
    void setItems(const QVariantList &items);
    QVariantList cells() const { return m_cells; }
    int columnCount() const { return m_columnCount; }
    void setColumnCount(int count);
    int rowCount() const { return m_rowCount; }
    void setRowCount(int count);
    QString currentState() const;
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Pads the items to whole rows, then to a full page of columnCount x
    // rowCount (nothing when there are already more: the grid scrolls), and
    // stamps renderMetrics on every cell and on the items. Call it right
    // after giving the list new items.
    Q_INVOKABLE void decorateItems();

    // The cell shown at `position`, or an empty map.
    Q_INVOKABLE QVariantMap cellAt(int position) const;

    // The blank cell that pads the grid.
    static QVariantMap blankCell();

signals:
    void itemsChanged();
    void cellsChanged();
    void columnCountChanged();
    void rowCountChanged();
    void currentStateChanged();

private:
    QVariantList m_items;
    QVariantList m_cells;
    int m_columnCount = DEFAULT_COLUMN_COUNT;
    int m_rowCount = DEFAULT_ROW_COUNT;
    bool m_enabled = true;
};
