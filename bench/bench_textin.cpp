// Text put into a one-line field in one go, on the offscreen platform, with an accessibility
// client reading every event the field sends (as a screen reader would):
//
//   paste:    Ctrl+V of the clipboard's text into an empty field;
//   setText:  an assistive tool setting the field's whole text (dictation, braille), as the
//             platform's bridge hands it to the field's accessible interface;
//   pasteTrimmed: Ctrl+V into a field trimmed at every key (the e-mail addresses).
//
// The fields have no width limit beyond the toolkit's own, like a letter's free text. The
// argument is the text's length in characters; the time should grow in proportion to it.
//
// And what costs what a field keeps, however much it is sent:
//
//   setYearBox:   an assistive tool setting the calendar's year box (a number box, typed key by
//                 key) to "20a27" followed by nines, 10,000 to 1,000,000 characters: it keeps 2027;
//   setYearField: the same into the scheduler's year field (four digits);
//   insertPastTheText: an insertion of "Rossi" whose length is the argument, up to 2147483647,
//                 as the accessibility bus brings it: seen by the program's hook, then stretched to
//                 its length by the platform's bridge and handed to a one-line field. The time
//                 should not grow with the length.
#include "accessibilityclient.h"
#include "ui/fieldbehaviour.h"
#include "ui/fieldrule.h"
#include "ui/keyrules.h"
#include "ui/reader/assistivecalls.h"
#include "ui/reader/screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDBusMessage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

QString words(int length) {
    const QString word = QStringLiteral("Via Roma 10, scala B; ");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += word;
    text.truncate(length);
    return text;
}

void pressPaste(QLineEdit *edit) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(edit, &release);
}

void run(benchmark::State &state, bool trimmed, bool paste) {
    const int length = int(state.range(0));
    const QString text = words(length);
    QLineEdit edit;
    FieldRule::set(&edit, {});
    if (trimmed)
        KeyRules::trimOnReleaseAndLeave(&edit);
    edit.show();
    QApplication::processEvents();
    QGuiApplication::clipboard()->setText(text);
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(&edit);
    for (auto _ : state) {
        state.PauseTiming();
        edit.clear();
        state.ResumeTiming();
        if (paste)
            pressPaste(&edit);
        else
            field->setText(QAccessible::Value, text);
        state.PauseTiming();
        // A field trimmed at every key drops each blank typed at its end.
        const bool whole = trimmed ? !edit.text().isEmpty() : edit.text() == text;
        state.ResumeTiming();
        if (!whole) {
            state.SkipWithError("the field does not hold the text");
            break;
        }
    }
    state.SetComplexityN(length);
}

void paste(benchmark::State &state) {
    run(state, false, true);
}
void setText(benchmark::State &state) {
    run(state, false, false);
}
void pasteTrimmed(benchmark::State &state) {
    run(state, true, true);
}

QString yearAndNines(int length) {
    QString text = QStringLiteral("20a27");
    text.append(QString(std::max(0, length - int(text.size())), u'9'));
    return text;
}

void setYear(benchmark::State &state, QWidget *box, QLineEdit *edit) {
    const QString text = yearAndNines(int(state.range(0)));
    box->show();
    QApplication::processEvents();
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(box);
    for (auto _ : state) {
        state.PauseTiming();
        edit->setText(QStringLiteral("2026"));
        state.ResumeTiming();
        // As the platform's bridge hands over SetTextContents.
        field->editableTextInterface()->replaceText(0, field->textInterface()->characterCount(), text);
        if (edit->text() != u"2027") {
            state.SkipWithError("the year is not 2027");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
}

void setYearBox(benchmark::State &state) {
    QSpinBox box; // as the calendar's
    box.setRange(1, 9999);
    setYear(state, &box, box.findChild<QLineEdit *>());
}

void setYearField(benchmark::State &state) {
    QLineEdit year; // as the scheduler's
    year.setMaxLength(4);
    setDigitsOnly(&year);
    setYear(state, &year, &year);
}

void insertPastTheText(benchmark::State &state) {
    QLineEdit edit;
    FieldRule::set(&edit, {});
    edit.show();
    QApplication::processEvents();
    QAccessibleEditableTextInterface *field =
        QAccessible::queryAccessibleInterface(&edit)->editableTextInterface();
    for (auto _ : state) {
        state.PauseTiming();
        edit.clear();
        state.ResumeTiming();
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral(":1.1"), QStringLiteral("/org/a11y/atspi/accessible/1"),
            QStringLiteral("org.a11y.atspi.EditableText"), QStringLiteral("InsertText"));
        call.setArguments({0, QStringLiteral("Rossi"), int(state.range(0))});
        AssistiveCalls::arrived(call);
        // What the platform's bridge then does with the call.
        const QVariantList arguments = call.arguments();
        QString stretched = arguments.at(1).toString();
        stretched.resize(arguments.at(2).toInt());
        field->insertText(arguments.at(0).toInt(), stretched);
        if (edit.text() != u"Rossi") {
            state.SkipWithError("the field does not hold the text sent");
            break;
        }
    }
}

} // namespace

BENCHMARK(paste)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(7000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(setText)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(7000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(pasteTrimmed)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(setYearBox)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(setYearField)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(insertPastTheText)->Arg(5)->Arg(1000000)->Arg(2147483647)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScreenReader::install(BenchClient::readEvent);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
