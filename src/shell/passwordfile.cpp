#include "shell/passwordfile.h"

#include "common/cipher.h"
#include "common/cp1252.h"
#include "common/inifile.h"
#include "common/text.h"

#include <QFileInfo>

namespace Password {

std::optional<QString> readStored(const QString &path) {
    IniFile ini(path);
    if (!ini.load())
        return std::nullopt;
    return Cipher::decrypt(ini.value(kSection, kKey, QString()));
}

bool matches(const QString &stored, const QString &typed) {
    // A blank entry never matches, not even a missing or empty stored password.
    const QString entry = normalised(typed);
    return !entry.isEmpty() && Text::trim(stored) == entry;
}

QString normalised(const QString &typed) {
    return Text::trim(Text::upperAscii(typed));
}

QByteArray fileBytes(const QString &password) {
    IniFile ini;
    ini.setValue(kSection, kKey, Text::trim(Cipher::encrypt(normalised(password)).value_or(QString())));
    return ini.toBytes();
}

LoginResult checkLogin(const QString &path, const QString &typed) {
    std::optional<QString> current = readStored(path);
    if (!current)
        return LoginResult::ReadFailure;
    const bool accepted = matches(*current, typed);
    // Overwrite the deciphered text before its memory is given back.
    current->fill(QLatin1Char(' '));
    return accepted ? LoginResult::Accepted : LoginResult::Refused;
}

namespace {
// A file the user marked read-only stays as it is, even for a user (root) whom the
// system would let write it anyway.
bool writable(const QString &path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile() && (info.permissions() & QFileDevice::WriteOwner);
}
} // namespace

ChangeResult change(const QString &path, const QString &oldPassword, const QString &newPassword,
                    const QString &confirmation) {
    const std::optional<QString> current = readStored(path);
    if (!current)
        return ChangeResult::ReadFailure;
    if (!matches(*current, oldPassword))
        return ChangeResult::OldWrong;
    if (Text::trim(newPassword) != Text::trim(confirmation))
        return ChangeResult::NotConfirmed;
    const std::optional<QString> enciphered = Cipher::encrypt(normalised(newPassword));
    if (!enciphered)
        return ChangeResult::ForeignCharacter;
    if (!writable(path))
        return ChangeResult::WriteFailure;
    IniFile ini(path);
    if (!ini.load())
        return ChangeResult::WriteFailure;
    ini.setValue(kSection, kKey, Text::trim(*enciphered));
    return ini.save() ? ChangeResult::Changed : ChangeResult::WriteFailure;
}

} // namespace Password
