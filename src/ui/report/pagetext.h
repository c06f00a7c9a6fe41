#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

// The words a page shows, as a screen reader reads them: the page is painted on a device that
// draws nothing and only notes each run of text with its place, and the runs are set in lines,
// top to bottom, each line's runs left to right. Whatever paints the page says what it says:
// the words of a form's background as well as its boxes' contents.
namespace PageText {

// A run of text as it was drawn, in the device's units.
struct Run {
    QString text;
    double left = 0;
    double right = 0;
    double baseline = 0;
    double height = 0; // of the font's line
};

// The runs `paint` draws on a device of `dotsPerInch` (the resolution it paints the page at).
QList<Run> record(const std::function<void(QPainter &)> &paint, int dotsPerInch);

// The runs in lines: runs whose baselines are within half a line of each other share a line.
// Along a line, runs that touch are one word, and so are single characters drawn a box apart
// (the characters of a form's boxes); other runs are parted by a blank. Blank runs and lines
// are left out.
QStringList lines(QList<Run> runs);

} // namespace PageText
