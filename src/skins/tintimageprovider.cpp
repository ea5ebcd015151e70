/*
 * Multiplies pictures and colours by a tint. tintedSource() packs the tint and the picture's path
 * into an address; when the QML engine loads it, requestImage() unpacks both, reads the picture
 * through PictureProvider and multiplies it. The class keeps no state between requests, so the
 * address must carry everything.
 */
#include "skins/tintimageprovider.h"

#include "pictureprovider.h"

namespace {

// Alpha counts too: a half-transparent white still changes a picture.
bool isOpaqueWhite(const QColor &colour)
{
    return colour.rgba() == qRgba(255, 255, 255, 255);
}

} // namespace

const QString TintImageProvider::ID = QStringLiteral("tinted");

TintImageProvider::TintImageProvider() : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QUrl TintImageProvider::tintedSource(const QUrl &picture, const QColor &tint)
{
    if (!tint.isValid() || isOpaqueWhite(tint) || PictureProvider::resourcePath(picture).isEmpty())
        return picture;
    // The "#" is cut off since it would start a URL fragment. The path brings its own leading
    // slash, which ends the tint.
    return QUrl(QStringLiteral("image://%1/%2%3")
                        .arg(ID, tint.name(QColor::HexArgb).mid(1), picture.path()));
}

QImage TintImageProvider::multiplied(const QImage &image, const QColor &tint)
{
    // Premultiplied pixels multiply channel by channel: (r, g, b) times the
    // tint's colour and its alpha, alpha times the tint's alpha.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Unsigned 32 bits hold the largest product, 255 * 255 * 255 = 16581375. A red of 200 under a
    // tint with red 128 and alpha 128 gives 200 * 128 * 128 / 65025 = 50.
    const uint tr = uint(tint.red()), tg = uint(tint.green()), tb = uint(tint.blue()), ta = uint(tint.alpha());
    for (int y = 0; y < result.height(); ++y) {
        // scanLine() detaches the pixels, so the caller's image stays unchanged.
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qRgba(int(qRed(pixel) * tr * ta / (255 * 255)), int(qGreen(pixel) * tg * ta / (255 * 255)),
                            int(qBlue(pixel) * tb * ta / (255 * 255)), int(qAlpha(pixel) * ta / 255));
        }
    }
    return result;
}

QColor TintImageProvider::multiplied(const QColor &colour, const QColor &tint)
{
    if (!tint.isValid())
        return colour;
    return QColor::fromRgbF(colour.redF() * tint.redF(), colour.greenF() * tint.greenF(),
                            colour.blueF() * tint.blueF(), colour.alphaF() * tint.alphaF());
}

QImage TintImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(requestedSize)
    // <AARRGGBB>/<density>/<name>
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    // Without a slash, left(-1) yields the whole id, but the path stays empty and the result is a
    // null image.
    const QColor tint(QLatin1Char('#') + id.left(slash));
    const QString path = slash > 0 ? PictureProvider::resourcePath(id.mid(slash + 1)) : QString();
    QImage picture;
    if (tint.isValid() && !path.isEmpty())
        picture = multiplied(PictureProvider::readResource(path), tint);
    if (size)
        *size = picture.size();
    return picture;
}
