#pragma once

#include <QIcon>
#include <QString>

// The pictures of the yearly document windows, drawn by the program itself.
// Names: "nuovo", "salva", "trova", "sospese", "importa", "anteprima", "stampa", "primo",
// "indietro", "avanti", "ultimo", "numerazione", "esporta", "mensile", "trimestrale",
// "annuale", "guida", "esci", "oggi", "voci", "codfisc", "logo", "web", "calcola".
QIcon documentIcon(const QString &name);
