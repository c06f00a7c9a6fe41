#pragma once

#include <QString>

#include <functional>

struct AppContext;
class SafeFileWriter;
class QWidget;

// How every produced file reaches the disk and the user, whatever its format (spreadsheet,
// PDF, RTF): the confirmation question, the content written through the save-then-rename
// file, the export's own failure message when anything fails (the earlier file then stays
// as it was), and the question that offers to open the new file through the open service.
namespace ExportFlow {

enum class Box { Plain, Warning };

struct Texts {
    QString confirm; // Yes/No before writing; none asked when empty
    QString failure;
    Box failureBox = Box::Plain;
    QString done; // Yes/No after writing, Yes opens the file; none asked when empty
};

// Writes the whole content into the open file; false when anything failed.
using Content = std::function<bool(SafeFileWriter &file)>;

enum class Outcome { Declined, Failed, Written };

Outcome run(AppContext &context, QWidget *parent, const QString &path, const Texts &texts,
            const Content &content);

} // namespace ExportFlow
