/*
 * Moves one text between a form field and a settings file, with the section chosen by the window;
 * `storable` is to be asked before `store`, which does not check the encoding again.
 */
#include "ui/kit/signingplace.h"

#include "common/cp1252.h"
#include "common/inifile.h"
#include "common/messages.h"
#include "common/text.h"
#include "ui/appcontext.h"
#include "ui/card/form.h"

#include <QWidget>

namespace {
const QString kFile = QStringLiteral("Casalvo.ini");
const QString kKey = QStringLiteral("Luogo");
const QString kField = QStringLiteral("txtLuogo");
} // namespace

SigningPlace::SigningPlace(AppContext &context, QWidget *window, QString section)
    : m_context(context), m_window(window), m_section(std::move(section)) {}

void SigningPlace::load(Form &form) const {
    form.setText(kField, readIniValue(m_context.file(kFile), m_section, kKey));
}

bool SigningPlace::storable(const Form &form) const {
    // Tests the trimmed text, the same that `store` writes, so stray spaces at the ends cannot
    // cause a refusal.
    if (Cp1252::canEncode(Text::trim(form.text(kField))))
        return true;
    m_context.messages.warning(m_window, Msg::kUnrepresentableSetting);
    if (QWidget *field = form.control(kField))
        field->setFocus();
    return false;
}

void SigningPlace::store(const Form &form) const {
    if (!writeIniValue(m_context.file(kFile), m_section, kKey, Text::trim(form.text(kField))))
        m_context.messages.warning(m_window, Msg::kSettingsFailure);
}
