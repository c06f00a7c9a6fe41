#pragma once

#include <QString>

#include <optional>

// The password file `unins000.dll`: an INI file in the program's folder whose key
// "Valore" of section "Accesso" holds the login password, upper-cased, trimmed and
// enciphered. The installation supplies it; the program only ever rewrites it.
namespace Password {

inline const QString kFileName = QStringLiteral("unins000.dll");
inline const QString kSection = QStringLiteral("Accesso");
inline const QString kKey = QStringLiteral("Valore");
// The password the installation's file holds, as the start help names it.
inline const QString kFirstAccess = QStringLiteral("girasolebianco");

// The stored password, deciphered. A missing file, section or key reads as "".
// Nullopt when the file cannot be read or its value is not hexadecimal.
std::optional<QString> readStored(const QString &path);

// Passwords ignore the case of the letters a-z and blanks around them; any other
// character must be typed as it was set. A blank entry matches nothing.
bool matches(const QString &stored, const QString &typed);

// What a typed password becomes before it is enciphered: a-z upper-cased, then trimmed.
QString normalised(const QString &typed);

// The file's whole text holding `password` (used to make the installation's file).
QByteArray fileBytes(const QString &password);

enum class LoginResult { Accepted, Refused, ReadFailure };
// The login check. The deciphered stored password lives only inside this call: it is
// compared and forgotten, so no window, label or accessibility client can ever read it.
LoginResult checkLogin(const QString &path, const QString &typed);

enum class ChangeResult { Changed, ReadFailure, OldWrong, NotConfirmed, ForeignCharacter, WriteFailure };
// The password change, checked in this order: the file is read, the old password must
// match, the new one and its confirmation must be equal once trimmed (letter case counts),
// the new one must be representable in the file's code page; only then is the file
// rewritten, keeping every other section and key. A read-only or missing file is never
// written. Nothing is written unless the result is Changed.
ChangeResult change(const QString &path, const QString &oldPassword, const QString &newPassword,
                    const QString &confirmation);

} // namespace Password
