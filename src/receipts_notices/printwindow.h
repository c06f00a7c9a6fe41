#pragma once

#include "ui/appcontext.h"
#include "ui/report/outputwindow.h"

class DocumentEditor;
class QLabel;
class QRadioButton;

// TfrmStampaRic / TfrmAnteprimaRic and TfrmStampaAvv / TfrmAnteprimaAvv: turn the
// document on the editor's screen into a page. The print window prints one large
// document ("uno") or two copies on a landscape page ("due"); the preview window shows
// the large document in the preview.
class PrintWindow : public OutputWindow {
    Q_OBJECT
public:
    enum class Mode { Print, Preview };

    PrintWindow(AppContext &context, DocumentEditor &editor, Mode mode, QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    QString layoutChoice() const; // lblMemory

public slots:
    void chooseOne(); // optUno
    void chooseTwo(); // optDue
    void run() override;

private:
    AppContext &m_context;
    DocumentEditor &m_editor;
    Mode m_mode;
    QLabel *m_memory = nullptr;
    QRadioButton *m_one = nullptr;
};
