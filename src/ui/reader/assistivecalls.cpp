#include "ui/reader/assistivecalls.h"

#include "ui/reader/itemviewaccessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QThread>

#include <algorithm>
#include <climits>
#include <iterator>

QT_BEGIN_NAMESPACE
// The toolkit's D-Bus library shows every call a program receives to the hooks added here,
// in the main thread, before the call is handled. It is exported, though no public header
// declares it.
extern Q_DBUS_EXPORT void qDBusAddSpyHook(void (*)(const QDBusMessage &));
QT_END_NAMESPACE

namespace {

// The connection the platform's bridge answers the accessibility bus on.
const QString kBridge = QStringLiteral("a11y");

// Gives the call other arguments before the bridge reads them. The hooks see the very
// message the bridge is handed next, and a message's arguments are shared by its copies
// (setting them does not detach), so the bridge reads these.
void rewrite(const QDBusMessage &call, const QVariantList &arguments) {
    const_cast<QDBusMessage &>(call).setArguments(arguments);
}

// The object a call is made on, as the bridge finds it: by the number at the end of its path.
QAccessibleInterface *target(const QDBusMessage &call) {
    const QString path = call.path();
    bool ok = false;
    const QAccessible::Id id = path.mid(path.lastIndexOf(u'/') + 1).toUInt(&ok);
    return ok ? QAccessible::accessibleInterface(id) : nullptr;
}

// How a text call names places in the text by its arguments, which the bridge reads as numbers.
enum class Place {
    Range,    // a start and an end (an end of -1 is the text's end for the bridge and the texts)
    Offset,   // one character (-1 the text's end and -2 the caret, for the texts' spans)
    Position, // where the caret goes or text comes in, from the start to the end
};

struct TextCall {
    const char16_t *member;
    qsizetype first; // the argument the place starts at
    Place place;
};

// The calls of the text and editable-text interfaces that name places in the text.
constexpr TextCall kTextCalls[] = {
    {u"GetText", 0, Place::Range},
    {u"GetRangeExtents", 0, Place::Range},
    {u"AddSelection", 0, Place::Range},
    {u"SetSelection", 1, Place::Range},
    {u"ScrollSubstringTo", 0, Place::Range},
    {u"ScrollSubstringToPoint", 0, Place::Range},
    {u"GetTextAtOffset", 0, Place::Offset},
    {u"GetTextBeforeOffset", 0, Place::Offset},
    {u"GetTextAfterOffset", 0, Place::Offset},
    {u"GetStringAtOffset", 0, Place::Offset},
    {u"GetCharacterAtOffset", 0, Place::Offset},
    {u"GetCharacterExtents", 0, Place::Offset},
    {u"GetAttributes", 0, Place::Offset},
    {u"GetAttributeRun", 0, Place::Offset},
    {u"GetAttributeValue", 0, Place::Offset},
    {u"SetCaretOffset", 0, Place::Position},
    {u"CopyText", 0, Place::Range},
    {u"CutText", 0, Place::Range},
    {u"DeleteText", 0, Place::Range},
    {u"InsertText", 0, Place::Position},
    {u"PasteText", 0, Place::Position},
};

// The length of the text a call on `object` reads, as the bridge reads it: the text
// interface's, else (for an edit, which the bridge takes to any object) the object's value.
qint64 textLength(QAccessibleInterface *object) {
    if (QAccessibleTextInterface *text = object->textInterface())
        return text->characterCount();
    return object->text(QAccessible::Value).size();
}

// A place held to a text of `length` characters: a range's ends and a position within it, a
// range's end of -1 kept; an offset within it or -1 or -2 kept, and any other brought just
// past the end, where it still names no character, so that the answer stays the same.
qint64 held(qint64 value, Place place, bool end, qint64 length) {
    switch (place) {
    case Place::Range:
        return end && value == -1 ? -1 : std::clamp<qint64>(value, 0, length);
    case Place::Offset:
        return (value >= -2 && value <= length) ? value : std::min<qint64>(length + 1, INT_MAX);
    case Place::Position:
        return std::clamp<qint64>(value, 0, length);
    }
    return value;
}

// Every place a text call names is held to the text before the bridge reads it. The bridge
// walks a range offset by offset (the extent of a range asks each character's), and took
// the range as sent: (0, 10^9) over an empty field kept the program from answering anyone,
// its reader too, for half a minute, and the widest range over a page of text for good.
void holdToTheText(const QDBusMessage &call) {
    const auto *kind = std::find_if(std::begin(kTextCalls), std::end(kTextCalls), [&call](const TextCall &c) {
        return call.member() == QStringView(c.member);
    });
    if (kind == std::end(kTextCalls))
        return;
    QAccessibleInterface *object = target(call);
    if (!object || !object->isValid())
        return;
    QVariantList arguments = call.arguments();
    const qsizetype places = kind->place == Place::Range ? 2 : 1;
    if (arguments.size() < kind->first + places)
        return;
    const qint64 length = textLength(object);
    bool changed = false;
    for (qsizetype i = 0; i < places; ++i) {
        QVariant &argument = arguments[kind->first + i];
        const qint64 value = argument.toLongLong();
        const qint64 kept = held(value, kind->place, i == 1, length);
        if (kept != value) {
            argument = int(kept);
            changed = true;
        }
    }
    if (changed)
        rewrite(call, arguments);
}

// Whether an edit can change the text of `object`: one with an editable text that is
// neither read-only nor disabled.
bool editable(QAccessibleInterface *object) {
    const QAccessible::State state = object->state();
    return object->editableTextInterface() && !state.readOnly && !state.disabled;
}

// An edit of a text that no edit changes (a read-only or disabled text, or no editable text)
// is answered that it was not done: the bridge answered that it was. What the bridge then
// does changes nothing either: the text refuses it, and an insertion brings nothing. A cut
// still copies, as from any text a reader may select.
void refuseEditOfFixedText(const QDBusMessage &call) {
    static const QStringList edits = {QStringLiteral("InsertText"), QStringLiteral("DeleteText"),
                                      QStringLiteral("SetTextContents"), QStringLiteral("PasteText"),
                                      QStringLiteral("CutText")};
    if (!edits.contains(call.member()))
        return;
    QAccessibleInterface *object = target(call);
    if (!object || !object->isValid() || editable(object))
        return;
    QDBusConnection(kBridge).send(call.createReply(QVariant(false)));
    QVariantList arguments = call.arguments();
    if (call.member() == u"InsertText" && arguments.size() == 3) {
        arguments[2] = 0;
        rewrite(call, arguments);
    }
}

void boundInsertion(const QDBusMessage &call) {
    QVariantList arguments = call.arguments();
    if (arguments.size() != 3)
        return;
    const qsizetype sent = arguments.at(1).toString().size();
    const qint64 length = arguments.at(2).toLongLong();
    if (length >= 0 && length <= sent)
        return;
    arguments[2] = int(qBound<qint64>(0, length, sent));
    rewrite(call, arguments);
}

void copyNothingOfASecret(const QDBusMessage &call, bool cut) {
    const QVariantList arguments = call.arguments();
    QAccessibleInterface *field = target(call);
    if (arguments.size() != 2 || !field || !field->state().passwordEdit)
        return;
    if (cut) {
        if (QAccessibleEditableTextInterface *editable = field->editableTextInterface())
            editable->deleteText(arguments.at(0).toInt(), arguments.at(1).toInt());
    }
    rewrite(call, {0, 0});
}

// Answers the call with an error at once. The bridge still handles it after this, and its
// own answer, a second one, is not taken: a caller takes the first answer to a call.
void refuse(const QDBusMessage &call, const QString &error, const QString &message) {
    QDBusConnection(kBridge).send(call.createErrorReply(error, message));
}

const QString kTable = QStringLiteral("org.a11y.atspi.Table");

// What a table call names by its arguments, which the bridge reads as numbers.
enum class Names { Cell, Row, Column, CellIndex, Child };

struct TableCall {
    const char16_t *member;
    Names names;
};

// The calls that name a row, a column, a cell or a child of the table they are made on.
constexpr TableCall kTableCalls[] = {
    {u"GetAccessibleAt", Names::Cell},
    {u"GetIndexAt", Names::Cell},
    {u"GetRowExtentAt", Names::Cell},
    {u"GetColumnExtentAt", Names::Cell},
    {u"IsSelected", Names::Cell},
    {u"GetRowDescription", Names::Row},
    {u"GetRowHeader", Names::Row},
    {u"IsRowSelected", Names::Row},
    {u"AddRowSelection", Names::Row},
    {u"RemoveRowSelection", Names::Row},
    {u"GetColumnDescription", Names::Column},
    {u"GetColumnHeader", Names::Column},
    {u"IsColumnSelected", Names::Column},
    {u"AddColumnSelection", Names::Column},
    {u"RemoveColumnSelection", Names::Column},
    {u"GetRowColumnExtentsAtIndex", Names::CellIndex},
    {u"GetRowAtIndex", Names::Child},
    {u"GetColumnAtIndex", Names::Child},
};

bool within(qint64 value, qint64 count) {
    return value >= 0 && value < count;
}

// Whether the row, column, cell or child a call names is one of the table's, its arguments
// read as the bridge reads them.
bool names(QAccessibleInterface *object, Names what, const QVariantList &arguments) {
    const QAccessibleTableInterface *table = object->tableInterface();
    const qint64 rows = table->rowCount();
    const qint64 columns = table->columnCount();
    const int first = arguments.at(0).toInt();
    switch (what) {
    case Names::Cell:
        return within(first, rows) && within(arguments.at(1).toInt(), columns);
    case Names::Row:
        return within(first, rows);
    case Names::Column:
        return within(first, columns);
    case Names::CellIndex:
        return within(first, rows * columns);
    case Names::Child:
        return within(first, object->childCount());
    }
    return false;
}

// A cell of something other than a view's list, grid or calendar asked as a table: the bridge
// takes it for one and reads the table it has not. The bridge must then find nothing at the
// cell's path: the cell goes, and its table makes all its cells anew when next asked.
void forgetCell(QAccessibleInterface *cell) {
    QAccessibleInterface *view = cell->tableCellInterface()->table();
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    if (view && view->tableInterface()) {
        QAccessibleTableModelChangeEvent anew(view->object(), QAccessibleTableModelChangeEvent::ModelReset);
        view->tableInterface()->modelChange(&anew);
    }
}

// A call about a row, column or cell the table does not have is answered with an error
// (the bridge's own answer, a cell's extent or selection, would be of no cell: its table
// answers for such a cell with one that is not there, and this was a null the bridge read).
// A call short of arguments has those it lacks, each naming no row or column, before the
// bridge reads them.
void screenTableCall(const QDBusMessage &call) {
    QAccessibleInterface *object = target(call);
    if (!object || !object->isValid())
        return;
    // A cell asked as a table: the bridge takes it for one and reads the table it has not. A
    // line's cell has the bridge leave the call, and stays where it is, its list's other
    // cells too: a reader keeps its place in the list, another tool the cells it holds.
    const QString notATable = QStringLiteral("Una cella non è una tabella.");
    if (ItemViewAccessible::refuseTableCall(object)) {
        refuse(call, QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"), notATable);
        return;
    }
    if (!object->tableInterface()) {
        // Whatever else is not a table the bridge refuses itself.
        if (object->tableCellInterface()) {
            refuse(call, QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"), notATable);
            forgetCell(object);
        }
        return;
    }
    const auto *kind =
        std::find_if(std::begin(kTableCalls), std::end(kTableCalls),
                     [&call](const TableCall &c) { return call.member() == QStringView(c.member); });
    if (kind == std::end(kTableCalls))
        return;
    QVariantList arguments = call.arguments();
    const qsizetype taken = kind->names == Names::Cell ? 2 : 1;
    if (arguments.size() >= taken && names(object, kind->names, arguments))
        return;
    refuse(call, QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
           QStringLiteral("La tabella non ha la riga, la colonna o la cella richiesta."));
    if (arguments.size() < taken) {
        arguments.resize(taken, QVariant(-1));
        rewrite(call, arguments);
    }
}

// A property is asked for by its interface and name, and the bridge reads both before
// anything else, and takes any name asked of a table for a call of the table: for a cell,
// or with a name that is no property of a table, it is answered with an error here and
// taken to no interface, which the bridge refuses.
void screenProperty(const QDBusMessage &call) {
    static const QStringList tableProperties = {
        QStringLiteral("Caption"),  QStringLiteral("Summary"),       QStringLiteral("NRows"),
        QStringLiteral("NColumns"), QStringLiteral("NSelectedRows"), QStringLiteral("NSelectedColumns")};
    if (!call.path().startsWith(u"/org/a11y/atspi/accessible/"))
        return;
    QVariantList arguments = call.arguments();
    if (arguments.size() >= 2) {
        if (arguments.at(0).toString() != kTable)
            return;
        QAccessibleInterface *object = target(call);
        if (!object || (object->tableInterface() && tableProperties.contains(arguments.at(1).toString())))
            return;
    }
    refuse(call, QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
           QStringLiteral("La proprietà richiesta non esiste."));
    arguments.resize(qMax<qsizetype>(arguments.size(), 2));
    arguments[0] = QString();
    arguments[1] = QString();
    rewrite(call, arguments);
}

void seen(const QDBusMessage &call) {
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    AssistiveCalls::arrived(call);
}

} // namespace

namespace AssistiveCalls {

void install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    qDBusAddSpyHook(seen);
}

void arrived(const QDBusMessage &call) {
    if (call.type() != QDBusMessage::MethodCallMessage)
        return;
    if (call.interface() == u"org.a11y.atspi.EditableText") {
        holdToTheText(call);
        refuseEditOfFixedText(call);
        if (call.member() == u"InsertText")
            boundInsertion(call);
        else if (call.member() == u"CopyText" || call.member() == u"CutText")
            copyNothingOfASecret(call, call.member() == u"CutText");
    } else if (call.interface() == u"org.a11y.atspi.Text") {
        if (call.member() == u"GetBoundedRanges")
            refuse(call, QStringLiteral("org.freedesktop.DBus.Error.NotSupported"),
                   QStringLiteral("Gli intervalli di testo in un riquadro non sono disponibili."));
        else
            holdToTheText(call);
    } else if (call.interface() == kTable) {
        screenTableCall(call);
    } else if (call.interface() == u"org.freedesktop.DBus.Properties") {
        screenProperty(call);
    }
}

} // namespace AssistiveCalls
