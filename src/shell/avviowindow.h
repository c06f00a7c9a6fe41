#pragma once

#include "ui/appcontext.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <functional>

class QDialog;

// The start window `frmAvvio`: ten tiles lead to the program's functions; the corner
// icons open the about, help and credits windows or end the program; the banner opens
// the maker's web page.
class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    struct Tile {
        QString picture;     // the tile's picture (`imgImmobili`)
        QString captionName; // its caption picture (`btnImmobili`)
        QString caption;     // the caption's words
        QString target;      // the window it shows
        QString drawing;     // our drawing for it
        QColor colour;
    };
    static const QList<Tile> &tiles();

    explicit TfrmAvvio(AppContext &context, QWidget *parent = nullptr);

signals:
    // The exit icon or closing the window: the program ends, without a question.
    void programEndRequested();

public slots:
    void openTile(const QString &target);
    void imgInfoClick();
    void imgGuidaClick();
    void imgCopyrightClick();
    void imgEsciClick();
    void imgSitoClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    AppContext &m_context;
};
