/*
 * Builds and runs the window in which one letter is filled in, driven by its LetterDef. The
 * constructor turns the field definitions into a Form and then lays out toolbar, head and letter
 * text, taking each control from that form by name. From then on the form holds the state: text()
 * and setText() go through it, and preview, print and RTF export read the current values from it.
 * Showing the window loads the remembered place and resets the other fields; closing deals only
 * with the place.
 */
#include "correspondence/letterwindow.h"

#include "common/datetext.h"
#include "correspondence/letterdialogs.h"
#include "correspondence/letterreport.h"
#include "ui/card/flowrow.h"
#include "ui/card/form.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/keys/toolkeys.h"
#include "ui/kit/documentwindows.h"
#include "ui/reader/announcement.h"
#include "ui/reader/screenreader.h"
#include "ui/report/reportoutput.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral(" Casalvo 2.0 - Corrispondenza del Locatore");
const QString kNavy = QStringLiteral("#000080");

// The captions of the head's fields, as the window shows them above or beside them.
QString headCaption(const QString &name, const Letters::LetterDef &letter) {
    // Built once, on the first call. A name that is not in the table gives an empty string, which
    // field() takes to mean that there is no caption to use as the accessible name.
    static const QHash<QString, QString> captions{
        {"txtLocatore01", "Nome e cognome Locatore:"},
        {"txtViaDom", "Via e numero civico:"},
        {"txtCapLoc01", "CAP:"},
        {"txtComuneDom", "Comune di domicilio fiscale:"},
        {"txtProvDom", "Prov."},
        {"txtTelCasaLoc01", "Tel. casa:"},
        {"txtTelUffLoc01", "Tel. ufficio:"},
        {"txtTelCelLoc01", "Tel. cellulare:"},
        {"txtLuogo", "Luogo:"},
        {"txtData", "Data:"},
        {"txtConduttore01", "Nome e cognome Conduttore:"},
        {"txtViaRes", "Via e numero civico:"},
        {"txtCapCon01", "CAP:"},
        {"txtComuneRes", "Comune di domicilio fiscale:"},
        {"txtProvRes", "Prov."},
        {"txtViaDest", "Via e numero civico:"},
        {"txtCapDest", "CAP:"},
        {"txtComuneDest", "Comune:"},
        {"txtProvDest", "Prov."},
    };
    // This caption is kept out of the table because it changes with the letter.
    if (name == u"txtDestinatario")
        return letter.addresseeCaption;
    return captions.value(name);
}

QFont fieldFont(bool bold) {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(12);
    f.setBold(bold);
    return f;
}

QFont labelFont() {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(10);
    return f;
}

QLabel *label(const QString &text, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setFont(labelFont());
    return l;
}

// The small pictures of the window: our own drawings.
QPixmap picture(const QString &kind, QSize size) {
    // The pixmap has twice the requested size at a ratio of 2, so a 40 by 40 picture has 80 by 80
    // pixels while the drawing below still uses 40 by 40 coordinates.
    QPixmap pm(size * 2);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by one unit on each side, so that lines drawn along the edge are not cut off.
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    if (kind == u"raccomandata") {
        p.setPen(QPen(QColor(kNavy), 1.2));
        p.setBrush(QColor(0xFF, 0xF8, 0xE1));
        p.drawRect(r);
        p.drawLine(r.topLeft(), r.center());
        p.drawLine(r.topRight(), r.center());
        p.setPen(QColor(0xDC, 0x14, 0x3C));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(int(size.height() * 0.28));
        f.setBold(true);
        p.setFont(f);
        // The text is centred in the lower 55 percent of the envelope, below the point where the
        // two flap lines meet.
        p.drawText(r.adjusted(0, r.height() * 0.45, 0, 0), Qt::AlignCenter, QStringLiteral("R A.R."));
    } else if (kind == u"penna") {
        p.setPen(QPen(QColor(kNavy), 2));
        p.drawLine(QPointF(r.left() + 4, r.bottom() - 4), QPointF(r.right() - 4, r.top() + 4));
        p.setBrush(QColor(kNavy));
        p.drawEllipse(QPointF(r.left() + 5, r.bottom() - 5), 2, 2);
    } else if (kind == u"firma") {
        // A wave of six arcs that start and end on the centre line. The control points alternate
        // between top and bottom, the first at the top. For a 120 wide picture each arc spans 118
        // / 6, about 19.7 units.
        QPainterPath path(QPointF(r.left(), r.center().y()));
        for (int i = 1; i <= 6; ++i)
            path.quadTo(QPointF(r.left() + r.width() * (i - 0.5) / 6, i % 2 ? r.top() : r.bottom()),
                        QPointF(r.left() + r.width() * i / 6, r.center().y()));
        p.setPen(QPen(QColor(kNavy), 1.6));
        p.drawPath(path);
    } else {
        // A person: the sender and the addressee panels.
        p.setPen(Qt::NoPen);
        // Any kind not matched above ends up here and is drawn as a person, blue for "locatore"
        // and green for the rest, so a mistyped kind still gives a picture.
        p.setBrush(QColor(kind == u"locatore" ? 0x2E5C8A : 0x3C8A4E));
        p.drawEllipse(QRectF(r.width() * 0.3, r.top(), r.width() * 0.4, r.height() * 0.4));
        p.drawRoundedRect(QRectF(r.width() * 0.15, r.height() * 0.48, r.width() * 0.7, r.height() * 0.5), 4,
                          4);
    }
    return pm;
}

