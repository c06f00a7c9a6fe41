/*
 * Draws the default and blank logos, and loads and saves the logo file. Loading falls back to the
 * default, so callers always get a picture.
 */
#include "ui/picker/logoimage.h"

#include "common/safefile.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace LogoImage {

QImage defaultLogo() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(150);
    QPainterPath euro;
    euro.addText(0, 0, font, QString(QChar(0x20AC)));
    // addText places the text by its baseline, so the glyph is centred by its measured box,
    // whatever margins the font has.
    const QRectF box = euro.boundingRect();
    euro.translate(kWidth / 2.0 - box.center().x(), kHeight / 2.0 - box.center().y());
    p.fillPath(euro, QColor(0x1F, 0x4E, 0xB4));
    return image;
}

QImage blankLogo() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage loadOrDefault(const QString &path) {
    QImage image;
    if (!image.load(path) || image.isNull())
        return defaultLogo();
    return image;
}

bool save(const QString &path, const QImage &image, QString *error) {
    // The picture is encoded in memory first, so a failed encoding returns before the file at
    // `path` is touched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP")) {
        if (error)
            *error = QStringLiteral("picture could not be encoded");
        return false;
    }
    return saveFile(path, bytes, error);
}

} // namespace LogoImage
