#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A decimal text shown in two labels on one baseline: label1 holds the part
// before the first ".", label2 the point and everything after it. The look
// (SplitDecimalLabel.qml) reports the measured label1 width and both labels'
// baseline offsets; updateLabels() places label2 from them.
class FloatingPointLabel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(qreal gap READ gap WRITE setGap NOTIFY gapChanged)
    // The texts and label2's place notify apart: a new label1 text changes
    // label1's width, which moves label2, and must not re-evaluate the text
    // bindings in the middle of their own update.
    Q_PROPERTY(QString label1Text READ label1Text NOTIFY labelTextsChanged)
    Q_PROPERTY(QString label2Text READ label2Text NOTIFY labelTextsChanged)
    Q_PROPERTY(qreal label2X READ label2X NOTIFY label2PositionChanged)
    Q_PROPERTY(qreal label2Y READ label2Y NOTIFY label2PositionChanged)
    // Measurements of the look, in its layout units.
    Q_PROPERTY(qreal label1Width READ label1Width WRITE setLabel1Width NOTIFY metricsChanged)
    Q_PROPERTY(qreal label1Baseline READ label1Baseline WRITE setLabel1Baseline NOTIFY metricsChanged)
    Q_PROPERTY(qreal label2Baseline READ label2Baseline WRITE setLabel2Baseline NOTIFY metricsChanged)
public:
    explicit FloatingPointLabel(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    qreal gap() const { return m_gap; }
    void setGap(qreal gap);

    QString label1Text() const { return m_label1; }
    QString label2Text() const { return m_label2; }
    qreal label2X() const { return m_label2X; }
    qreal label2Y() const { return m_label2Y; }

    qreal label1Width() const { return m_label1Width; }
    void setLabel1Width(qreal width);
    qreal label1Baseline() const { return m_label1Baseline; }
    void setLabel1Baseline(qreal baseline);
    qreal label2Baseline() const { return m_label2Baseline; }
    void setLabel2Baseline(qreal baseline);

    // Splits the text at its first "." and places label2 at label1's width
    // plus the gap, its baseline on label1's. Runs again whenever the text, the
    // gap or a measurement changes, so a later change of text style keeps both
    // baselines on one line.
    Q_INVOKABLE void updateLabels();

signals:
    void textChanged();
    void gapChanged();
    void labelTextsChanged();
    void label2PositionChanged();
    void metricsChanged();

private:
    void setMetric(qreal &member, qreal value);

    QString m_text = QStringLiteral("");
    qreal m_gap = 0;
    QString m_label1 = QStringLiteral("");
    QString m_label2 = QStringLiteral("");
    qreal m_label2X = 0;
    qreal m_label2Y = 0;
    qreal m_label1Width = 0;
    qreal m_label1Baseline = 0;
    qreal m_label2Baseline = 0;
};
