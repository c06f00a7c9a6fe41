/*
 * Supplies the texts of the start help and of the longer manual. StartHelp::paragraphs is the
 * common source: text() joins it whole for the help, while Manual::chapters deals its entries out
 * by position among twelve headed chapters and adds paragraphs of its own. Manual::html turns
 * those chapters into one HTML document, recognising list items by the bullet they begin with. The
 * order of the paragraphs and their opening characters therefore matter as much as their wording.
 * Nothing is cached: each call builds its result again.
 */
#include "shell/starthelp.h"

#include "common/messages.h"
#include "shell/passwordfile.h"

namespace StartHelp {

QString title() {
    return QStringLiteral("Uno sguardo a Casalvo 2.0.");
}

// The numbers in the comments count from 1 and are the ones Manual::chapters goes by, so a
// paragraph added, removed or moved shifts the later ones into other chapters. One inserted after
// paragraph 6, for instance, would open the contracts chapter, taken as 7 to 20, and push the old
// paragraph 20 into the chapter on the Scadenzario. One added at the end is in no chapter until it
// is named there. Entries are plain text, not HTML; those meant as list items begin with a bullet
// and one space.
QStringList paragraphs() {
    return {
        // 1
        QStringLiteral(
            "Casalvo 2.0 è il programma pensato per i proprietari di immobili e per chi ne cura la "
            "locazione per loro conto: archivia gli immobili dei Locatori, emette avvisi di pagamento, "
            "ricevute d'affitto e fatture, prepara i testi dei contratti di locazione, tiene lo "
            "scadenzario dei pagamenti, scrive le lettere da inviare ai Conduttori e compila i Modelli "
            "F24 ELIDE per il versamento dell'imposta di registro e i Modelli RLI per la registrazione "
            "dei contratti."),
        // 2
        QStringLiteral(
            "Il programma segue la normativa sulle locazioni, con o senza l'esercizio dell'opzione per "
            "la cedolare secca. Il Modello RLI, obbligatorio dal mese di febbraio 2014, è aggiornato "
            "alla versione di giugno 2017; il Modello F24 ELIDE ha sostituito dal 2014 il Modello F23."),
        // 3
        QStringLiteral(
            "Dalla finestra di avvio si raggiungono, con un clic sulle rispettive immagini, tutti gli "
            "ambienti di lavoro del programma, che importano ed esportano i dati tra i diversi archivi "
            "senza doverli digitare più volte."),
        // 4
        QStringLiteral(
            "L'archivio Immobili raccoglie per ogni unità immobiliare i dati di ubicazione e catastali, "
            "i dati del Locatore e del Conduttore e le condizioni del contratto di locazione: è la fonte "
            "da cui tutti gli altri ambienti importano i dati."),
        // 5
        QStringLiteral(
            "L'archivio Locatori conserva i dati anagrafici e fiscali dei proprietari, gli immobili "
            "posseduti, i recapiti telefonici e di posta elettronica e i dati dell'agenzia con cui è "
            "stato stipulato il contratto."),
        // 6
        QStringLiteral(
            "L'archivio Conduttori conserva i dati anagrafici degli inquilini e i dati della locazione; "
            "controlla la correttezza dei codici fiscali e delle partite IVA e permette di inviare "
            "messaggi di posta elettronica direttamente dalla scheda."),
        // 7
        QStringLiteral(
            "L'ambiente Contratti contiene i testi dei contratti di locazione previsti dalla legge, da "
            "completare con i dati importati dall'archivio Immobili e dall'archivio Conduttori. Sono "
            "disponibili i seguenti documenti:"),
        // 8 - 19
        QStringLiteral("• Contratto di locazione ad uso abitativo."),
        QStringLiteral("• Contratto di locazione ad uso abitativo di natura transitoria."),
        QStringLiteral(
            "• Contratto di locazione ad uso abitativo con esercizio dell'opzione per la cedolare secca."),
        QStringLiteral("• Contratto di locazione ad uso abitativo a canone concordato."),
        QStringLiteral("• Contratto di comodato gratuito di immobile ad uso abitativo."),
        QStringLiteral("• Contratto di locazione per le esigenze abitative degli studenti universitari."),
        QStringLiteral("• Contratto di locazione di azienda."),
        QStringLiteral("• Contratto di locazione di immobile ad uso turistico."),
        QStringLiteral("• Contratto di locazione ad uso diverso dall'abitativo."),
        QStringLiteral("• Contratti di locazione di immobile ad uso autorimessa privata, box o posto auto, "
                       "cantina o soffitta, deposito o magazzino."),
        QStringLiteral("• Risoluzione consensuale del contratto di locazione tra Locatore e Conduttore."),
        QStringLiteral("• Verbale di riconsegna dell'immobile locato."),
        // 20
        QStringLiteral(
            "In ogni contratto i pulsanti di importazione riportano nei campi i dati dell'immobile, del "
            "Locatore e del Conduttore; il contratto completato viene esportato in un documento in "
            "formato RTF, che può essere personalizzato con qualsiasi programma di videoscrittura prima "
            "della stampa."),
        // 21
        QStringLiteral(
            "Lo Scadenzario tiene l'agenda annuale delle scadenze dei pagamenti e degli appuntamenti, "
            "elenca i pagamenti da effettuare, quelli effettuati e gli appuntamenti da confermare e, "
            "all'apertura, segnala con un avviso sonoro le scadenze imminenti."),
        // 22 - 24
        QStringLiteral(
            "Gli avvisi di pagamento, le ricevute d'affitto e le fatture sono conservati in archivi "
            "annuali: per ogni anno solare si crea un nuovo archivio o si apre quello già esistente."),
        QStringLiteral(
            "La finestra di compilazione propone il numero del documento e la data del giorno, calcola "
            "i totali e scrive l'importo in lettere; ogni documento può essere stampato e visualizzato "
            "in anteprima, e le fatture possono essere salvate anche in formato PDF."),
        QStringLiteral(
            "I dati del Conduttore, del Locatore, dell'immobile e della registrazione del contratto si "
            "importano dall'archivio Immobili, senza doverli digitare di nuovo."),
        // 25 - 30
        QStringLiteral(
            "L'ambiente Modello F24 ELIDE conserva in archivio i versamenti dell'imposta di registro e "
            "degli altri tributi legati ai contratti di locazione."),
        QStringLiteral(
            "Le tabelle dei codici tributo permettono di scegliere il codice corretto senza consultare "
            "altri documenti; i codici fiscali del contribuente e del coobbligato si controllano con un "
            "clic."),
        QStringLiteral(
            "Il totale del modello viene calcolato automaticamente al salvataggio della scheda oppure "
            "premendo il pulsante Calcola."),
        QStringLiteral(
            "Il modello riporta le sezioni del modulo ufficiale: la delega irrevocabile alla banca o "
            "all'ufficio postale, i dati del contribuente e del coobbligato, la sezione Erario ed altro "
            "con i codici tributo e il saldo finale."),
        QStringLiteral(
            "La funzione di ricerca ritrova i modelli archiviati combinando più criteri, come il codice "
            "fiscale del contribuente o il codice tributo."),
        QStringLiteral(
            "Il modello si stampa su carta in formato A4, sull'immagine del modulo ufficiale, dopo "
            "averne controllato l'aspetto nell'anteprima di stampa; può anche essere salvato in formato "
            "PDF."),
        // 31 - 39
        QStringLiteral(
            "L'ambiente Modello RLI conserva in archivio le richieste di registrazione dei contratti di "
            "locazione e gli adempimenti successivi, come proroghe, cessioni e risoluzioni."),
        QStringLiteral("I dati del contratto, del Locatore, del Conduttore e dell'immobile si importano "
                       "dall'archivio Immobili. Il modello è diviso in cinque quadri:"),
        QStringLiteral("• Quadro A: dati generali del contratto, con la tipologia, la durata, il canone e "
                       "l'adempimento richiesto."),
        QStringLiteral("• Quadro B: soggetti, cioè i Locatori e i Conduttori del contratto."),
        QStringLiteral(
            "• Quadro C: dati degli immobili concessi in locazione, con i relativi dati catastali."),
        QStringLiteral("• Quadro D: locazione ad uso abitativo ed esercizio dell'opzione o della revoca "
                       "della cedolare secca da parte dei Locatori."),
        QStringLiteral("• Quadro E: locazione con canoni differenti per una o più annualità."),
        QStringLiteral(
            "La funzione di ricerca ritrova i modelli archiviati combinando più criteri, come il codice "
            "fiscale del Locatore o il codice identificativo del contratto."),
        QStringLiteral(
            "Il modello si stampa su carta sull'immagine del modulo ufficiale, dopo averne controllato "
            "l'aspetto nell'anteprima di stampa."),
        // 40
        QStringLiteral(
            "L'ambiente Corrispondenza offre diciassette lettere pronte da inviare ai Conduttori, al "
            "costruttore o agli uffici comunali, da completare con i dati importati dall'archivio "
            "Immobili, da visualizzare in anteprima, stampare o esportare in formato RTF."),
        // 41
        QStringLiteral(
            "Ogni archivio può essere esportato in un foglio di calcolo, che si apre con Microsoft Excel "
            "o con qualsiasi altra applicazione in grado di leggere i file in formato \".XLS\"."),
        // 42
        QStringLiteral("L'accesso al programma è protetto da una password che l'utente autorizzato può "
                       "cambiare in qualsiasi momento dalla finestra di accesso. Per il primo accesso dopo "
                       "ogni installazione del software la password è \"%1\", da digitare senza le "
                       "virgolette.")
            .arg(Password::kFirstAccess),
        // 43
        QStringLiteral(
            "Casalvo 2.0 riduce il lavoro ripetitivo e aiuta a gestire le locazioni con ordine e "
            "precisione: meno tempo speso negli adempimenti, più produttività nel lavoro di ogni giorno."),
    };
}

QString text() {
    // List items are set apart like any other entry: 43 paragraphs give 42 separators and none at
    // the end. TfrmGuida::setHelp expects CR LF CR LF between paragraphs, so the separator has to
    // keep to that.
    return paragraphs().join(Msg::kParagraphSeparator);
}

} // namespace StartHelp

