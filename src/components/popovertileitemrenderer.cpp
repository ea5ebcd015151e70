/*
 * Turns one cell record into the label, enabled state and separator lines that QML reads.
 * setData() derives them in one pass, and the single dataChanged() at its end announces them
 * together.
 */
#include "components/popovertileitemrenderer.h"

#include <QJSValue>
#include <QVariantMap>

PopoverTileItemRenderer::PopoverTileItemRenderer(QObject *parent) : QObject(parent)
{
}

void PopoverTileItemRenderer::setData(const QVariant &data)
{
    m_data = data.metaType() == QMetaType::fromType<QJSValue>() ? data.value<QJSValue>().toVariant()
                                                                : data;
    const QVariantMap record = m_data.toMap();

    // A record without a label keeps the text shown.
    if (record.contains(QStringLiteral("label")))
        m_label = record.value(QStringLiteral("label")).toString();
    // A missing or null entry counts as enabled; only a value that converts to false disables the
    // cell.
    const QVariant enabled = record.value(QStringLiteral("enabled"));
    m_enabled = !enabled.isValid() || enabled.isNull() || enabled.toBool();

    const QVariant metricsValue = record.value(QStringLiteral("renderMetrics"));
    if (!metricsValue.isValid() || metricsValue.isNull()) {
        m_rightLineVisible = false;
        m_bottomLineVisible = false;
        m_bottomLineSpan = FullWidth;
    } else {
        const QVariantMap metrics = metricsValue.toMap();
        const bool firstColumn = metrics.value(QStringLiteral("isFirstColumn")).toBool();
        const bool lastColumn = metrics.value(QStringLiteral("isLastColumn")).toBool();
        const int columns = metrics.value(QStringLiteral("columnCount")).toInt();
        m_rightLineVisible = !lastColumn;
        m_bottomLineVisible = !metrics.value(QStringLiteral("isLastRow")).toBool();
        // Of three columns the first gets FromRightEdge, the last FromLeftEdge and the middle one
        // FullWidth. A lone column is both first and last, so the count is tested too and it gets
        // FullWidth.
        if (columns >= 2 && firstColumn)
            m_bottomLineSpan = FromRightEdge;
        else if (columns >= 2 && lastColumn)
            m_bottomLineSpan = FromLeftEdge;
        else
            m_bottomLineSpan = FullWidth;
    }
    emit dataChanged();
}
