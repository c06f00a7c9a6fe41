/*
 * Lays out a letter as a report in two steps. build() makes the template from the letter
 * definition: a title band of fixed height and a body band with a single stretching text. filled()
 * calls build() and then sets the texts derived from the window's values, sending the body through
 * wrapped() first, which needs the font, width and padding of the template's own body object.
 * Object names link the two steps, so a name changed in build() must still match what
 * Letters::reportTexts() returns.
 */
#include "correspondence/letterreport.h"

#include "common/markup.h"

#include <QImage>
#include <QTextLayout>

namespace LetterReport {

namespace {

// The box height in millimetres is half the point size: 10 points give 5 mm, 8 points give 4.
// Markup is switched on, so a text placed here has its bold marks interpreted.
ReportObject text(const char *name, double left, double top, double width, double size,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    ReportObject o = ReportTemplate::memo(QLatin1String(name), QRectF(left, top, width, size * 0.5),
                                          ReportFont{QStringLiteral("Arial"), size, false, false}, align);
    o.markup = true;
    return o;
}

ReportObject rule(const char *name, double top) {
    ReportObject o = ReportTemplate::line(QLatin1String(name), QPointF(0, top), QPointF(190, top), Qt::black);
    o.penWidth = 0.3;
    return o;
}

// The page breaks of a stretching text count its lines, so the body is broken into the
// lines it prints as, each line carrying its own bold marks.
QString wrapped(const QString &markup, const ReportObject &memo) {
    // One pixel is enough, because the layout takes only the resolution from this image. It must
    // agree with the 600 used for the width below.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(23622); // 600 dpi
    device.setDotsPerMeterY(23622);
    QFont font(memo.font.family);
    font.setPointSizeF(memo.font.pointSize);
    font.setStyleStrategy(QFont::PreferNoShaping);
    // A little narrower than the box, so that no line wraps again when printed.
    const double width = (memo.rect.width() - 2 * memo.padding) * 0.97 / 25.4 * 600;

    QStringList out;
    QString text = markup;
    text.remove(u'\r');
    for (const QString &paragraph : text.split(u'\n')) {
        // The paragraph without its marks. The bold ranges are positions in this string, which are
        // also the positions the layout reports: "ab<b>cd</b>" gives "abcd" with bold from 2 to 4,
        // end excluded.
        QString plain;
        QList<QPair<qsizetype, qsizetype>> bold; // start, end
        QList<QTextLayout::FormatRange> formats;
        for (const Markup::Run &run : Markup::parse(paragraph)) {
            if (run.bold) {
                bold.append({plain.size(), plain.size() + run.text.size()});
                QTextLayout::FormatRange range;
                range.start = int(plain.size());
                range.length = int(run.text.size());
                range.format.setFontWeight(QFont::Bold);
                formats.append(range);
            }
            plain += run.text;
        }
        QTextLayout layout(plain, font, &device);
        // Bold letters are usually wider, so the layout must know the bold ranges to break lines
        // where the printed text will.
        layout.setFormats(formats);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QList<QPair<qsizetype, qsizetype>> lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the length is read, since it decides how much text
            // the line takes.
            line.setLineWidth(width);
            lines.append({line.textStart(), line.textStart() + line.textLength()});
        }
        layout.endLayout();
        // A paragraph without lines still adds one empty line, so blank lines in the letter are
        // kept.
        if (lines.isEmpty())
            lines.append({0, 0});
        for (const auto &[from, to] : lines) {
            QString line;
            // Each pass runs to the next bold boundary or the line's end. For "abcdef" with bold
            // from 2 to 4 the segments are 0-2, 2-4 and 4-6, giving "ab<b>cd</b>ef". A bold range
            // that crosses a line break is closed at the line's end and opened again on the next
            // line.
            for (qsizetype i = from; i < to;) {
                qsizetype end = to;
                bool isBold = false;
                for (const auto &[b0, b1] : bold) {
                    if (i >= b0 && i < b1) {
                        isBold = true;
                        end = qMin(end, b1);
                    } else if (b0 > i) {
                        end = qMin(end, b0);
                    }
                }
                // The text was parsed out of markup and goes back into markup, so its special
                // characters must be escaped again.
                const QString segment = Markup::escape(QStringView(plain).mid(i, end - i));
                line += isBold ? QStringLiteral("<b>") + segment + QStringLiteral("</b>") : segment;
                i = end;
            }
            // An empty bold span at the line's start stays visible as what it is: nothing.
            out.append(line);
        }
    }
    return out.join(u'\n');
}

} // namespace

