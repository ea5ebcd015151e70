/*
 * Turns a picture address into a resource path and loads the PNG found there, scaled on request. A
 * URL is first reduced to its id, so one parser decides what is accepted. A refusal travels as an
 * empty path, which readResource answers with a null image, and requestImage returns that null
 * image unscaled.
 */
#include "pictureprovider.h"

#include <QImageReader>

namespace {

// The limit of 128 is needed because isLetterOrNumber also accepts letters such as é. With dots
// and slashes refused, a name cannot lead out of its density folder.
bool isPlainName(QStringView name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

} // namespace

const QString PictureProvider::ID = QStringLiteral("pictures");

PictureProvider::PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QString PictureProvider::resourcePath(const QString &id)
{
    // "hdpi/a/b" splits at the first slash, so its name is "a/b" and fails isPlainName.
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    const QStringView density = QStringView(id).left(slash);
    const QStringView name = QStringView(id).mid(slash + 1);
    if (density != u"mdpi" && density != u"hdpi" && density != u"xhdpi")
        return {};
    if (!isPlainName(name))
        return {};
    return QStringLiteral(":/qt/qml/MyTarsel/res/%1/%2.png").arg(density, name);
}

QString PictureProvider::resourcePath(const QUrl &picture)
{
    if (picture.scheme() != QLatin1String("image") || picture.host() != ID)
        return {};
    const QString path = picture.path();
    return path.startsWith(QLatin1Char('/')) ? resourcePath(path.mid(1)) : QString();
}

QImage PictureProvider::readResource(const QString &path)
{
    if (path.isEmpty())
        return {};
    // Told the format and not to guess it, the reader takes Qt's own PNG
    // handler without asking the plugins whether they know the format.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage picture = readResource(resourcePath(id));
    // A request with a zero or negative side leaves the picture at its stored size.
    if (!picture.isNull() && requestedSize.isValid() && !requestedSize.isEmpty() && requestedSize != picture.size())
        picture = picture.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = picture.size();
    return picture;
}
