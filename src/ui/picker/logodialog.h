#pragma once

#include "ui/appcontext.h"

#include <QDialog>
#include <QImage>

class QLabel;

// TfrmLogo: keeps the issuer's logo `Logo.bmp` in the program's folder. It shows the
// stored picture (or the default euro), lets the user load another picture, erase it or
// go back to the default, and "Applica e chiudi" writes the shown picture.
class LogoDialog : public QDialog {
    Q_OBJECT
public:
    explicit LogoDialog(AppContext &context, QWidget *parent = nullptr);

    QImage picture() const { return m_picture; }

    void browse();         // btnSfoglia
    void erase();          // btnCancLogo
    void restoreDefault(); // imgEuro
    void apply();          // btnApplica

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setPicture(const QImage &image);

    AppContext &m_context;
    QLabel *m_view;
    QImage m_picture;
};
