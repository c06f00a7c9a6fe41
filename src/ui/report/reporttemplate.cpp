/*
 * Turns an object's text into lines or box characters, works out the sheet's sizes, looks objects
 * up by name and fills them in. Each setter goes through find() and checks the object's kind
 * before it writes, so a wrong name or kind changes nothing and returns false. The pointers handed
 * out lead into the template's own lists, so adding or removing objects can leave them dangling.
 * The static builders return loose objects, which find() sees only once they are put in a list.
 */
#include "ui/report/reporttemplate.h"

#include <QPageSize>

QStringList ReportObject::lines() const {
    // Splitting an empty string would give one empty line, where no text must give no lines. A
    // text of "A\r\nB" gives the two lines A and B.
    if (text.isEmpty())
        return {};
    QString t = text;
    t.remove(u'\r');
    return t.split(u'\n');
}

const QList<int> ReportObject::kDateDigits{0, 1, 3, 4, 6, 7, 8, 9};

QList<QRectF> ReportObject::boxRects() const {
    QList<QRectF> out;
    out.reserve(boxLefts.size());
    for (const double left : boxLefts)
        out.append(QRectF(rect.left() + left, rect.top(), boxWidth, rect.height()));
    return out;
}

QString ReportObject::boxCharacter(int box) const {
    if (box < 0 || box >= boxLefts.size())
        return {};
    // With kDateDigits as sources, box 2 reads position 3, so "25/12/2024" puts the 1 of the month
    // there. A box beyond the end of the sources gets -1 and stays blank.
    const int source = boxSources.isEmpty() ? box : boxSources.value(box, -1);
    // By code point, so that a character outside the basic plane stays one character.
    const QList<uint> characters = text.toUcs4();
    if (source < 0 || source >= characters.size())
        return {};
    const char32_t c = characters.at(source);
    if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Control)
        return {};
    return QString::fromUcs4(&c, 1);
}

ReportPage ReportPage::renamed(const QString &suffix) const {
    ReportPage copy = *this;
    copy.name += suffix;
    for (ReportObject &o : copy.objects)
        o.name += suffix;
    return copy;
}

QPageLayout ReportTemplate::pageLayout() const {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, margins, QPageLayout::Millimeter);
}

QSizeF ReportTemplate::pageSize() const {
    const QSizeF portrait = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return orientation == QPageLayout::Portrait ? portrait : portrait.transposed();
}

// An A4 portrait sheet with the default margins of 10 leaves 190 by 277 mm.
QSizeF ReportTemplate::printableSize() const {
    const QSizeF page = pageSize();
    return {page.width() - margins.left() - margins.right(),
            page.height() - margins.top() - margins.bottom()};
}

// Page objects are searched first, then bands, then fixed pages, and the first match wins. Of
// several objects with one name the later ones can't be reached, so copies of a page need the
// suffix that renamed() adds.
ReportObject *ReportTemplate::find(const QString &objectName) {
    for (ReportObject &o : pageObjects) {
        if (o.name.compare(objectName, Qt::CaseInsensitive) == 0)
            return &o;
    }
    for (ReportBand &b : bands) {
        for (ReportObject &o : b.objects) {
            if (o.name.compare(objectName, Qt::CaseInsensitive) == 0)
                return &o;
        }
    }
    for (ReportPage &p : pages) {
        for (ReportObject &o : p.objects) {
            if (o.name.compare(objectName, Qt::CaseInsensitive) == 0)
                return &o;
        }
    }
    return nullptr;
}

const ReportObject *ReportTemplate::find(const QString &objectName) const {
    return const_cast<ReportTemplate *>(this)->find(objectName);
}

ReportBand *ReportTemplate::band(const QString &bandName) {
    for (ReportBand &b : bands) {
        // Unlike find(), this needs the exact letter case.
        if (b.name == bandName)
            return &b;
    }
    return nullptr;
}

bool ReportTemplate::setText(const QString &objectName, const QString &text) {
    ReportObject *o = find(objectName);
    if (!o || (o->kind != ReportObject::Kind::Memo && o->kind != ReportObject::Kind::Boxes))
        return false;
    o->text = text;
    return true;
}

bool ReportTemplate::setLines(const QString &objectName, const QStringList &lines) {
    ReportObject *o = find(objectName);
    if (!o || o->kind != ReportObject::Kind::Memo)
        return false;
    QString joined;
    qsizetype size = 0;
    for (const QString &l : lines)
        size += l.size() + 1;
    joined.reserve(size);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            joined += u'\n';
        // A line break inside a line would be split again by lines(): {"a\nb", "c"} is stored as
        // "a b\nc" and stays two lines.
        for (const QChar c : lines.at(i))
            joined += c.category() == QChar::Other_Control ? QChar(u' ') : c;
    }
    o->text = joined;
    return true;
}

bool ReportTemplate::setPicture(const QString &objectName, const QImage &image) {
    ReportObject *o = find(objectName);
    if (!o || o->kind != ReportObject::Kind::Picture)
        return false;
    o->picture = image;
    return true;
}

ReportObject ReportTemplate::memo(const QString &objectName, const QRectF &rect, const ReportFont &font,
                                  Qt::Alignment alignment) {
    ReportObject o;
    o.kind = ReportObject::Kind::Memo;
    o.name = objectName;
    o.rect = rect;
    o.font = font;
    o.alignment = alignment;
    return o;
}

ReportObject ReportTemplate::picture(const QString &objectName, const QRectF &rect, const QImage &image) {
    ReportObject o;
    o.kind = ReportObject::Kind::Picture;
    o.name = objectName;
    o.rect = rect;
    o.picture = image;
    return o;
}

ReportObject ReportTemplate::line(const QString &objectName, const QPointF &from, const QPointF &to,
                                  const QColor &color) {
    ReportObject o;
    o.kind = ReportObject::Kind::Line;
    o.name = objectName;
    // The corners are kept as given, so a line drawn upwards or leftwards has a negative height or
    // width. Normalising the rect could change its slope.
    o.rect = QRectF(from, to);
    o.color = color;
    return o;
}

ReportObject ReportTemplate::boxGroup(const QString &objectName, const BoxRow &row, const ReportFont &font) {
    ReportObject o;
    o.kind = ReportObject::Kind::Boxes;
    o.name = objectName;
    o.font = font;
    o.alignment = Qt::AlignCenter;
    o.boxWidth = row.width;
    for (int k = 0; k < row.count; ++k)
        o.boxLefts.append(k * row.pitch);
    // Three boxes 5 wide at a pitch of 6 start at 0, 6 and 12 and span 2 * 6 + 5 = 17; count *
    // pitch would take in the gap after the last box.
    const double span = row.count > 0 ? (row.count - 1) * row.pitch + row.width : 0;
    o.rect = QRectF(row.left, row.top, span, row.height);
    return o;
}
