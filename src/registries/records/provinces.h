/*
 * Supplies a constant list of 112 distinct two-letter codes in alphabetical order, from AG to VV.
 * The function keeps no state and takes no input: a new QStringList is put together on each call
 * and handed over by value, so a caller may change its own list without touching what the next
 * caller gets. It is inline because it is defined in a header, which lets several source files
 * include it without breaking the one-definition rule.
 */
#pragma once

#include <QStringList>

// The 112 two-letter province codes the province drop-downs propose, in their order.
// The drop-downs are editable: any other text may be typed and is stored as it is.
inline QStringList provinceCodes() {
    // Positions follow the order written here, with AG at index 0 and VV at index 111, so a new
    // code belongs at its alphabetical place rather than at the end. Two letters are also the full
    // width of the province fields in TenantRecord: RM fills both bytes, and a longer entry would
    // be cut when stored.
    return {
        QStringLiteral("AG"), QStringLiteral("AL"), QStringLiteral("AN"), QStringLiteral("AO"),
        QStringLiteral("AP"), QStringLiteral("AQ"), QStringLiteral("AR"), QStringLiteral("AT"),
        QStringLiteral("AV"), QStringLiteral("BA"), QStringLiteral("BG"), QStringLiteral("BI"),
        QStringLiteral("BL"), QStringLiteral("BN"), QStringLiteral("BO"), QStringLiteral("BR"),
        QStringLiteral("BS"), QStringLiteral("BT"), QStringLiteral("BZ"), QStringLiteral("CA"),
        QStringLiteral("CB"), QStringLiteral("CE"), QStringLiteral("CH"), QStringLiteral("CI"),
        QStringLiteral("CL"), QStringLiteral("CN"), QStringLiteral("CO"), QStringLiteral("CR"),
        QStringLiteral("CS"), QStringLiteral("CT"), QStringLiteral("CZ"), QStringLiteral("EE"),
        QStringLiteral("EN"), QStringLiteral("FC"), QStringLiteral("FE"), QStringLiteral("FG"),
        QStringLiteral("FI"), QStringLiteral("FM"), QStringLiteral("FO"), QStringLiteral("FR"),
        QStringLiteral("GE"), QStringLiteral("GO"), QStringLiteral("GR"), QStringLiteral("IM"),
        QStringLiteral("IS"), QStringLiteral("KR"), QStringLiteral("LC"), QStringLiteral("LE"),
        QStringLiteral("LI"), QStringLiteral("LO"), QStringLiteral("LT"), QStringLiteral("LU"),
        QStringLiteral("MB"), QStringLiteral("MC"), QStringLiteral("MD"), QStringLiteral("ME"),
        QStringLiteral("MI"), QStringLiteral("MN"), QStringLiteral("MO"), QStringLiteral("MS"),
        QStringLiteral("MT"), QStringLiteral("NA"), QStringLiteral("NO"), QStringLiteral("NU"),
        QStringLiteral("OG"), QStringLiteral("OR"), QStringLiteral("OT"), QStringLiteral("PA"),
        QStringLiteral("PC"), QStringLiteral("PD"), QStringLiteral("PE"), QStringLiteral("PG"),
        QStringLiteral("PI"), QStringLiteral("PN"), QStringLiteral("PO"), QStringLiteral("PR"),
        QStringLiteral("PT"), QStringLiteral("PU"), QStringLiteral("PV"), QStringLiteral("PZ"),
        QStringLiteral("RA"), QStringLiteral("RC"), QStringLiteral("RE"), QStringLiteral("RG"),
        QStringLiteral("RI"), QStringLiteral("RM"), QStringLiteral("RN"), QStringLiteral("RO"),
        QStringLiteral("SA"), QStringLiteral("SI"), QStringLiteral("SO"), QStringLiteral("SP"),
        QStringLiteral("SR"), QStringLiteral("SS"), QStringLiteral("SV"), QStringLiteral("TA"),
        QStringLiteral("TE"), QStringLiteral("TN"), QStringLiteral("TO"), QStringLiteral("TP"),
        QStringLiteral("TR"), QStringLiteral("TS"), QStringLiteral("TV"), QStringLiteral("UD"),
        QStringLiteral("VA"), QStringLiteral("VB"), QStringLiteral("VC"), QStringLiteral("VE"),
        QStringLiteral("VI"), QStringLiteral("VR"), QStringLiteral("VT"), QStringLiteral("VV"),
    };
}
