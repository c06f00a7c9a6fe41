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
#include "accessibilityclient.h"
#include "ui/fieldrule.h"
#include "ui/keyrules.h"
#include "ui/screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(paste)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(7000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(setText)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(7000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(pasteTrimmed)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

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