namespace Manual {

QString title() {
    return QStringLiteral("Casalvo 2.0");
}

// The same words, with a leading space, are the window title in TfrmGuida, written out there
// separately.
QString subtitle() {
    return QStringLiteral("Guida all'utilizzo del software");
}

// Splits the 43 shared paragraphs over twelve chapters so that each is used once: whole runs
// through range, and paragraphs 41, 42 and 43 singly, beside text found only in the manual. The
// order of the list gives the chapter numbers in html().
QList<Chapter> chapters() {
    // One copy serves the whole function, and the lambda refers to it, which holds as long as
    // range is used only in here. The list must keep at least 43 entries: at() requires a valid
    // index, while mid() would just return fewer paragraphs and leave a chapter short.
    const QStringList p = StartHelp::paragraphs();
    // Takes paragraph numbers from 1 with both ends included and turns them into a start index and
    // a length: range(4, 6) becomes mid(3, 3), the entries with indexes 3, 4 and 5, and range(21,
    // 21) becomes mid(20, 1), a single paragraph.
    const auto range = [&p](int first, int last) { return p.mid(first - 1, last - first + 1); };
    // Two ways of counting meet below: range takes the paragraph numbers, at() takes indexes from
    // 0. So p.at(41) is paragraph 42, on the password, p.at(40) is paragraph 41, on spreadsheet
    // export, and p.at(42) is paragraph 43, the closing one, kept for the last chapter.
    return {
        {QStringLiteral("Presentazione"), range(1, 3)},
        {QStringLiteral("Primo accesso e password"),
         {p.at(41),
          QStringLiteral("All'avvio il programma mostra la finestra di accesso: digitare la password nel "
                         "campo e premere OK oppure il tasto Invio. La password non distingue tra lettere "
                         "maiuscole e minuscole e ignora gli spazi iniziali e finali."),
          QStringLiteral("Per cambiarla premere \"Cambia Password\", indicare la vecchia password, la nuova "
                         "e la sua conferma, quindi premere OK. La nuova password vale dal successivo "
                         "accesso. Il pulsante \"Esci\" chiude il programma.")}},
        {QStringLiteral("La finestra di avvio"),
         {QStringLiteral("La finestra di avvio presenta dieci riquadri: Immobili, Locatori, Conduttori, "
                         "Contratti, Corrispondenza, Mod. ELIDE e RLI, Avvisi, Ricevute, Fatture e "
                         "Scadenzario. Un clic sull'immagine o sulla scritta apre l'ambiente di lavoro; "
                         "chiudendo l'ambiente si torna alla finestra di avvio."),
          QStringLiteral("Le icone negli angoli aprono le informazioni sul programma (in alto a sinistra), "
                         "questa guida (in alto a destra) e i riconoscimenti (in basso a sinistra); la "
                         "croce in basso a destra chiude il programma. La fascia in basso apre il sito "
                         "web del produttore.")}},
        {QStringLiteral("Gli archivi anagrafici"), range(4, 6)},
        {QStringLiteral("I contratti di locazione"), range(7, 20)},
        {QStringLiteral("Lo scadenzario"), range(21, 21)},
        {QStringLiteral("Avvisi di pagamento, ricevute e fatture"), range(22, 24)},
        {QStringLiteral("Il Modello F24 ELIDE"), range(25, 30)},
        {QStringLiteral("Il Modello RLI"), range(31, 39)},
        {QStringLiteral("La corrispondenza del Locatore"), range(40, 40)},
        {QStringLiteral("Esportazione dei dati"),
         {p.at(40),
          QStringLiteral("I documenti prodotti (fogli di calcolo, documenti RTF e PDF) vengono salvati nella "
                         "cartella del programma, con un nome fisso che viene sovrascritto a ogni nuova "
                         "esportazione; al termine il programma propone di aprirli.")}},
        {QStringLiteral("I file del programma"),
         {QStringLiteral("Tutti i dati restano nella cartella del programma: gli archivi degli immobili, "
                         "dei Locatori e dei Conduttori, gli archivi annuali di ricevute, avvisi, fatture e "
                         "scadenze, gli archivi dei modelli F24 ELIDE e RLI, il file delle impostazioni "
                         "Casalvo.ini, il file della password e il logo della ditta Logo.bmp."),
          QStringLiteral("Per conservare una copia di sicurezza del proprio lavoro è sufficiente copiare "
                         "l'intera cartella del programma su un altro supporto."),
          p.at(42)}},
    };
}

// Writes title, subtitle and numbered chapters as one string. Every text put in goes through
// toHtmlEscaped, since the paragraphs are plain text: the quotation marks round the first password
// or round .XLS become entities, and a less-than sign added later would not be read as a tag.
QString html() {
    QString out;
    out += QStringLiteral("<html><body>");
    out += QStringLiteral("<h1 align=\"center\">%1</h1>").arg(title().toHtmlEscaped());
    out += QStringLiteral("<h2 align=\"center\">%1</h2>").arg(subtitle().toHtmlEscaped());
    // Counts on through all chapters and is raised before use, so the first heading gets 1 and a
    // chapter put in the middle renumbers the ones after it.
    int number = 0;
    for (const Chapter &c : chapters()) {
        // The first arg fills %1 and the second %2, giving for example "4. Gli archivi
        // anagrafici". The heading goes in last, so a percent sign followed by a digit in it would
        // not be taken for a place to fill.
        out += QStringLiteral("<h3>%1. %2</h3>").arg(++number).arg(c.heading.toHtmlEscaped());
        // Tells whether a list is open, that is whether the previous paragraph of this chapter was
        // an item; it starts afresh with each chapter.
        bool inList = false;
        for (const QString &paragraph : c.paragraphs) {
            // Bullet and space are two characters, the two that mid(2) takes off below, as the
            // HTML list draws its own marker. A bullet without the space would come out as an
            // ordinary paragraph, bullet included.
            const bool item = paragraph.startsWith(QStringLiteral("• "));
            // A list opens only at the first item of a run. In the contracts chapter paragraph 7
            // is plain, 8 opens the list, 9 to 19 go on in it, and 20 closes it before its own
            // text is written.
            if (item && !inList)
                out += QStringLiteral("<ul>");
            if (!item && inList)
                out += QStringLiteral("</ul>");
            // Updated only after both tests, which compare this paragraph with the one before it.
            inList = item;
            if (item)
                out += QStringLiteral("<li>%1</li>").arg(paragraph.mid(2).toHtmlEscaped());
            else
                out += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
        }
        // Closes a list that runs to the end of its chapter, where no plain paragraph follows to
        // do it. No chapter ends with an item at present, but without this the next heading would
        // fall inside the list.
        if (inList)
            out += QStringLiteral("</ul>");
    }
    out += QStringLiteral("</body></html>");
    return out;
}

} // namespace Manual
