#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <span>

// The geometry of a printed form page: one row per group of objects. The same row draws
// the group's boxes and caption on the page and places its text objects, so a character
// can never sit outside its box. Places are millimetres from the sheet's top-left corner.
namespace FormGeometry {

enum class Fill {
    Characters, // one character a box, from the left; characters past the last box are dropped
    Date,       // eight boxes: characters 1, 2, 4, 5, 7, 8, 9 and 10 of "dd/mm/yyyy"
    Text,       // the whole text in one object
    Euro,       // the part of an amount before the comma, right-aligned
    Cents,      // the two cents of an amount, one a box
    Mark,       // "X" when the source is set
};
enum class Align { Left, Centre, Right };

struct Group {
    const char *name; // the object's name; a group of several adds the box number ("01")
    Fill fill;
    const char *source; // the editor control that fills it
    double left;        // of the first box
    double top;
    int count;
    double pitch; // from one box's left edge to the next one's
    double width; // of one box
    double height;
    double pointSize;
    Align align;
    const char *caption; // UTF-8, printed over the group; "" for none
};

// A titled frame around a part of the form.
struct Section {
    const char *title; // UTF-8
    double left, top, width, height;
};

struct Page {
    std::span<const Group> groups;
    std::span<const Section> sections;
};

// Room between a box's text object and the box drawn around it.
inline constexpr double kFrameMargin = 0.15;
// The caption's baseline sits this far above the group.
inline constexpr double kCaptionGap = 0.6;

QString objectName(const Group &group, int index);
QRectF objectRect(const Group &group, int index);
// The outline drawn around the group, and the dividers between its boxes (x positions,
// half-way between two boxes' centres).
QRectF frameRect(const Group &group);
QList<double> dividers(const Group &group);

// The texts of a group's objects, in box order, from its source's text. An amount is
// taken as given (the caller passes it as its leave rule writes it); `euroTail` follows
// a non-empty euro part.
QStringList fill(const Group &group, const QString &source, const QString &euroTail = QString());

// Every object of a page, for tests and checks.
int objectCount(const Page &page);

} // namespace FormGeometry
