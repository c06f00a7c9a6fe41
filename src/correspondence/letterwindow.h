#pragma once

#include "common/messages.h"
#include "correspondence/core/letters.h"
#include "ui/kit/signingplace.h"
#include "ui/workwindow.h"

class Form;

// One letter window, built from its row of the letter table: toolbar, title, sender and
// addressee panels, place and date, and the letter area laid out line by line. Nothing is
// archived: the letter lives in its controls; only the place of signing is kept, in the
// settings file, shared by all seventeen windows.
class LetterWindow : public WorkWindow {
    Q_OBJECT
public:
    LetterWindow(AppContext &context, const Letters::LetterDef &letter, QWidget *parent = nullptr);

    const Letters::LetterDef &letter() const { return m_letter; }
    Form &form() const { return *m_form; }
    // A control's text as on screen (untrimmed), and set it.
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);

    // subNuovoRecord: every field but the place emptied, today's date, the defaults.
    void clearLetter();

public slots:
    void newLetter();
    void setToday();
    void importProperty();
    void exportLetter();
    void preview();
    void print();
    void showHelp();
    void showInformation();

protected:
    void showEvent(QShowEvent *event) override;
    bool mayClose() override;
    void closingWork() override;

private:
    QWidget *buildToolbar();
    QWidget *buildHead();
    QWidget *buildArea();
    QWidget *field(const QString &name, QWidget *parent);

    const Letters::LetterDef &m_letter;
    QList<Letters::FieldDef> m_fields;
    Form *m_form = nullptr;
    SigningPlace m_place;
};

// The settings of the letters.
namespace LetterPlace {
inline const QString kSection = QStringLiteral("Corrispondenza Locatore");
inline const QString &kUnrepresentable = Msg::kUnrepresentableSetting;
} // namespace LetterPlace

// The help of the letters, shared by the menu and the seventeen windows.
namespace LetterHelp {
QString title();
QString text();
} // namespace LetterHelp
