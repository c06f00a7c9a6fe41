/*
 * Holds the Italian texts that tell the user how a password check or change ended. As inline
 * constants they can be included in several source files and still be one object each.
 */
#pragma once

#include <QString>

// Message texts of the login and password-change windows.
namespace ShellMsg {

inline const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
inline const QString kReadFailure =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della password. "
                   "Si consiglia di reinstallare il software.");
inline const QString kOldWrong = QStringLiteral("Attenzione: vecchia password errata.");
inline const QString kNotConfirmed =
    QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                   "E' necessario reinserire entrambi i valori.");
// Answers a new password with a character that the password file's code page cannot hold. The list
// in brackets describes that set loosely, so a change of code page means checking it here.
inline const QString kForeignCharacter =
    QStringLiteral("Attenzione: la nuova password contiene caratteri che non possono essere memorizzati "
                   "(sono ammessi lettere, cifre, lettere accentate e i simboli comuni). "
                   "E' necessario reinserire entrambi i valori.");
inline const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
inline const QString kChangeFailure =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della password. "
                   "Si consiglia di reinstallare il software.");

} // namespace ShellMsg
