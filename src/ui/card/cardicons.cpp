/*
 * Builds toolbar and field pictures as SVG text and turns them into icons. A request goes from
 * `icon` to `svg`, which looks the key up in a fixed table of drawing fragments, puts the main
 * colour in place of its marker, and wraps the result in an svg element. The finished text then
 * goes to `svgIcon` with a square size. The table is the one piece of shared state; it is filled
 * on first use and is constant from then on, so calls can come in any order and each builds its
 * text afresh.
 */
#include "ui/card/cardicons.h"

#include "ui/svgpicture.h"

#include <QHash>

namespace CardIcons {

namespace {

// 32 x 32 drawings; {c} is the main colour.
const QHash<QString, QString> &drawings() {
    // A local static is built once, at the first call, and not during program start. Keys must
    // match exactly, case included. Each value is a fragment without its svg element, drawn in
    // coordinates from 0 to 32 to suit the viewBox that `svg` adds. Attributes use single quotes,
    // so the C++ literals need no escapes. Shapes are painted in the order written, so a badge or
    // text meant to lie on top has to come last. Six drawings have fixed colours and no {c}:
    // "nuovo", "pdf", "excel", "esci", "cancella" and "logo"; the `colour` argument makes no
    // difference to them.
    static const QHash<QString, QString> d{
        {QStringLiteral("nuovo"),
         QStringLiteral("<path d='M7 3h13l6 6v20H7z' fill='#fff' stroke='#4a5a6a' stroke-width='1.6'/>"
                        "<path d='M20 3v6h6' fill='none' stroke='#4a5a6a' stroke-width='1.6'/>"
                        "<circle cx='22' cy='23' r='7' fill='#2e8b57'/>"
                        "<path d='M22 19v8M18 23h8' stroke='#fff' stroke-width='2.4'/>")},
        {QStringLiteral("salva"),
         QStringLiteral("<path d='M4 4h20l4 4v20H4z' fill='{c}'/><rect x='9' y='4' width='13' height='8' "
                        "fill='#e8eef6'/>"
                        "<rect x='18' y='5.5' width='2.5' height='5' fill='{c}'/>"
                        "<rect x='8' y='17' width='16' height='11' rx='1' fill='#fff'/>"
                        "<path d='M11 21h10M11 24.5h10' stroke='#9fb3cc' stroke-width='1.4'/>")},
        {QStringLiteral("trova"),
         QStringLiteral("<circle cx='13' cy='13' r='8.5' fill='#e8f1fb' stroke='{c}' stroke-width='3'/>"
                        "<path d='M19.5 19.5l8 8' stroke='{c}' stroke-width='4.5' stroke-linecap='round'/>")},
        {QStringLiteral("allega"),
         QStringLiteral(
             "<path d='M20 9l-9.5 9.5a3 3 0 0 0 4.2 4.2L25 12.4a5.5 5.5 0 0 0-7.8-7.8L6.6 15.2a8 8 0 0 0 "
             "11.3 11.3L26 18.4' fill='none' stroke='{c}' stroke-width='2.4' stroke-linecap='round'/>")},
        {QStringLiteral("anteprima"),
         QStringLiteral("<path d='M5 3h14l5 5v21H5z' fill='#fff' stroke='#4a5a6a' stroke-width='1.6'/>"
                        "<path d='M9 11h10M9 15h8' stroke='#9fb3cc' stroke-width='1.6'/>"
                        "<circle cx='18' cy='20' r='5.5' fill='#e8f1fb' stroke='{c}' stroke-width='2.4'/>"
                        "<path d='M22 24l5 5' stroke='{c}' stroke-width='3.2' stroke-linecap='round'/>")},
        {QStringLiteral("stampa"),
         QStringLiteral(
             "<rect x='9' y='3' width='14' height='9' fill='#fff' stroke='#4a5a6a' stroke-width='1.6'/>"
             "<rect x='3' y='11' width='26' height='12' rx='2' fill='{c}'/>"
             "<rect x='9' y='19' width='14' height='10' fill='#fff' stroke='#4a5a6a' stroke-width='1.6'/>"
             "<path d='M12 23h8M12 26h6' stroke='#9fb3cc' stroke-width='1.4'/>"
             "<circle cx='25' cy='15' r='1.4' fill='#9fe39f'/>")},
        {QStringLiteral("pdf"),
         QStringLiteral(
             "<path d='M6 3h14l6 6v20H6z' fill='#fff' stroke='#4a5a6a' stroke-width='1.6'/>"
             "<rect x='3' y='14' width='21' height='10' rx='2' fill='#c0392b'/>"
             "<text x='13.5' y='22' font-family='sans-serif' font-size='8' font-weight='bold' fill='#fff' "
             "text-anchor='middle'>PDF</text>")},
        {QStringLiteral("primo"), QStringLiteral("<rect x='5' y='7' width='3.5' height='18' "
                                                 "fill='{c}'/><path d='M27 7L10 16l17 9z' fill='{c}'/>")},
        {QStringLiteral("indietro"), QStringLiteral("<path d='M24 6L7 16l17 10z' fill='{c}'/>")},
        {QStringLiteral("avanti"), QStringLiteral("<path d='M8 6l17 10L8 26z' fill='{c}'/>")},
        {QStringLiteral("ultimo"), QStringLiteral("<path d='M5 7l17 9L5 25z' fill='{c}'/><rect x='23.5' "
                                                  "y='7' width='3.5' height='18' fill='{c}'/>")},
        {QStringLiteral("excel"),
         QStringLiteral("<rect x='4' y='4' width='24' height='24' rx='2' fill='#fff' stroke='#1e7145' "
                        "stroke-width='1.8'/>"
                        "<path d='M4 11h24M4 18h24M12 4v24M20 4v24' stroke='#7fbf9a' stroke-width='1.2'/>"
                        "<rect x='2' y='9' width='14' height='14' rx='2' fill='#1e7145'/>"
                        "<path d='M5.5 12.5l7 7M12.5 12.5l-7 7' stroke='#fff' stroke-width='2'/>")},
        {QStringLiteral("guida"),
         QStringLiteral(
             "<circle cx='16' cy='16' r='13' fill='{c}'/>"
             "<text x='16' y='22.5' font-family='sans-serif' font-size='19' font-weight='bold' fill='#fff' "
             "text-anchor='middle'>?</text>")},
        {QStringLiteral("esci"),
         QStringLiteral("<path d='M5 3h14v26H5z' fill='#e9dcc7' stroke='#7a5c3a' stroke-width='1.6'/>"
                        "<circle cx='16' cy='16' r='1.3' fill='#7a5c3a'/>"
                        "<path d='M17 16h12M24 11l5 5-5 5' fill='none' stroke='#c0392b' stroke-width='2.6' "
                        "stroke-linecap='round' stroke-linejoin='round'/>")},
        {QStringLiteral("importa"),
         QStringLiteral("<path d='M4 18v9h24v-9' fill='none' stroke='#4a5a6a' stroke-width='2.2'/>"
                        "<path d='M16 3v16M10 13l6 6 6-6' fill='none' stroke='{c}' stroke-width='3' "
                        "stroke-linecap='round' stroke-linejoin='round'/>")},
        {QStringLiteral("codfisc"),
         QStringLiteral(
             "<rect x='2' y='6' width='28' height='20' rx='3' fill='#e8f1fb' stroke='{c}' "
             "stroke-width='1.8'/>"
             "<text x='11' y='20' font-family='sans-serif' font-size='9' font-weight='bold' fill='{c}' "
             "text-anchor='middle'>CF</text>"
             "<path d='M19 16l3 3 6-7' fill='none' stroke='#2e8b57' stroke-width='2.6' "
             "stroke-linecap='round' stroke-linejoin='round'/>")},
        {QStringLiteral("partitaiva"),
         QStringLiteral(
             "<rect x='2' y='6' width='28' height='20' rx='3' fill='#e8f1fb' stroke='{c}' "
             "stroke-width='1.8'/>"
             "<text x='11.5' y='19.5' font-family='sans-serif' font-size='8' font-weight='bold' fill='{c}' "
             "text-anchor='middle'>IVA</text>"
             "<path d='M20 16l3 3 5-7' fill='none' stroke='#2e8b57' stroke-width='2.6' "
             "stroke-linecap='round' stroke-linejoin='round'/>")},
        {QStringLiteral("email"),
         QStringLiteral(
             "<rect x='3' y='7' width='26' height='18' rx='2' fill='#fff' stroke='{c}' stroke-width='2'/>"
             "<path d='M4 8l12 10 12-10' fill='none' stroke='{c}' stroke-width='2'/>")},
        {QStringLiteral("cancella"),
         QStringLiteral(
             "<circle cx='16' cy='16' r='12' fill='#c0392b'/>"
             "<path d='M11 11l10 10M21 11l-10 10' stroke='#fff' stroke-width='3' stroke-linecap='round'/>")},
        {QStringLiteral("immobile"),
         QStringLiteral("<path d='M3 15L16 4l13 11' fill='none' stroke='{c}' stroke-width='2.6' "
                        "stroke-linejoin='round'/>"
                        "<path d='M7 13v15h18V13' fill='#fff' stroke='{c}' stroke-width='2.2'/>"
                        "<rect x='13' y='19' width='6' height='9' fill='{c}'/>")},
        {QStringLiteral("locatore"),
         QStringLiteral(
             "<circle cx='13' cy='10' r='6' fill='{c}'/><path d='M2 29c1-9 21-9 22 0z' fill='{c}'/>"
             "<circle cx='25' cy='18' r='3.5' fill='none' stroke='#d4a017' stroke-width='2'/>"
             "<path d='M25 21.5V29M25 26h3' stroke='#d4a017' stroke-width='2'/>")},
        {QStringLiteral("conduttore"),
         QStringLiteral(
             "<circle cx='16' cy='10' r='6.5' fill='{c}'/><path d='M4 29c1-10 23-10 24 0z' fill='{c}'/>")},
        {QStringLiteral("contratto"),
         QStringLiteral(
             "<path d='M6 3h15l5 5v21H6z' fill='#fff' stroke='{c}' stroke-width='2'/>"
             "<path d='M10 10h10M10 14h12M10 18h8' stroke='{c}' stroke-width='1.6'/>"
             "<path d='M11 25c2-3 3 1 5-1s3 1 5-1' fill='none' stroke='#c0392b' stroke-width='1.6'/>")},
        {QStringLiteral("logo"),
         QStringLiteral("<path d='M2 16L16 4l14 12' fill='none' stroke='#1f5fa8' stroke-width='2.8' "
                        "stroke-linejoin='round'/>"
                        "<path d='M6 14v15h20V14' fill='#f4f8fd' stroke='#1f5fa8' stroke-width='2.2'/>"
                        "<rect x='10' y='17' width='5' height='5' fill='#d4a017'/>"
                        "<rect x='17' y='17' width='5' height='5' fill='#d4a017'/>"
                        "<rect x='13.5' y='23' width='5' height='6' fill='#1f5fa8'/>")},
    };
    // The reference stays good after the call because the table is static; a caller that wants to
    // change a drawing must work on its own copy.
    return d;
}

} // namespace

// Makes a complete SVG document for one key, in three steps: copy the fragment, fill in the
// colour, add the outer element. No step reports a failure: an unknown key still gives a
// well-formed document, only with nothing drawn in it. A misspelt key therefore shows up as a
// blank picture and not as an error. When adding a drawing, add its key to the list in the header
// too, since nothing here checks one against the other.
QString svg(const QString &key, const QString &colour) {
    // `value` gives an empty string for a key that is not in the table, and does not insert it.
    // `body` shares its data with the table entry until it is changed; the replacement below then
    // works on a separate copy, so the {c} marks in the table survive for the next call with
    // another colour.
    QString body = drawings().value(key);
    // Every {c} is replaced, not just the first: "salva" has two, the disk's body and the small
    // bar on its shutter, and both must get the same colour. The colour goes in exactly as given,
    // between the single quotes of a fill or stroke attribute, so it has to be a colour value SVG
    // understands, such as #c0392b. An empty colour, which is also the default argument, means the
    // blue #1f5fa8.
    body.replace(QStringLiteral("{c}"), colour.isEmpty() ? QStringLiteral("#1f5fa8") : colour);
    // The xmlns is needed for a standalone SVG document to be recognised as one. The viewBox sets
    // the units of the drawing and not its size on screen: shown in a square of 24, the scale is
    // 24 / 32 = 0.75, so a stroke of 2.4 units comes out 1.8 wide. Drawings therefore need no
    // variant for each size.
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 32 32'>") + body +
           QStringLiteral("</svg>");
}

// One `size` serves as both width and height, which fits the square 32 by 32 viewBox without
// stretching or empty margins. The text is built again at each call, as no icon is kept here.
QIcon icon(const QString &key, int size, const QString &colour) {
    return svgIcon(svg(key, colour), QSize(size, size));
}

} // namespace CardIcons
