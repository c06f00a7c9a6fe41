#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <functional>

struct AppContext;
class QVBoxLayout;
struct ReportTemplate;

// The small window in front of a print, a preview or a PDF of a document: a heading, an
// explanation in two parts, room for the window's own choices, and "Annulla" beside the
// button that runs it. Each showing loads the logo afresh.
class OutputWindow : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        QString className;
        QString title;
        QString heading;
        int headingPoints = 18;
        QStringList upper;      // lblInfo01..
        QStringList lower;      // Label1.., or the names below
        QStringList lowerNames; // object names of the lower lines, when not Label1..
        QString button;         // btnStampa
    };

    // The explanations every document's print and preview window gives; the caller names
    // the window and may rename its lines.
    static Texts printTexts();
    static Texts previewTexts();
    // The PDF window's texts; `what` names the thing exported ("il documento").
    static Texts pdfTexts(const QString &what);

    // Where a document window sends the filled report.
    enum class Output { Print, Preview, Pdf };

    OutputWindow(const Texts &texts, std::function<QImage()> loadLogo, QWidget *parent = nullptr);

    QImage logo() const { return m_logo; }

public slots:
    virtual void run() = 0; // btnStampa

protected:
    // Where a window puts its own choices, between the explanation and the buttons.
    QVBoxLayout *choices() const { return m_choices; }
    // After the choices are in: the spoken names and the fixed size.
    void finish();
    // Print and preview close the window. A PDF that could not be written has been reported
    // and the window stays for another try; a written one closes it when the user opens it.
    void deliver(AppContext &context, Output output, const ReportTemplate &report, const QString &pdfPath);
    void showEvent(QShowEvent *event) override;

private:
    std::function<QImage()> m_loadLogo;
    QImage m_logo;
    QVBoxLayout *m_choices;
};
