#pragma once

#include "common/messages.h"

#include "common/yeararchive.h"

#include <QString>

#include <array>
#include <string_view>

// The yearly invoice archive: the descriptor that the year window, the numbering dialog
// and the editor read.
const YearArchive &invoiceArchive();

// A value kept in the settings file beside the control it is shown in.
struct SettingField {
    std::string_view key;
    std::string_view control;
};

// The issuer defaults, section "Ditta Emittente" of Casalvo.ini, in their order: the nine
// issuer fields first, which the issuer's clear button empties.
inline const QString kIssuerSection = QStringLiteral("Ditta Emittente");
inline constexpr std::array<SettingField, 13> kIssuerDefaults{{
    {"Nome", "txtDitta"},
    {"Indirizzo", "txtViaDitta"},
    {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},
    {"Provincia", "txtProvDitta"},
    {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"},
    {"Campo Libero 1", "txtLibero01"},
    {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"},
    {"Banca Appoggio", "txtBanca"},
    {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva"},
}};
inline constexpr int kIssuerFieldCount = 9;

// The contract data: the caption, the dialog's edit, its maximum length and the editor's
// hidden label it is applied to.
struct ContractDatum {
    std::string_view caption;
    std::string_view edit;
    int maxLength;
    std::string_view label;
};
inline constexpr std::array<ContractDatum, 6> kContractData{{
    {"Ubicazione dell'immobile:", "txtVeicolo", 50, "memVeicolo"},
    {"Codice identificativo contratto:", "txtMarca", 50, "memMarca"},
    {"Data stipula:", "txtColore", 30, "memColore"},
    {"Importo del canone:", "txtImmatricolazione", 30, "memImmatricolazione"},
    {"Data inizio locazione:", "txtAlimentazione", 30, "memAlimentazione"},
    {"Data fine locazione:", "txtTarga", 30, "memTarga"},
}};

namespace InvoiceMsg {
inline const QString kMissingClient = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente.");
inline const QString kMissingNumber =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della fattura.");
inline const QString kMissingDate =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della fattura.");
inline const QString kInvalidDate = QStringLiteral(
    "Attenzione: la data indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
// A text that is not a number stops the computation instead of being counted as zero.
inline const QString &kUnreadableAmount = Msg::kUnreadableAmount;
// An amount is never stored cut to another number.
inline const QString kAmountTooLong =
    QStringLiteral("Attenzione: l'importo calcolato è troppo lungo per essere salvato in archivio.\n\r\n\r"
                   "Per poter salvare la scheda è necessario ridurre le quantità o i prezzi.");
inline const QString kSettingsFailure = QStringLiteral(
    "Attenzione: il sistema non permette di salvare le impostazioni.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
} // namespace InvoiceMsg
