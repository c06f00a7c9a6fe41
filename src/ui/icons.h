#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

// The program's one set of pictures for the keys its windows share (toolbar buttons, field
// buttons, links), drawn by the program itself. A key may have a picture in more than one
// look; each window keeps the look it has always shown.
namespace Icons {

enum class Look {
    // Card toolbars, field buttons and the export window: flat drawings on a 32-unit grid
    // in one main colour (`colour`, blue by default). Keys: "nuovo", "salva", "trova",
    // "allega", "anteprima", "stampa", "pdf", "primo", "indietro", "avanti", "ultimo",
    // "excel", "guida", "esci", "importa", "codfisc", "partitaiva", "email", "cancella",
    // "immobile", "locatore", "conduttore", "contratto", "logo".
    Flat,
    // The receipt and notice windows: shaded drawings on a 28-unit grid. Keys: "nuovo",
    // "salva", "trova", "sospese", "importa", "anteprima", "stampa", "primo", "indietro",
    // "avanti", "ultimo", "numerazione", "esporta", "mensile", "trimestrale", "annuale",
    // "guida", "esci", "oggi", "voci", "codfisc", "logo", "web", "calcola".
    Painted,
    // The large pictures beside the links of the help, about and credits windows, the
    // start window's banner and the contract-data dialog. Keys: "pdf", "email", "web",
    // "contratto".
    Detailed,
};

QIcon icon(const QString &key, int size, Look look = Look::Flat, const QString &colour = QString());
// The picture centred in `box`, keeping its proportions.
void paint(QPainter &painter, const QString &key, const QRectF &box, Look look);
// A picture for a label, at the screen's pixel ratio.
QPixmap pixmap(const QString &key, QSize size, Look look);

} // namespace Icons
