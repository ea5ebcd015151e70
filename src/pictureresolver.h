#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Picks the variant of a picture for the screen's density. Every picture is a
// PNG drawn at three densities, in res/mdpi (1x), res/hdpi (1.5x) and
// res/xhdpi (2x); the layouts are written in units of 160 dpi, which Qt maps
// to device pixels by the device pixel ratio. Qt Quick itself only sizes
// pictures named "@2x", so the 1.5x folder needs this resolver: QML shows a
// picture through DensityImage, which divides the drawn size by scale.
class PictureResolver : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Pictures)
    QML_SINGLETON
    // "mdpi", "hdpi" or "xhdpi".
    Q_PROPERTY(QString density READ density NOTIFY densityChanged)
    // Pixels of the chosen variant per layout unit: 1, 1.5 or 2.
    Q_PROPERTY(qreal scale READ scale NOTIFY densityChanged)

public:
    static PictureResolver *instance();
    static PictureResolver *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The density class of a device pixel ratio: below 1.25 "mdpi", below
    // 1.75 "hdpi", else "xhdpi".
    static QString densityForRatio(qreal devicePixelRatio);
    static qreal scaleOfDensity(const QString &density);

    QString density() const { return m_density; }
    qreal scale() const { return scaleOfDensity(m_density); }
    // Follows the device pixel ratio of the screen the application shows on.
    void setDevicePixelRatio(qreal ratio);

    // image://pictures/<density>/<name>, the picture of the resource
    // qrc:/qt/qml/MyTarsel/res/<density>/<name>.png (PictureProvider, which
    // the singleton installs in its engine); empty for an empty name.
    Q_INVOKABLE QUrl source(const QString &name) const;

signals:
    void densityChanged();

private:
    explicit PictureResolver(QObject *parent = nullptr);

    QString m_density;
};
