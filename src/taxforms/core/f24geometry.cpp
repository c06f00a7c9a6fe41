/*
 * Holds the F24 ELIDE page as plain tables: the groups of boxes, the framed sections around them
 * and the printed copies. A group names the object it draws, the way it is filled and the edit its
 * content comes from. An amount takes two groups with one source: txtImporto01 fills a euro box
 * from 146.0 to 197.6 and two cents boxes from 197.8. With several boxes the pitch sets each
 * start: the 16 of txtCodFiscCont begin at 40.9, and the last at 40.9 + 15 x 5.1 = 117.4.
 */
#include "taxforms/core/f24geometry.h"

namespace F24Geometry {

using FormGeometry::Align;
using FormGeometry::Fill;

// Left and top are those of the first box; the pitch is the distance between boxes.
const std::array<FormGeometry::Group, 30> kGroups{{
    {"txtDelegato", Fill::Text, "txtDelegato", 121.0, 14.6, 1, 0, 80.0, 5.0, 10, Align::Left,
     "DELEGA IRREVOCABILE A"},
    {"txtAgenzia", Fill::Text, "txtAgenzia", 121.0, 23.8, 1, 0, 54.0, 5.0, 10, Align::Left, "AGENZIA"},
    {"txtProvAg", Fill::Text, "txtProvAg", 187.0, 23.8, 1, 0, 14.0, 5.0, 10, Align::Left, "PROV."},
    {"txtCodFiscCont", Fill::Characters, "txtCodFiscCont", 40.9, 37.6, 16, 5.1, 4.0, 4.8, 10, Align::Centre,
     "codice fiscale"},
    {"txtCognomeCont", Fill::Text, "txtCognomeCont", 41.0, 46.0, 1, 0, 103.0, 5.0, 10, Align::Left,
     "cognome, denominazione o ragione sociale"},
    {"txtNomeCont", Fill::Text, "txtNomeCont", 147.8, 46.0, 1, 0, 52.2, 5.0, 10, Align::Left, "nome"},
    {"txtDataNasc", Fill::Date, "txtDataNasc", 41.0, 55.8, 8, 5.1, 4.0, 4.2, 8, Align::Centre,
     "data di nascita (giorno, mese, anno)"},
    {"txtSesso", Fill::Text, "txtSesso", 86.9, 55.0, 1, 0, 4.0, 4.6, 9, Align::Centre, "sesso"},
    {"txtComuneNasc", Fill::Text, "txtComuneNasc", 97.0, 55.0, 1, 0, 90.0, 4.6, 9, Align::Left,
     "comune (o Stato estero) di nascita"},
    {"txtProvNasc", Fill::Characters, "txtProvNasc", 190.9, 55.0, 2, 5.3, 4.0, 4.6, 9, Align::Centre,
     "prov."},
    {"txtComuneDom", Fill::Text, "txtComuneDom", 41.0, 63.0, 1, 0, 73.2, 5.0, 10, Align::Left,
     "domicilio fiscale: comune"},
    {"txtProvDom", Fill::Characters, "txtProvDom", 117.3, 63.0, 2, 5.3, 4.0, 4.6, 9, Align::Centre, "prov."},
    {"txtViaDom", Fill::Text, "txtViaDom", 130.0, 63.0, 1, 0, 70.2, 5.0, 10, Align::Left,
     "via e numero civico"},
    {"txtCodFiscCoob", Fill::Characters, "txtCodFiscCoob", 66.5, 71.6, 16, 5.1, 4.0, 4.8, 10, Align::Centre,
     "codice fiscale del coobbligato, erede, genitore, tutore o curatore"},
    {"txtIdentificativo", Fill::Characters, "txtIdentificativo", 191.0, 71.6, 2, 5.3, 4.0, 4.6, 9,
     Align::Centre, "cod. id."},
    {"txtTipo01", Fill::Text, "txtTipo01", 11.9, 110.3, 1, 0, 4.0, 4.2, 8, Align::Centre, "tipo"},
    {"txtTipo02", Fill::Text, "txtTipo02", 11.9, 114.6, 1, 0, 4.0, 4.2, 8, Align::Centre, ""},
    {"txtElementiA_", Fill::Characters, "txtElementi01", 20.8, 110.3, 17, 5.1, 4.0, 4.2, 8, Align::Centre,
     "elementi identificativi"},
    {"txtElementiB_", Fill::Characters, "txtElementi02", 20.8, 114.6, 17, 5.1, 4.0, 4.2, 8, Align::Centre,
     ""},
    {"txtCodice01", Fill::Text, "txtCodice01", 109.0, 110.3, 1, 0, 15.2, 4.2, 8, Align::Centre,
     "codice tributo"},
    {"txtCodice02", Fill::Text, "txtCodice02", 109.0, 114.6, 1, 0, 15.2, 4.2, 8, Align::Centre, ""},
    {"txtAnnoRif01", Fill::Text, "txtAnnoRif01", 127.0, 110.3, 1, 0, 15.2, 4.2, 8, Align::Centre,
     "anno di riferimento"},
    {"txtAnnoRif02", Fill::Text, "txtAnnoRif02", 127.0, 114.6, 1, 0, 15.2, 4.2, 8, Align::Centre, ""},
    {"txtImporto01", Fill::Euro, "txtImporto01", 146.0, 111.0, 1, 0, 51.6, 3.2, 8, Align::Right,
     "importi a debito versati"},
    {"txtImporto02", Fill::Euro, "txtImporto02", 146.0, 115.0, 1, 0, 51.6, 3.2, 8, Align::Right, ""},
    {"txtCentA_", Fill::Cents, "txtImporto01", 197.8, 111.0, 2, 2.4, 2.6, 3.2, 8, Align::Centre, ""},
    {"txtCentB_", Fill::Cents, "txtImporto02", 197.8, 115.0, 2, 2.4, 2.6, 3.2, 8, Align::Centre, ""},
    {"txtTotale", Fill::Euro, "txtTotale", 151.0, 246.0, 1, 0, 46.6, 3.2, 8, Align::Right, "euro"},
    {"txtCentTot_", Fill::Cents, "txtTotale", 198.0, 246.0, 2, 2.4, 2.6, 3.2, 8, Align::Centre, ""},
    {"txtData", Fill::Date, "txtData", 10.6, 270.4, 8, 5.1, 4.0, 4.2, 8, Align::Centre,
     "data del versamento (giorno, mese, anno)"},
}};

const std::array<FormGeometry::Section, 6> kSections{{
    {"", 118.0, 8.0, 86.0, 22.0},
    {"CONTRIBUTENTE", 6.0, 32.0, 198.0, 46.0},
    {"ERARIO ED ALTRO", 6.0, 100.0, 198.0, 22.0},
    {"SALDO FINALE", 118.0, 238.0, 86.0, 14.0},
    {"ESTREMI DEL VERSAMENTO", 6.0, 262.0, 110.0, 16.0},
    {"", 6.0, 8.0, 108.0, 22.0},
}};

// The first copy has an empty suffix, so its objects keep the names from kGroups. The suffixes
// must differ from one another, or objects of two copies would share a name. The foot lines
// contain "ª", which is more than one byte in UTF-8, so they have to be decoded as UTF-8 and not
// as Latin-1.
const std::array<Copy, 3> kCopies{{
    {"", "1ª copia per la banca, le Poste o l'agente della riscossione"},
    {"X", "2ª copia per la banca, le Poste o l'agente della riscossione"},
    {"Y", "Copia per il soggetto che effettua il versamento"},
}};

} // namespace F24Geometry
