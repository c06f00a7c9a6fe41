#include "common/spreadsheet.h"

#include "common/cp1252.h"
#include "common/safefile.h"
#include "common/text.h"

#include <array>

namespace Spreadsheet {

namespace {

// Chunks are gathered and handed to the file in blocks of this size: each block is one
// checked write, so a large export does not cost one system call per cell.
constexpr qsizetype kBlock = 64 * 1024;

void appendHead(QByteArray &out, const QString &worksheet, const QList<Column> &columns) {
    out += "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""
           " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
           " xmlns=\"http://www.w3.org/TR/REC-html40\">"
           "<head>"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<!--[if gte mso 9]><xml>"
           "<x:ExcelWorkbook>"
           "<x:ExcelWorksheets>"
           "<x:ExcelWorksheet>"
           "<x:Name>";
    out += cellBytes(worksheet);
    out += "</x:Name>"
           "<x:WorksheetOptions>"
           "<x:Selected/>"
           "<x:Panes>"
           "<x:Pane>"
           "<x:Number>1</x:Number>"
           "<x:ActiveRow>3</x:ActiveRow>"
           "</x:Pane>"
           "</x:Panes>"
           "<x:ProtectContents>False</x:ProtectContents>"
           "<x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios>"
           "</x:WorksheetOptions>"
           "</x:ExcelWorksheet>"
           "</x:ExcelWorksheets>"
           "</x:ExcelWorkbook>"
           "</xml><![endif]-->"
           "</head>"
           "<body>"
           "<table x:str>"
           "<tr>";
    for (const Column &c : columns) {
        out += "<td style=\"text-align: left; font-weight: bold;\" width=";
        out += QByteArray::number(c.width);
        out += '>';
        out += cellBytes(c.caption);
        out += "</td>";
    }
    out += "</tr>";
}

template <typename Cell>
void appendRow(QByteArray &out, const QList<Column> &columns, qsizetype count, Cell &&cell) {
    out += "<tr>";
    for (qsizetype i = 0; i < columns.size(); ++i) {
        out += columns.at(i).rightAligned ? "<td style=\"text-align: right;\">"
                                          : "<td style=\"text-align: left;\">";
        if (i < count)
            cell(i);
        out += "</td>";
    }
    out += "</tr>";
}

void appendRow(QByteArray &out, const QList<Column> &columns, const QStringList &cells) {
    appendRow(out, columns, cells.size(), [&](qsizetype i) { out += cellBytes(Text::trim(cells.at(i))); });
}

// What each Windows-1252 byte becomes in a cell: itself, an entity, or a blank for the
// bytes that decode to control characters (the five undefined bytes among them).
struct ByteTable {
    std::array<const char *, 256> entity{};
    std::array<char, 256> byte{};

    ByteTable() {
        for (int b = 0; b < 256; ++b) {
            const char c = char(b);
            const QString decoded = Cp1252::decode(QByteArrayView(&c, 1));
            byte[size_t(b)] = decoded.at(0).category() == QChar::Other_Control ? ' ' : c;
        }
        entity[uchar('&')] = "&amp;";
        entity[uchar('<')] = "&lt;";
        entity[uchar('>')] = "&gt;";
    }
};

const ByteTable &byteTable() {
    static const ByteTable t;
    return t;
}

constexpr char kTail[] = "</table></body></html>";

} // namespace

void appendCellFromCp1252(QByteArray &out, QByteArrayView bytes) {
    // Trimming works on the bytes as it does on the text: a byte up to 0x20 decodes to
    // the same code, every other byte to a higher one.
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && uchar(bytes[begin]) <= 0x20)
        ++begin;
    while (end > begin && uchar(bytes[end - 1]) <= 0x20)
        --end;
    const ByteTable &t = byteTable();
    // The bytes that stay themselves go in by runs, one append each.
    qsizetype run = begin;
    for (qsizetype i = begin; i < end; ++i) {
        const uchar b = uchar(bytes[i]);
        if (!t.entity[b] && t.byte[b] == char(b))
            continue;
        out.append(bytes.data() + run, i - run);
        if (t.entity[b])
            out += t.entity[b];
        else
            out += t.byte[b];
        run = i + 1;
    }
    out.append(bytes.data() + run, end - run);
}

QByteArray cellBytes(QStringView text) {
    // Most cells need nothing but the code page: one pass finds out.
    bool plain = true;
    for (const QChar c : text) {
        if (c == u'&' || c == u'<' || c == u'>' || c.category() == QChar::Other_Control) {
            plain = false;
            break;
        }
    }
    if (plain) {
        bool ok = true;
        QByteArray bytes = Cp1252::encode(text, &ok);
        if (ok)
            return bytes;
    }

    QByteArray out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'&') {
            out += "&amp;";
        } else if (c == u'<') {
            out += "&lt;";
        } else if (c == u'>') {
            out += "&gt;";
        } else if (c.category() == QChar::Other_Control) {
            out += ' ';
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += "&#" + QByteArray::number(QChar::surrogateToUcs4(c, text[i + 1])) + ';';
            ++i;
        } else {
            bool ok = true;
            const QByteArray byte = Cp1252::encode(QStringView(&c, 1), &ok);
            if (ok)
                out += byte;
            else
                out += "&#" + QByteArray::number(c.unicode()) + ';';
        }
    }
    return out;
}

Writer::Writer(const QString &path)
    : m_owned(std::make_unique<SafeFileWriter>(path)), m_file(m_owned.get()) {}

Writer::Writer(SafeFileWriter &file) : m_file(&file) {}

// An uncommitted writer leaves the old file as it was (its temporary file is dropped).
Writer::~Writer() = default;

bool Writer::begin(const QString &worksheet, const QList<Column> &columns) {
    m_columns = columns;
    if (m_owned && !m_file->open()) {
        m_ok = false;
        return false;
    }
    appendHead(m_pending, worksheet, columns);
    return drain();
}

bool Writer::addRow(const QStringList &cells) {
    if (!m_ok)
        return false;
    appendRow(m_pending, m_columns, cells);
    return m_pending.size() < kBlock || drain();
}

bool Writer::addEncodedRow(const QList<QByteArray> &cells) {
    if (!m_ok)
        return false;
    appendRow(m_pending, m_columns, cells.size(), [&](qsizetype i) { m_pending += cells.at(i); });
    return m_pending.size() < kBlock || drain();
}

bool Writer::finish() {
    if (!m_ok)
        return false;
    m_pending += kTail;
    return drain();
}

bool Writer::commit() {
    m_ok = finish() && m_file->commit();
    return m_ok;
}

QString Writer::errorString() const {
    return m_file->errorString();
}

bool Writer::drain() {
    if (m_ok && !m_pending.isEmpty())
        m_ok = m_file->write(m_pending);
    // Keeps the block's memory for the next one: a large export reuses one buffer.
    m_pending.resize(0);
    return m_ok;
}

QByteArray document(const QString &worksheet, const QList<Column> &columns, const QList<QStringList> &rows) {
    QByteArray out;
    appendHead(out, worksheet, columns);
    for (const QStringList &r : rows)
        appendRow(out, columns, r);
    out += kTail;
    return out;
}

bool write(const QString &path, const QString &worksheet, const QList<Column> &columns,
           const QList<QStringList> &rows, QString *error) {
    Writer writer(path);
    bool ok = writer.begin(worksheet, columns);
    for (qsizetype i = 0; ok && i < rows.size(); ++i)
        ok = writer.addRow(rows.at(i));
    ok = ok && writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

} // namespace Spreadsheet