QLabel *pictureLabel(const QString &name, const QString &kind, QSize size, QWidget *parent) {
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(picture(kind, size));
    l->setFixedSize(size);
    return l;
}

} // namespace

namespace LetterHelp {

// The title and text are outside the unnamed namespace because the letter menu passes the same
// pair to its own help.
QString title() {
    return QStringLiteral("Corrispondenza del Locatore.");
}

QString text() {
    return QStringLiteral(
               "L'ambiente Corrispondenza del Locatore raccoglie una serie di modelli già pronti per i "
               "rapporti formali del Locatore con il Conduttore (opzione per la cedolare secca, "
               "aggiornamenti "
               "del canone, visite degli aspiranti all'acquisto, diniego del rinnovo alla prima scadenza e "
               "così "
               "via), compresi i moduli per comunicare all'ufficio delle imposte la cessazione di una "
               "locazione "
               "e all'autorità di pubblica sicurezza le generalità del nuovo Conduttore.") +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral(
               "Una nuova lettera si crea con il pulsante Nuovo; i suoi campi possono essere compilati più "
               "velocemente importando i dati dall'archivio degli immobili. La lettera può essere esportata "
               "in un documento in formato RTF, da personalizzare con qualsiasi programma di videoscrittura "
               "prima della stampa.") +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral("Il campo della data viene compilato con la data odierna, mentre il luogo viene "
                          "ricordato alla chiusura della finestra di lavoro.") +
           QStringLiteral("\r\n\r\n") +
           QStringLiteral("Gli appositi pulsanti permettono di visualizzare l'anteprima della lettera o di "
                          "stamparla su carta.");
}

} // namespace LetterHelp

// The order of the steps matters: the form must exist before the build methods ask it for
// controls, and the fonts and rules are applied only once those controls have been made.
LetterWindow::LetterWindow(AppContext &context, const Letters::LetterDef &letter, QWidget *parent)
    : WorkWindow(context, kTitle, parent), m_letter(letter), m_fields(Letters::windowFields(letter)),
      m_place(context, this, LetterPlace::kSection) {
    // The export dialog looks for this window by the same instance name, taken from the letter
    // definition.
    setObjectName(letter.instance);
    QVBoxLayout *layout = DocumentWindows::frame(this);

    // The form's table: every field with its limit, rule, alignment and place in the Return order.
    QList<FormField> formFields;
    const QStringList returnOrder = Letters::returnOrder(letter);
    for (const Letters::FieldDef &f : m_fields) {
        FormField ff;
        ff.name = f.name;
        // A maximum length of zero or less means that the definition sets no limit; 32767 is the
        // length a QLineEdit allows by default.
        ff.width = f.maxLength > 0 ? f.maxLength : 32767;
        // Whatever is not a plain edit becomes a drop-down, the province fields included.
        ff.kind = f.kind == Letters::FieldKind::Edit ? FormField::Edit : FormField::DropDown;
        ff.items = f.items;
        ff.align = f.centred ? Qt::AlignHCenter : Qt::Alignment{};
        ff.rule = f.upper ? FormField::UpperOnRelease : FormField::Plain;
        // Places count from 1. A field missing from the Return order gives indexOf() = -1 and so
        // ends up with 0.
        ff.returnOrder = int(returnOrder.indexOf(f.name)) + 1;
        ff.stored = false;
        formFields.append(ff);
    }
    m_form = new Form(this, formFields);

    layout->addWidget(buildToolbar());
    layout->addWidget(DocumentWindows::titleLabel(letter.title, this));
    layout->addWidget(buildHead());
    QScrollArea *scroll = fieldsScrollArea(this);
    scroll->setWidget(buildArea());
    // Only the scroll area has a stretch factor, so it takes the spare height while toolbar, title
    // and head keep theirs.
    layout->addWidget(scroll, 1);

    for (const Letters::FieldDef &f : m_fields) {
        // A field that no build method has placed has no control yet and is passed over.
        if (QWidget *w = m_form->control(f.name))
            w->setFont(fieldFont(f.bold));
    }
    m_form->applyRules();
}

