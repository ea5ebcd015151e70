/*
 * Each setter stores a changed value, emits its signal and calls updateLabels(), which splits the
 * text and recomputes label2's place. An equal value stops at the setter, so measurements fed back
 * through bindings settle.
 */
#include "components/floatingpointlabel.h"

FloatingPointLabel::FloatingPointLabel(QObject *parent) : QObject(parent)
{
}

void FloatingPointLabel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
    updateLabels();
}

void FloatingPointLabel::setGap(qreal gap)
{
    if (m_gap == gap)
        return;
    m_gap = gap;
    emit gapChanged();
    updateLabels();
}

void FloatingPointLabel::setLabel1Width(qreal width)
{
    setMetric(m_label1Width, width);
}

void FloatingPointLabel::setLabel1Baseline(qreal baseline)
{
    setMetric(m_label1Baseline, baseline);
}

void FloatingPointLabel::setLabel2Baseline(qreal baseline)
{
    setMetric(m_label2Baseline, baseline);
}

void FloatingPointLabel::setMetric(qreal &member, qreal value)
{
    if (member == value)
        return;
    member = value;
    emit metricsChanged();
    updateLabels();
}

void FloatingPointLabel::updateLabels()
{
    const qsizetype point = m_text.indexOf(QLatin1Char('.'));
    // The point goes with label2: "21.5" gives "21" and ".5", ".5" leaves label1 empty, and "21"
    // leaves label2 empty.
    QString label1 = point >= 0 ? m_text.left(point) : m_text;
    QString label2 = point >= 0 ? m_text.mid(point) : QString();
    if (label1 != m_label1 || label2 != m_label2) {
        m_label1 = label1;
        m_label2 = label2;
        // The look measures the new texts while this is delivered, and may
        // place label2 from within: the place is read after it.
        emit labelTextsChanged();
    }
    // With width 40, gap 2 and baselines 30 and 18, label2 goes to x 42 and y 12, so its baseline
    // also falls at 30.
    const qreal x = m_label1Width + m_gap;
    const qreal y = m_label1Baseline - m_label2Baseline;
    if (x != m_label2X || y != m_label2Y) {
        m_label2X = x;
        m_label2Y = y;
        emit label2PositionChanged();
    }
}
