#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class SafeFileWriter;

// The one spreadsheet format every export of the program writes: an HTML document that
// spreadsheet programs open as a workbook with one named worksheet, in Windows-1252, all
// on one line (no CR or LF byte anywhere).
namespace Spreadsheet {

struct Column {
    QString caption;
    int width = 0;
    bool rightAligned = false; // amount columns
};

// A cell's text as it goes into the file: Windows-1252 bytes; '&', '<' and '>' as
// entities; a character Windows-1252 lacks as "&#N;"; control characters (line breaks
// included) as blanks, so a value can never break the single line.
QByteArray cellBytes(QStringView text);

// Appends to `out` what cellBytes(trimmed text) gives for a text held as its Windows-1252
// bytes, without decoding it: for exports that write straight from archive bytes.
void appendCellFromCp1252(QByteArray &out, QByteArrayView bytes);

// Writes the document chunk by chunk. Rows hold the cells joined as the export's table
// says; each cell is written trimmed, and a row with fewer cells than columns gets empty cells.
class Writer {
public:
    explicit Writer(const QString &path);
    // Writes into a file the caller has opened and commits itself (see finish()).
    explicit Writer(SafeFileWriter &file);
    ~Writer();

    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Creates the file (its previous content stays until commit) and writes the frame up
    // to the header row.
    bool begin(const QString &worksheet, const QList<Column> &columns);
    bool addRow(const QStringList &cells);
    // The same with every cell already as cellBytes gives it (trimmed text).
    bool addEncodedRow(const QList<QByteArray> &cells);
    // Closes the document, leaving the file open; false if any step failed.
    bool finish();
    // Closes the document and replaces the old file; false if any step failed.
    bool commit();

    QString errorString() const;

private:
    bool drain();

    std::unique_ptr<SafeFileWriter> m_owned;
    SafeFileWriter *m_file;
    QList<Column> m_columns;
    QByteArray m_pending;
    bool m_ok = true;
};

// The whole document in memory (what Writer puts in the file).
QByteArray document(const QString &worksheet, const QList<Column> &columns, const QList<QStringList> &rows);

// Writes a whole export; false (with the reason in `error`) when the file could not be
// written completely, in which case any earlier file is left as it was.
bool write(const QString &path, const QString &worksheet, const QList<Column> &columns,
           const QList<QStringList> &rows, QString *error = nullptr);

} // namespace Spreadsheet
