#pragma once

#include "ui/appcontext.h"
#include "ui/report/outputwindow.h"
#include "ui/report/reporttemplate.h"

#include <QString>

#include <functional>

class QLabel;

// The RLI model on paper and in the preview: the four pages the program draws, every box
// filled from the editor's controls as they are at the click.
namespace RliPrint {

using TextOf = std::function<QString(const QString &control)>;
using CheckedOf = std::function<bool(const QString &control)>;

ReportTemplate formTemplate();

// Fills the four pages: `text` gives an edit's text, `checked` whether a check box is
// ticked. The filing date is not on the form and is never asked for.
void fill(ReportTemplate &report, const TextOf &text, const CheckedOf &checked);

} // namespace RliPrint

// TfrmStampaRLI and TfrmAnteprimaRLI: fill, then print or preview, then close whether or
// not anything was printed.
class RliOutputWindow : public OutputWindow {
    Q_OBJECT
public:
    enum class Mode { Print, Preview };

    RliOutputWindow(AppContext &context, QWidget *owner, Mode mode, RliPrint::TextOf text,
                    RliPrint::CheckedOf checked);

public slots:
    void run() override;

private:
    AppContext &m_context;
    Mode m_mode;
    RliPrint::TextOf m_text;
    RliPrint::CheckedOf m_checked;
    QLabel *m_wait;
};
