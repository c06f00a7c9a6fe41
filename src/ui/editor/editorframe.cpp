#include "ui/editor/editorframe.h"

#include "common/datetext.h"
#include "common/text.h"
#include "ui/fieldbehaviour.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

const QString EditorFrame::kTaxCodeHint = QStringLiteral("Controlla il codice fiscale.");

EditorFrame::EditorFrame(QWidget *window, AppContext &context, Form &form)
    : QObject(window), m_window(window), m_context(context), m_form(form) {
    m_focus = [this](const QString &field) {
        if (QWidget *w = m_form.control(field))
            w->setFocus();
    };
}

EditorFrame::Check EditorFrame::filled(const QString &field, const QString &message) const {
    return {field, message, [this, field] { return !Text::trim(m_form.text(field)).isEmpty(); }};
}

EditorFrame::Check EditorFrame::validDate(const QString &field, const QString &message,
                                          bool blankPasses) const {
    return {field, message, [this, field, blankPasses] {
                const QString date = Text::trim(m_form.text(field));
                return (blankPasses && date.isEmpty()) || DateText::isValid(date);
            }};
}

EditorFrame::Check EditorFrame::step(std::function<bool()> passes) {
    return {{}, {}, std::move(passes)};
}

EditorFrame::Check EditorFrame::documentCheck(std::function<Document()> document) const {
    return step([this, document = std::move(document)] {
        const auto failure = DocumentArchive::check(document());
        if (failure)
            warnAt(failure->control, failure->message);
        return !failure;
    });
}

void EditorFrame::setStyle(const QString &className, const QString &extra) {
    m_window->setStyleSheet(EditorParts::styleSheet(className, extra));
}

QLabel *EditorFrame::makeStatus(const QString &ready, QWidget *parent) {
    m_status = new QLabel(ready, parent ? parent : m_window);
    m_status->setObjectName(QStringLiteral("panInfo"));
    m_form.hints(m_status);
    return m_status;
}

QVBoxLayout *EditorFrame::makeLayout(QWidget *on) {
    auto *layout = new QVBoxLayout(on);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->setSpacing(6);
    return layout;
}

QFrame *EditorFrame::makeToolbar(const QList<Form::Tool> &tools, EditorParts::Actions actions,
                                 Icons::Look look) {
    return EditorParts::toolbar(m_window, m_form, tools, std::move(actions), m_binding, m_position, look);
}

EditorParts::Actions EditorFrame::actions(EditorParts::Actions own) const {
    EditorParts::addFrameActions(own, m_window, m_binding);
    return own;
}

QFrame *EditorFrame::makeStatusBar(QWidget *parent, QHBoxLayout **row, int stretch) {
    auto *bar = new QFrame(parent);
    bar->setObjectName(QStringLiteral("panStato"));
    auto *status = new QHBoxLayout(bar);
    status->setContentsMargins(8, 3, 8, 3);
    status->addWidget(m_status, stretch);
    if (row)
        *row = status;
    return bar;
}

QToolButton *EditorFrame::fieldButton(const QString &name, const QString &hint, const QString &icon, int size,
                                      Qt::FocusPolicy focus, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(Icons::icon(icon, size));
    button->setIconSize(QSize(size, size));
    button->setAutoRaise(true);
    button->setFocusPolicy(focus);
    m_form.hints()->add(button, hint);
    return button;
}

void EditorFrame::checksTaxCode(QToolButton *button, const QString &field) {
    connect(button, &QToolButton::clicked, m_window, [this, field] {
        m_context.shared.checkTaxCode(m_context, m_window, Text::trim(m_form.text(field)));
    });
}

void EditorFrame::bind(ArchiveBinding::Def def, QList<Check> checks) {
    m_checks = std::move(checks);
    if (def.focus)
        m_focus = def.focus;
    def.validate = [this] { return runChecks(); };
    m_binding = new ArchiveBinding(m_window, m_context, m_form, m_position, std::move(def));
}

bool EditorFrame::runChecks() const {
    for (const Check &check : m_checks) {
        if (check.passes())
            continue;
        if (!check.message.isEmpty())
            warnAt(check.field, check.message);
        return false;
    }
    return true;
}

void EditorFrame::warnAt(const QString &field, const QString &message) const {
    m_context.messages.warning(m_window, message);
    m_focus(field);
}

void EditorFrame::duplicate(const QString &refused, const std::function<bool()> &prepare,
                            const QString &done) {
    if (Text::trim(m_position->text()).isEmpty()) {
        m_context.messages.warning(m_window, refused);
        return;
    }
    m_binding->setPosition(0);
    if (prepare())
        m_context.messages.information(m_window, done);
}

void EditorFrame::openYear(const QString &archivePath, const QString &year, const QString &yearTitle) {
    m_form.setText(QStringLiteral("lblFile"), archivePath);
    m_form.setText(QStringLiteral("lblAnno"), Text::trim(year));
    m_window->setWindowTitle(yearTitle + Text::trim(year));
}

QString EditorFrame::archivePath() const {
    return Text::trim(m_form.text(QStringLiteral("lblFile")));
}

void EditorFrame::setToday(const QString &field) {
    m_form.setText(field, DateText::format(m_context.clock.today()));
}

void EditorFrame::importProperty(const QString &callerKey) {
    m_context.shared.searchProperty(m_context, m_window, callerKey);
}