// Makes the form's control for a field and gives it an accessible name. Both the head and the
// letter text get their controls here, and buildArea() then replaces the name with one that suits
// the sentence.
QWidget *LetterWindow::field(const QString &name, QWidget *parent) {
    QWidget *w = m_form->makeControl(name, parent);
    // The sender's and the addressee's provinces are both shown "Prov.": a reader hears whose
    // each is.
    static const QHash<QString, QString> provinces{
        {QStringLiteral("txtProvDom"), QStringLiteral("Provincia del Locatore")},
        {QStringLiteral("txtProvRes"), QStringLiteral("Provincia del Conduttore")},
        {QStringLiteral("txtProvDest"), QStringLiteral("Provincia del Destinatario")},
    };
    // The province names take precedence; other fields fall back to their visible caption.
    const QString caption = provinces.value(name, headCaption(name, m_letter));
    if (!caption.isEmpty())
        w->setAccessibleName(caption);
    return w;
}

QWidget *LetterWindow::buildToolbar() {
    return DocumentWindows::toolbar(
        *m_form, this,
        {{QStringLiteral("cmdNuovo"), QStringLiteral("Nuovo"), QStringLiteral("nuovo"),
          [this] {
              // Opening starts on a new letter too, told by the focus alone.
              const QWidget *before = QApplication::focusWidget();
              // This moves the focus to the sender's name, so the widget that had it is noted
              // beforehand and given to the announcement.
              newLetter();
              Announcement::sayNewRecord(this, before);
          }},
         {QStringLiteral("cmdImporta"), QStringLiteral("Importa"), QStringLiteral("importa"),
          [this] { importProperty(); }},
         {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"), QStringLiteral("salva"),
          [this] { exportLetter(); }},
         {QStringLiteral("cmdAnteprima"), QStringLiteral("Anteprima"), QStringLiteral("anteprima"),
          [this] { preview(); }},
         {QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), QStringLiteral("stampa"),
          [this] { print(); }},
         {QStringLiteral("cmdGuida"), QStringLiteral("Guida"), QStringLiteral("guida"),
          [this] { showHelp(); }},
         {QStringLiteral("cmdEsci"), QStringLiteral("Esci"), QStringLiteral("esci"), [this] { close(); }}});
}

