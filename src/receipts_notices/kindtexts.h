#pragma once

#include "receipts_notices/core/kind.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The window texts of receipts and notices, one table per kind: the windows are built
// once and take their words from here.
struct KindTexts {
    // Editor
    QString editorClass;     // TfrmRicevute / TfrmAvvisi
    QString editorCaption;   // before a year is opened
    QString editorYearTitle; // + the year
    QString numberLabel;
    QString paidText;
    QList<QPair<QString, QString>> hints; // control -> status hint
    // Year window
    QString menuClass;
    QString menuTitle;
    QString menuInfo;
    QString menuArchiveHeading;
    // Numbering dialog
    QString numberingClass;
    QString numberingStoredTitle;
    QString numberingTitle;
    QStringList numberingLines; // explanation lines (three for receipts, four for notices)
    // Statistics window
    QString statisticsClass;
    QString statisticsTitle;
};

const KindTexts &kindTexts(DocKind kind);

// The same help serves both editors and both year windows.
QString documentsHelpTitle();
QString documentsHelpText();

// The page of the national statistics institute for revaluing a rent.
QString istatRevaluationAddress();
