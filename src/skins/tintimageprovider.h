#pragma once

#include <QColor>
#include <QImage>
#include <QQuickImageProvider>
#include <QUrl>

// Pictures multiplied by a colour, for the skins that take their host's base
// colour as a tint. The multiplication is done here, on the image, so that the
// tint shows on every renderer, the software one included (it draws no shader
// effects). A tinted picture's address is
//     image://tinted/<AARRGGBB>/<density>/<name>
// as tintedSource() makes it from the picture's image://pictures address;
// only pictures of the application's resources are read.
class TintImageProvider : public QQuickImageProvider
{
public:
    static const QString ID;

    TintImageProvider();

    // The address of `picture` (from PictureResolver::source) multiplied by
    // `tint`; the picture's own address when the tint is opaque white
    // (multiplying changes nothing) or invalid, or the address is not one of
    // a picture of res/.
    static QUrl tintedSource(const QUrl &picture, const QColor &tint);
    // Every channel of every pixel, alpha included, times the tint's.
    static QImage multiplied(const QImage &image, const QColor &tint);
    static QColor multiplied(const QColor &colour, const QColor &tint);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
