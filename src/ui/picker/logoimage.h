#pragma once

#include <QImage>
#include <QString>

// The issuer's logo `Logo.bmp`, printed on receipts, notices and invoices.
namespace LogoImage {

inline constexpr int kWidth = 297;
inline constexpr int kHeight = 184;

// The picture used when there is no logo: a blue euro sign on white, 297 x 184.
QImage defaultLogo();
// The erased logo: a white picture of 2 x 2 pixels, which prints as nothing.
QImage blankLogo();

// The picture in `path`, or the default logo when it is missing or not a picture.
QImage loadOrDefault(const QString &path);

// Writes the picture as a BMP file through a save-then-rename file: a failure leaves
// the previous file as it was.
bool save(const QString &path, const QImage &image, QString *error = nullptr);

} // namespace LogoImage
