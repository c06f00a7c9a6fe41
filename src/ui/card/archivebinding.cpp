#include "ui/card/archivebinding.h"

#include "common/archivefile.h"
#include "common/cp1252.h"
#include "common/text.h"
#include "ui/card/form.h"
#include "ui/reader/announcement.h"
#include "ui/reader/screenreader.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// The first character of `text` that has no Windows-1252 byte, or "".
QString firstUnstorable(const QString &text) {
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!Cp1252::canEncode(one))
            return one;
    }
    return QString();
}

} // namespace

const QString ArchiveBinding::kOverlongTotal =
    QStringLiteral("Attenzione: il totale calcolato è troppo grande per essere salvato in archivio.\n\r\n\r"
                   "Per poter salvare la scheda è necessario correggere gli importi.");

QString ArchiveBinding::unstorableMessage(const QString &character) {
    return QStringLiteral("Attenzione: il carattere \"%1\" non può essere salvato in archivio.\n\r\n\r"
                          "Per poter salvare la scheda è necessario sostituirlo o cancellarlo.")
        .arg(character);
}

ArchiveBinding::ArchiveBinding(QWidget *window, AppContext &context, Form &form, QLabel *position, Def def)
    : QObject(window), m_window(window), m_context(context), m_form(form), m_position(position),
      m_def(std::move(def)) {
    if (!m_def.focus) {
        m_def.focus = [this](const QString &field) {
            if (QWidget *w = m_form.control(field))
                w->setFocus();
        };
    }
}

qint64 ArchiveBinding::position() const {
    return CardNavigation::positionOf(m_position->text());
}

void ArchiveBinding::setPosition(qint64 position) {
    m_position->setText(position > 0 ? QString::number(position) : QString());
}

void ArchiveBinding::fail(Severity severity) {
    if (severity == Severity::Warning)
        m_context.messages.warning(m_window, m_def.messages.failure);
    else
        m_context.messages.error(m_window, m_def.messages.failure);
}

void ArchiveBinding::refuse(const QString &field, const QString &message) {
    m_context.messages.warning(m_window, message);
    m_def.focus(field);
}

bool ArchiveBinding::save() {
    // What leaving an amount field would do, done also for the one still being typed in.
    m_form.normaliseAmounts();
    if (m_def.validate && !m_def.validate())
        return false;
    for (const FormField &f : m_form.fields()) {
        if (!f.stored || f.kind == FormField::Check)
            continue;
        const QString bad = firstUnstorable(Text::trim(m_form.text(f.name)));
        if (!bad.isEmpty()) {
            refuse(f.name, unstorableMessage(bad));
            return false;
        }
    }
    const QString overlong = m_form.overlongField();
    if (!overlong.isEmpty()) {
        const FormField *f = m_form.field(overlong);
        refuse(f->fedBy.isEmpty() ? overlong : f->fedBy, kOverlongTotal);
        return false;
    }
    const qint64 p = position();
    const QByteArray bytes = m_def.write();
    const std::optional<qint64> written = p < 0 ? std::nullopt : Archive::store(m_def.path(), bytes, p);
    if (!written) {
        fail(m_def.messages.storeFailure);
        return false;
    }
    setPosition(*written);
    m_context.messages.information(m_window, p == 0 ? m_def.messages.appended : m_def.messages.updated);
    return true;
}

void ArchiveBinding::navigate(CardNavigation::Move move) {
    const Severity severity = m_def.messages.browseFailure[size_t(move)];
    const std::optional<qint64> count = Archive::count(m_def.path(), m_def.recordSize);
    if (!count) {
        fail(severity);
        return;
    }
    const CardNavigation::Step step = CardNavigation::decide(move, qMax<qint64>(0, position()), *count);
    switch (step.kind) {
    case CardNavigation::Step::Nothing:
        return;
    case CardNavigation::Step::EmptyArchive:
        if (step.clearPosition)
            setPosition(0);
        m_context.messages.information(m_window, m_def.messages.emptyArchive);
        return;
    case CardNavigation::Step::Show: {
        // A reader follows the field with the focus only as far as its cursor moves: a key field
        // whose new text is as long as the old one, any other field, or a button of the toolbar
        // would leave the move unheard.
        const QWidget *focus = QApplication::focusWidget();
        const auto *edit = qobject_cast<const QLineEdit *>(focus);
        const int caret = edit ? edit->cursorPosition() : -1;
        if (display(step.position, severity))
            sayShown(focus, caret);
        return;
    }
    }
}

QString ArchiveBinding::shownWords() const {
    if (m_def.named)
        return m_def.named();
    return m_def.keyField.isEmpty() || !m_form.control(m_def.keyField)
               ? QString()
               : Text::trim(m_form.text(m_def.keyField));
}

void ArchiveBinding::sayShown(const QWidget *focus, int caret) {
    QWidget *key = m_def.keyField.isEmpty() ? nullptr : m_form.control(m_def.keyField);
    const QLineEdit *keyEdit = key ? Form::editOf(key) : nullptr;
    if (keyEdit && focus == keyEdit && keyEdit->cursorPosition() != caret)
        return;
    Announcement::say(m_window, shownWords());
}

bool ArchiveBinding::showRecord(qint64 position, Severity failure) {
    if (!display(position, failure))
        return false;
    tellChosen();
    return true;
}

void ArchiveBinding::loadRecord(const QByteArray &bytes, qint64 position) {
    display(bytes, position);
    tellChosen();
}

void ArchiveBinding::tellChosen() {
    // Chosen in a list over the window: said once the window is in front again, its focus
    // told first. A focus coming back to the key field itself says the record's words, read
    // anew with the field.
    QWidget *key = m_def.keyField.isEmpty() || m_def.named ? nullptr : m_form.control(m_def.keyField);
    const QLineEdit *keyEdit = key ? Form::editOf(key) : nullptr;
    if (keyEdit && !m_window->isActiveWindow() && m_window->focusWidget() == keyEdit)
        return;
    Announcement::say(m_window, shownWords());
}

bool ArchiveBinding::display(qint64 position, Severity failure) {
    QByteArray bytes;
    if (!Archive::read(m_def.path(), m_def.recordSize, position, bytes)) {
        fail(failure);
        return false;
    }
    display(bytes, position);
    return true;
}

void ArchiveBinding::display(const QByteArray &bytes, qint64 position) {
    {
        // One change, told as one: the notice that follows names the record.
        ScreenReader::QuietChanges quiet(m_window);
        m_def.read(bytes);
    }
    if (position > 0)
        setPosition(position);
}
