#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QString>
#include <QUrl>

// Serves the pictures of res/ to Image items, at image://pictures/<density>/<name>
// (PictureResolver::source). It reads them with the PNG reader built into Qt
// and nothing else, so that showing the first picture does not load and
// query every image format plugin of the system, as Qt Quick does for a
// picture it reads from a file or a resource itself.
class PictureProvider : public QQuickImageProvider
{
public:
    static const QString ID;

    PictureProvider();

    // The resource that holds the picture of a pictures address,
    // ":/qt/qml/MyTarsel/res/<density>/<name>.png"; empty for any other
    // address, a density other than the three, or a name that is not plain
    // letters, digits and underscores.
    static QString resourcePath(const QUrl &picture);
    // The same for the part of the address after "image://pictures/".
    static QString resourcePath(const QString &id);
    // The picture of a resource path (empty when the path is empty).
    static QImage readResource(const QString &path);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