ReportTemplate build(const Letters::LetterDef &letter) {
    const bool named = letter.addressee == Letters::Addressee::Named;
    const bool oneLine = letter.titleLines.size() == 1;
    const bool mayor = letter.heading.startsWith(QLatin1String("Al Sig."));

    ReportBand head{QStringLiteral("ReportTitle"), ReportBand::Kind::ReportTitle, 89, {}};
    head.objects << text("titRaccomandataAR", 128, 3, 59, 10, Qt::AlignCenter);
    head.objects << text("txtLocatore", 3, 3, 122, 10) << text("txtIndirizzoLoc", 3, 8.8, 186, 10)
                 << text("txtComuneLoc", 3, 14.6, 186, 10);
    head.objects << text("titTelCasa", 3, 21, 23, 8) << text("titTelUff", 3, 25, 23, 8)
                 << text("titTelCel", 3, 29, 23, 8);
    head.objects << text("txtTelCasa", 27, 21, 120, 8) << text("txtTelUff", 27, 25, 120, 8)
                 << text("txtTelCel", 27, 29, 120, 8);
    head.objects << text("titSpettabile", 80, 33, mayor ? 67 : 30, 10);
    if (named)
        head.objects << text("txtDestinatario", 84, 39, 105, 10) << text("txtViaDest", 84, 45.2, 105, 10)
                     << text("txtComuneDest", 84, 51.2, 105, 10);
    else
        head.objects << text("txtConduttore", 84, 39, 105, 10) << text("txtIndirizzoCon", 84, 45.2, 105, 10)
                     << text("txtComuneCon", 84, 51.2, 105, 10);
    head.objects << text("txtLuogo", 84, 60, 105, 10);
    head.objects << rule("linSepara02", 70);
    // With two title lines the first ends at 76.4, the second runs from 77 to 82 and the rule lies
    // at 83.6. With one line the rule moves up to 79.6. Both stay inside the band's height of 89.
    const double titleTop = oneLine ? 72 : 71.4;
    head.objects << text("titOggetto", 3, titleTop, 24, 10) << text("txtOggetto01", 30, titleTop, 159, 10);
    if (!oneLine)
        head.objects << text("txtOggetto02", 30, 77, 159, 10);
    head.objects << rule("linSepara01", oneLine ? 79.6 : 83.6);
    // The registered-mail mark's frame: four rules round its text.
    for (const auto &[name, from, to] : {std::tuple{"shpRaccomandataAR", QPointF(127, 2), QPointF(188, 2)},
                                         std::tuple{"shpRaccomandataAR2", QPointF(127, 10), QPointF(188, 10)},
                                         std::tuple{"shpRaccomandataAR3", QPointF(127, 2), QPointF(127, 10)},
                                         std::tuple{"shpRaccomandataAR4", QPointF(188, 2), QPointF(188, 10)}})
        head.objects << ReportTemplate::line(QLatin1String(name), from, to, Qt::black);

    ReportBand body{QStringLiteral("MasterData"), ReportBand::Kind::MasterData, 0, {}};
    ReportObject corpo = text("txtCorpo", 3, 0, 185, 11);
    // The height starts at zero and comes from the text, as stretch is on.
    corpo.rect.setHeight(0);
    corpo.alignment = Qt::AlignLeft | Qt::AlignTop;
    corpo.wordWrap = true;
    corpo.stretch = true;
    body.objects << corpo;

    ReportTemplate t;
    t.name = QStringLiteral("Lettera del Locatore");
    t.orientation = QPageLayout::Portrait;
    t.margins = QMarginsF(10, 10, 10, 10);
    t.bands << head << body;
    t.setText(QStringLiteral("titTelCasa"), QStringLiteral("Tel. casa:"));
    t.setText(QStringLiteral("titTelUff"), QStringLiteral("Tel. ufficio:"));
    t.setText(QStringLiteral("titTelCel"), QStringLiteral("Tel. cellulare:"));
    t.setText(QStringLiteral("titOggetto"), QStringLiteral("OGGETTO:"));
    return t;
}

ReportTemplate filled(const Letters::LetterDef &letter, const Letters::Lookup &value) {
    ReportTemplate t = build(letter);
    for (const auto &[name, text] : Letters::reportTexts(letter, value)) {
        // Dereferencing the result of find() relies on build() adding txtCorpo for every letter.
        if (name == u"txtCorpo")
            t.setText(name, wrapped(text, *t.find(name)));
        else
            t.setText(name, text);
    }
    return t;
}

} // namespace LetterReport
