#pragma once

#include <QIcon>
#include <QString>

// The pictures of the card toolbars and field buttons, drawn by the program itself.
namespace CardIcons {

// Keys: "nuovo", "salva", "trova", "allega", "anteprima", "stampa", "pdf", "primo",
// "indietro", "avanti", "ultimo", "excel", "guida", "esci", "importa", "codfisc",
// "partitaiva", "email", "cancella", "immobile", "locatore", "conduttore", "contratto", "logo".
QString svg(const QString &key, const QString &colour = QString());
QIcon icon(const QString &key, int size = 32, const QString &colour = QString());

} // namespace CardIcons
