#pragma once

#include "ui/appcontext.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class LinkButton;
class ClickablePicture;

// The help window: shows the title and the text its caller gives and offers the manual
// `Guida.pdf` from the program's folder. Every use creates a new one, shown modally.
class TfrmGuida : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(AppContext &context, QWidget *owner = nullptr);

    // Paragraphs are joined by CR LF CR LF.
    void setHelp(const QString &title, const QString &text);
    QString title() const;
    QString text() const { return m_text; }

    LinkButton *link() const { return m_link; }

public slots:
    void lnkWebClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    AppContext &m_context;
    QLabel *m_title;
    QPlainTextEdit *m_body;
    LinkButton *m_link;
    QString m_text;
};

// The about window, with the maker's information e-mail address.
class TfrmInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(AppContext &context, QWidget *owner = nullptr);

    LinkButton *link() const { return m_link; }
    // What the link hands to the open service.
    static QString mailTarget();

public slots:
    void lnkWebClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    AppContext &m_context;
    LinkButton *m_link;
};

// The credits window, with the maker's web page.
class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(AppContext &context, QWidget *owner = nullptr);

    LinkButton *link() const { return m_link; }

public slots:
    void lnkWebClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    AppContext &m_context;
    LinkButton *m_link;
};