// Lays out the sender's and the addressee's panels side by side, with the row for place and date
// under them. The addressee's panel has different fields depending on whether the letter goes to
// the tenant or to a named addressee.
QWidget *LetterWindow::buildHead() {
    auto *head = new QWidget(this);
    auto *outer = new QVBoxLayout(head);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panels = new QHBoxLayout;
    outer->addLayout(panels);

    // A panel: its picture and its fields in rows of caption and field. The two panels show
    // the same captions ("Via e numero civico:", "CAP:", "Prov."), so each is named for whose
    // block it is: a screen reader says that name as the focus enters the panel.
    const auto panel = [&](const QString &block, const char *iconName, const char *kind,
                           const QList<QStringList> &rows) {
        QGridLayout *grid = nullptr;
        QFrame *frame = DocumentWindows::panel(head, &grid);
        frame->setAccessibleName(block);
        // The picture takes column 0 over two rows and the field rows go into column 1. Column 2
        // stays free for the registered-mail picture that is added to the addressee's panel later.
        grid->addWidget(pictureLabel(QLatin1String(iconName), QLatin1String(kind), QSize(40, 40), frame), 0,
                        0, 2, 1, Qt::AlignTop);
        int r = 0;
        for (const QStringList &row : rows) {
            // A caption stands apart from its field as on the other forms; on a narrow screen
            // a caption and its field go on together in a second line.
            auto *line = new FlowRow;
            line->setSpacing(4);
            line->setLineSpacing(4);
            for (const QString &name : row) {
                QLabel *caption = label(headCaption(name, m_letter), frame);
                line->addWidget(caption);
                QWidget *w = field(name, frame);
                // Its field says it: a reader would read it again, on its own, as the
                // focus enters the panel.
                ScreenReader::tieCaption(caption, w);
                // Stays null when the name is not among this letter's fields; the control then
                // gets neither a fixed width nor a stretch.
                const Letters::FieldDef *def = nullptr;
                for (const Letters::FieldDef &f : m_fields)
                    if (f.name == name)
                        def = &f;
                // Provinces are 70 wide and fields of up to 10 characters 72. Only a field with a
                // limit above 10 stretches, so in a row of postcode, town and province the spare
                // width goes to the town if its limit is longer than that.
                if (def && def->kind == Letters::FieldKind::Province)
                    w->setFixedWidth(70);
                else if (def && def->maxLength > 0 && def->maxLength <= 10)
                    w->setFixedWidth(72);
                line->addWidget(w, def && def->maxLength > 10 ? 1 : 0, true);
                // The information button belongs to this one letter and sits beside the
                // addressee's name, so it appears only when the panel is built with
                // txtDestinatario.
                if (name == u"txtDestinatario" && m_letter.key == u"locazione") {
                    auto *info = new QToolButton(frame);
                    info->setObjectName(QStringLiteral("cmdInfo"));
                    info->setText(QStringLiteral("i"));
                    info->setAccessibleName(QStringLiteral("Informazioni"));
                    info->setFixedSize(18, 18);
                    info->setCursor(Qt::PointingHandCursor);
                    info->setStyleSheet(QStringLiteral("QToolButton { color: white; background: #1E5AA8; "
                                                       "border-radius: 9px; font: bold 12px 'Verdana'; }"));
                    connect(info, &QToolButton::clicked, this, &LetterWindow::showInformation);
                    line->addWidget(info, 0, true);
                }
            }
            grid->addLayout(line, r++, 1);
        }
        return frame;
    };
    panels->addWidget(panel(QStringLiteral("Locatore"), "icoLocatore", "locatore",
                            {{"txtLocatore01"},
                             {"txtViaDom"},
                             {"txtCapLoc01", "txtComuneDom", "txtProvDom"},
                             {"txtTelCasaLoc01", "txtTelUffLoc01", "txtTelCelLoc01"}}),
                      1);
    // This must agree with the same test in LetterReport::build(), which picks the matching
    // addressee fields for the printed page.
    const bool named = m_letter.addressee == Letters::Addressee::Named;
    // The tenant letters are sent to the tenant; the others to whoever the user types in.
    auto *addressee =
        named ? panel(QStringLiteral("Destinatario"), "icoConduttore", "conduttore",
                      {{"txtDestinatario"}, {"txtViaDest"}, {"txtCapDest", "txtComuneDest", "txtProvDest"}})
              : panel(QStringLiteral("Conduttore"), "icoConduttore", "conduttore",
                      {{"txtConduttore01"}, {"txtViaRes"}, {"txtCapCon01", "txtComuneRes", "txtProvRes"}});
    // The lambda returns only the frame, so the grid is fetched back from it. The cast is valid
    // because DocumentWindows::panel() hands out a QGridLayout for its frame. The picture spans
    // the three field rows.
    static_cast<QGridLayout *>(addressee->layout())
        ->addWidget(pictureLabel(QStringLiteral("icoRaccomandata"), QStringLiteral("raccomandata"),
                                 QSize(60, 40), addressee),
                    0, 2, 3, 1, Qt::AlignTop);
    panels->addWidget(addressee, 1);

    auto *place = new QHBoxLayout;
    place->addStretch(1);
    QLabel *placeCaption = label(QStringLiteral("Luogo:"), head);
    place->addWidget(placeCaption);
    QWidget *luogo = field(QStringLiteral("txtLuogo"), head);
    ScreenReader::tieCaption(placeCaption, luogo);
    luogo->setFixedWidth(260);
    place->addWidget(luogo);
    place->addSpacing(12);
    QLabel *dateCaption = label(QStringLiteral("Data:"), head);
    place->addWidget(dateCaption);
    QWidget *data = field(QStringLiteral("txtData"), head);
    ScreenReader::tieCaption(dateCaption, data);
    data->setFixedWidth(130);
    place->addWidget(data);
    QToolButton *today = DocumentWindows::pictureButton(
        QStringLiteral("impOggi"), QStringLiteral("Data odierna"), QStringLiteral("nuovo"), head);
    // Uses the same method as clearLetter(), so the button and a new letter write the date in the
    // same format.
    connect(today, &QToolButton::clicked, this, &LetterWindow::setToday);
    ToolKeys::forField(today, data);
    place->addWidget(today);
    outer->addLayout(place);
    return head;
}

