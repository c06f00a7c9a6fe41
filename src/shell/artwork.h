#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// The shell's pictures, all drawn here: vector drawings of our own rendered at the size
// they are shown, so they stay sharp on any screen.
namespace Art {

// The maker named by the credits and the banner, and its addresses (placeholders under
// an example domain).
inline const QString kMaker = QStringLiteral("Casalvo Software");
inline const QString kWebPage = QStringLiteral("https://www.example.com/");
inline const QString kWebShown = QStringLiteral("www.example.com");
inline const QString kInfoMail = QStringLiteral("info@example.com");

// Colours shared by the shell's windows.
inline const QColor kNavy{0x1F, 0x3A, 0x5F};
inline const QColor kCrimson{0xDC, 0x14, 0x3C};

// A drawing of the resource folder (":/shell/<name>.svg") at `size`, centred, keeping its
// proportions.
QPixmap drawing(const QString &name, QSize size);

// A function tile: a rounded card in the tile's colour with its drawing.
QPixmap tile(const QString &drawingName, QColor colour, QSize size, bool highlighted);
// A tile's caption: the words on a rounded band of the tile's colour.
QPixmap caption(const QString &text, QColor colour, QSize size, bool highlighted);

enum class Sign { Info, Help, Copyright, Exit };
// The round corner icons of the start window.
QPixmap sign(Sign which, QSize size, bool highlighted);

// The product's name with its house, for window headers; `light` draws it for a dark background.
QPixmap productLogo(QSize size, bool light = false, bool withHouse = true);
// The start window's subtitle.
QPixmap subtitle(QSize size);
// The start window's banner with the maker's name and web address.
QPixmap banner(QSize size, bool highlighted);
// The header band of the login and password-change windows, with the window's own words.
QPixmap headerBand(QSize size, const QString &words);
// The about window's picture.
QPixmap aboutPicture(QSize size);
// The credits window's picture.
QPixmap creditsPicture(QSize size);

} // namespace Art
