#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The start window's help: its title and its 43 paragraphs, joined by CR LF CR LF.
namespace StartHelp {

QString title();
QStringList paragraphs();
QString text();

} // namespace StartHelp

// The user manual `Guida.pdf`, written from the same texts: a title page and chapters.
namespace Manual {

struct Chapter {
    QString heading;
    QStringList paragraphs; // a paragraph starting with "• " is a list item
};

QString title();
QString subtitle();
QList<Chapter> chapters();

// The manual as HTML for a text document (every text escaped).
QString html();

} // namespace Manual