// Builds the letter's text from the definition's area: each entry is one row, and each item in a
// row is either plain words or a mark that names a field.
QWidget *LetterWindow::buildArea() {
    auto *area = new QFrame;
    area->setObjectName(QStringLiteral("shpTesto"));
    area->setStyleSheet(QStringLiteral("QFrame#shpTesto { background: white; border: 1px solid #8FA4BC; }"));
    auto *lines = new QVBoxLayout(area);
    lines->setContentsMargins(14, 10, 14, 10);
    lines->setSpacing(4);
    // A field inside a sentence is spoken as the sentence's words that lead to it, or as
    // what it holds where those words do not say it.
    const QHash<QString, QString> spoken = Letters::areaFieldNames(m_letter);
    // A line of the letter that the screen leaves too narrow goes on in a second line, each
    // field with the words before it.
    for (const QStringList &items : m_letter.area) {
        auto *row = new FlowRow;
        row->setSpacing(5);
        row->setLineSpacing(4);
        // The first flag records whether something in the row already takes the spare width, the
        // second whether words stand directly before the next field.
        bool stretching = false;
        bool afterWords = false;
        for (const QString &item : items) {
            if (!Letters::isFieldMark(item)) {
                QLabel *l = label(item, area);
                // The row must have a single item that upper-casing leaves unchanged. The
                // stretches on both sides centre it, and setting the flag prevents the closing
                // stretch below from pushing it to the left.
                if (items.size() == 1 && item == item.toUpper()) { // a word standing alone, centred
                    QFont f = l->font();
                    f.setBold(true);
                    l->setFont(f);
                    row->addStretch(1);
                    row->addWidget(l);
                    row->addStretch(1);
                    stretching = true;
                    continue;
                }
                row->addWidget(l);
                afterWords = true;
                continue;
            }
            const QString name = Letters::markedField(item);
            QWidget *w = field(name, area);
            const Letters::FieldDef *def = nullptr;
            for (const Letters::FieldDef &f : m_fields)
                if (f.name == name)
                    def = &f;
            // Replaces the name field() may have given from the head captions, which would not fit
            // a field inside a sentence.
            w->setAccessibleName(spoken.value(name));
            int stretch = 1;
            // The order of the tests decides the width: a province is 70 wide even if it is also
            // centred, and a centred field is 140 wide whatever its limit. Fields that match none
            // of the tests keep a stretch of 1 and share the spare width.
            if (def && def->kind == Letters::FieldKind::Province) {
                w->setFixedWidth(70);
                stretch = 0;
            } else if (def && def->centred) {
                w->setFixedWidth(140);
                stretch = 0;
            } else if (def && def->maxLength > 0 && def->maxLength <= 16) {
                // Allows 14 pixels a character plus 16 for the edges: 10 characters give 156, and
                // 16, the longest that gets here, give 240.
                w->setFixedWidth(def->maxLength * 14 + 16);
                stretch = 0;
            }
            // Raises a smaller minimum to 90 and leaves a larger one alone, such as the 240 of a
            // 16 character field.
            w->setMinimumWidth(qMax(w->minimumWidth(), 90));
            stretching = stretching || stretch > 0;
            // The last argument tells the row whether words lead to this field, so that the two
            // can move to a second line together. The flag is then cleared, so a field that
            // directly follows another is not tied to words it does not belong to.
            row->addWidget(w, stretch, afterWords);
            afterWords = false;
        }
        // With nothing in the row to take the spare width, a closing stretch keeps the words and
        // fields at the left.
        if (!stretching)
            row->addStretch(1);
        lines->addLayout(row);
    }
    auto *signature = new QHBoxLayout;
    // Pushes the pen and the signature to the right edge.
    signature->addStretch(1);
    signature->addWidget(
        pictureLabel(QStringLiteral("icoPenna"), QStringLiteral("penna"), QSize(32, 32), area));
    signature->addWidget(
        pictureLabel(QStringLiteral("icoFirma"), QStringLiteral("firma"), QSize(120, 32), area));
    lines->addLayout(signature);
    // Takes up the height left over when the letter is shorter than the visible area, so its lines
    // stay together at the top.
    lines->addStretch(1);
    return area;
}

