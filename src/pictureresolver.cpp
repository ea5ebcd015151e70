/*
 * Sorts a device pixel ratio into a density class and builds image addresses from that class. The
 * primary screen gives the first ratio and setDevicePixelRatio the later ones. An address carries
 * the density of the moment it was built, so it has to be asked for again after densityChanged.
 */
#include "pictureresolver.h"

#include "pictureprovider.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>

PictureResolver::PictureResolver(QObject *parent) : QObject(parent)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    m_density = densityForRatio(screen ? screen->devicePixelRatio() : 1.0);
}

// The constructor asks for the screen and qApp becomes the parent, so the first call must come
// after the application object is made.
PictureResolver *PictureResolver::instance()
{
    static PictureResolver *resolver = new PictureResolver(qApp);
    return resolver;
}

PictureResolver *PictureResolver::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    if (qmlEngine && !qmlEngine->imageProvider(PictureProvider::ID))
        qmlEngine->addImageProvider(PictureProvider::ID, new PictureProvider);
    PictureResolver *resolver = instance();
    // One resolver serves every engine; without this an engine would delete it along with itself.
    QQmlEngine::setObjectOwnership(resolver, QQmlEngine::CppOwnership);
    return resolver;
}

QString PictureResolver::densityForRatio(qreal devicePixelRatio)
{
    if (devicePixelRatio < 1.25)
        return QStringLiteral("mdpi");
    if (devicePixelRatio < 1.75)
        return QStringLiteral("hdpi");
    return QStringLiteral("xhdpi");
}

qreal PictureResolver::scaleOfDensity(const QString &density)
{
    if (density == QLatin1String("xhdpi"))
        return 2.0;
    if (density == QLatin1String("hdpi"))
        return 1.5;
    return 1.0;
}

void PictureResolver::setDevicePixelRatio(qreal ratio)
{
    const QString density = densityForRatio(ratio);
    // A move from 1.5 to 1.6 stays in "hdpi" and emits nothing.
    if (density == m_density)
        return;
    m_density = density;
    emit densityChanged();
}

QUrl PictureResolver::source(const QString &name) const
{
    if (name.isEmpty())
        return {};
    return QUrl(QStringLiteral("image://%1/%2/%3").arg(PictureProvider::ID, m_density, name));
}