// The export dialog calls this from outside, and preview() and print() use it to look up values,
// so all three work from what is on screen.
QString LetterWindow::text(const QString &name) const {
    return m_form->text(name);
}

void LetterWindow::setText(const QString &name, const QString &text) {
    m_form->setText(name, text);
}

// Puts each field back to its default text except the place, which is kept from letter to letter.
// The date is set after the loop, because the loop resets txtData as well.
void LetterWindow::clearLetter() {
    for (const Letters::FieldDef &f : m_fields) {
        if (f.name == u"txtLuogo")
            continue;
        m_form->setText(f.name, f.defaultText);
    }
    setToday();
}

void LetterWindow::newLetter() {
    {
        // One change, as an imported property is: not a reader's flood of emptied fields.
        const ScreenReader::QuietChanges quiet(this);
        clearLetter();
    }
    // The focus moves after the quiet block has ended, so that this change is not silenced along
    // with the emptied fields.
    if (QWidget *w = m_form->control(QStringLiteral("txtLocatore01")))
        w->setFocus();
}

void LetterWindow::setToday() {
    // The day comes from the context's clock, not directly from the system.
    m_form->setText(QStringLiteral("txtData"), DateText::format(m_context.clock.today()));
}

void LetterWindow::showEvent(QShowEvent *event) {
    // Qt marks a show event as spontaneous when it comes from the window system, for instance when
    // a minimised window is restored. Skipping those keeps the typed text; a show requested by the
    // program starts a new letter.
    if (!event->spontaneous()) {
        // The place is loaded first and survives because clearLetter() leaves txtLuogo alone.
        m_place.load(*m_form);
        clearLetter();
    }
    WorkWindow::showEvent(event);
}

bool LetterWindow::mayClose() {
    // Only the place is checked before closing; the other fields are neither tested nor asked
    // about.
    return m_place.storable(*m_form);
}

void LetterWindow::closingWork() {
    // The place is the only thing stored here. What was typed in the letter lasts beyond the
    // window only if it was exported or printed.
    m_place.store(*m_form);
}

void LetterWindow::importProperty() {
    // The letter's key goes along with the window, so the shared search knows which letter it was
    // opened for.
    m_context.shared.searchProperty(m_context, this, m_letter.key);
}

void LetterWindow::exportLetter() {
    TfrmStampaLettera writer(m_context, this);
    // The key must be set before the dialog runs, since exportDocument() uses it to find the
    // letter and then this window.
    writer.setKey(m_letter.key);
    m_context.dialogs.run(writer);
}

void LetterWindow::preview() {
    // The template is built and filled afresh on each call, with the texts copied in before it is
    // passed on, so later typing does not change a preview that is already open.
    ReportOutput::preview(m_context, this,
                          LetterReport::filled(m_letter, [this](const QString &n) { return text(n); }));
}

void LetterWindow::print() {
    // Fills its own template from the current fields, so the printed letter has any changes made
    // since the last preview.
    ReportOutput::print(m_context, this,
                        LetterReport::filled(m_letter, [this](const QString &n) { return text(n); }));
}

void LetterWindow::showHelp() {
    m_context.shared.help(m_context, this, LetterHelp::title(), LetterHelp::text());
}

void LetterWindow::showInformation() {
    // Passing this window as the owner is also what makes the dialog centre itself on the screen.
    TfrmLocazioneInfo info(this);
    m_context.dialogs.run(info);
}
