/*
 * Builds the dialog for a card's three attachments and carries the result back to the card by
 * name. The caller supplies a key and a list of values, and changes stay in the dialog's edits
 * until they are applied; only then is the card looked up and its labels written. Slots count from
 * 1 to 3 in object names and click functions, while the member arrays run from 0 to 2, so a
 * function that takes a slot subtracts one.
 */
#include "registries/tfrmallegacartella.h"

#include "common/text.h"
#include "registries/records/recordmapping.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/windowregistry.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Limit for a path and for a description alike. The message below spells the number out, so a new
// value must be changed there too.
constexpr int kAttachmentWidth = 250;

const QString kPathRefused = QStringLiteral(
    "Attenzione: il percorso del file selezionato non può essere memorizzato in archivio perché è più lungo "
    "di 250 caratteri o contiene caratteri non ammessi.\n\r\n\r"
    "Spostare o rinominare il file e selezionarlo di nuovo.");

// Pads with a zero to two places: slot 1 gives "01", which makes txtFile01.
QString twoDigits(int slot) {
    return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(AppContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_context(context) {
    setObjectName(QStringLiteral("TfrmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));

    // This hidden label holds the caller key until btnApplicaClick reads it back. It is never
    // shown, so it has no place in the layout.
    m_memory = new QLabel(this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);
    for (const QString &line :
         {QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del "
                         "pulsante Sfoglia."),
          QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per "
                         "salvare le modifiche."),
          QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri.")}) {
        auto *label = new QLabel(line, this);
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("color: #1f3b63;"));
        layout->addWidget(label);
    }

    // i indexes the member arrays and slot is the number the user sees: i = 0 builds slot 1, with
    // txtFile01, btnSfoglia01 and btnApri01.
    for (int i = 0; i < 3; ++i) {
        const int slot = i + 1;
        const QString nn = twoDigits(slot);
        auto *frame = new QGroupBox(this);
        auto *grid = new QGridLayout(frame);
        grid->setContentsMargins(10, 8, 10, 10);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(3);

        auto *fileCaption = new QLabel(QStringLiteral("Percorso %1° file allegato:").arg(slot), frame);
        m_file[i] = new QLineEdit(frame);
        m_file[i]->setObjectName(QStringLiteral("txtFile") + nn);
        // Read-only, so a path comes in through the file dialog or setAttachments, and a typed one
        // cannot skip the width check in btnSfogliaClick.
        m_file[i]->setReadOnly(true);
        m_file[i]->setStyleSheet(QStringLiteral("font-weight: bold; color: #6b6b6b;"));
        fileCaption->setBuddy(m_file[i]);

        auto *clear = new QToolButton(frame);
        clear->setObjectName(QStringLiteral("imgCancella") + nn);
        clear->setIcon(Icons::icon(QStringLiteral("cancella"), 20));
        clear->setIconSize(QSize(20, 20));
        clear->setAutoRaise(true);
        clear->setToolTip(QStringLiteral("Cancella il percorso del %1° file allegato.").arg(slot));
        clear->setAccessibleName(clear->toolTip());

        auto *browse = new QPushButton(QStringLiteral("Sfoglia..."), frame);
        browse->setObjectName(QStringLiteral("btnSfoglia") + nn);
        // Push buttons in a QDialog are auto-default; left so, Return in a description edit would
        // press one of them.
        browse->setAutoDefault(false);
        m_open[i] = new QPushButton(QStringLiteral("Apri"), frame);
        m_open[i]->setObjectName(QStringLiteral("btnApri") + nn);
        m_open[i]->setAutoDefault(false);
        // The edit is still empty and has sent no signal yet, so the starting state is set by
        // hand.
        m_open[i]->setEnabled(false);
        // The three buttons of a slot all speak of its own file.
        browse->setAccessibleName(QStringLiteral("Sfoglia %1° file allegato").arg(slot));
        m_open[i]->setAccessibleName(QStringLiteral("Apri %1° file allegato").arg(slot));

        auto *descCaption = new QLabel(QStringLiteral("Descrizione %1° file allegato:").arg(slot), frame);
        m_desc[i] = new QLineEdit(frame);
        m_desc[i]->setObjectName(QStringLiteral("txtDesc") + nn);
        // Qt applies this limit to typed text and to setText alike, so a longer description passed
        // to setAttachments is cut to 250 characters.
        m_desc[i]->setMaxLength(kAttachmentWidth);
        descCaption->setBuddy(m_desc[i]);

        grid->addWidget(fileCaption, 0, 0, 1, 4);
        grid->addWidget(m_file[i], 1, 0);
        grid->addWidget(clear, 1, 1);
        grid->addWidget(browse, 1, 2);
        grid->addWidget(m_open[i], 1, 3);
        grid->addWidget(descCaption, 2, 0, 1, 4);
        grid->addWidget(m_desc[i], 3, 0, 1, 4);
        grid->setColumnStretch(0, 1);
        layout->addWidget(frame);

        // slot and i are captured by value, because both are gone by the time a button is clicked.
        connect(browse, &QPushButton::clicked, this, [this, slot] { btnSfogliaClick(slot); });
        connect(clear, &QToolButton::clicked, this, [this, slot] { imgCancellaClick(slot); });
        connect(m_open[i], &QPushButton::clicked, this, [this, slot] { btnApriClick(slot); });
        // textChanged also fires when the program sets the text, so setAttachments, Sfoglia and
        // the clear button all keep Apri in step. A path made only of blanks counts as none.
        connect(m_file[i], &QLineEdit::textChanged, this,
                [this, i](const QString &path) { m_open[i]->setEnabled(!Text::trim(path).isEmpty()); });
    }

    auto *cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    cancel->setAutoDefault(false);
    auto *apply = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    apply->setObjectName(QStringLiteral("btnApplica"));
    apply->setAutoDefault(false);
    for (QPushButton *b : {cancel, apply})
        b->setMinimumSize(130, 32);
    connect(cancel, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
    connect(apply, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(apply);
    layout->addStretch();
    layout->addLayout(buttons);

    applyAccessibleNames(this);
    setFixedSize(634, 534);
}

void TfrmAllegaCartella::setCallerKey(const QString &key) {
    m_memory->setText(key);
}

// Paths and descriptions alternate: slot i takes values 2i and 2i + 1, so the third slot (i = 2)
// takes 4 and 5. value() gives an empty string past the end, so a short list clears the remaining
// slots.
void TfrmAllegaCartella::setAttachments(const QStringList &values) {
    for (int i = 0; i < 3; ++i) {
        m_file[i]->setText(values.value(2 * i));
        m_desc[i]->setText(values.value(2 * i + 1));
    }
}

// Returns six trimmed strings, empty slots included, because btnApplicaClick pairs them with label
// names by index.
QStringList TfrmAllegaCartella::attachments() const {
    QStringList out;
    for (int i = 0; i < 3; ++i)
        out << Text::trim(m_file[i]->text()) << Text::trim(m_desc[i]->text());
    return out;
}

QString TfrmAllegaCartella::instanceForKey(const QString &key) {
    if (key == u"locatori")
        return QStringLiteral("frmLocatori");
    if (key == u"conduttori")
        return QStringLiteral("frmConduttori");
    if (key == u"immobili")
        return QStringLiteral("frmImmobili");
    return QString();
}

void TfrmAllegaCartella::btnSfogliaClick(int slot) {
    const int i = slot - 1;
    // Beside the file already attached, or else in the user's home folder: a dialog
    // given no folder would open in the program's own, which holds nothing to attach.
    const QString attached = Text::trim(m_file[i]->text());
    // The folder is tested rather than the file, so an attachment that has since been deleted
    // still leads to the folder it was in, as long as that exists.
    QString start = QDir::homePath();
    if (!attached.isEmpty() && QFileInfo(attached).absoluteDir().exists())
        start = QFileInfo(attached).absolutePath();
    const QString chosen = m_context.files.openFileName(
        this, QStringLiteral("Selezionare il file da allegare:"), start, QStringLiteral("Tutti i file (*)"));
    // An empty name means the choice was cancelled; the path already attached stays.
    if (chosen.isEmpty())
        return;
    // A path the archive could not hold whole would come back as another path.
    if (!RecordMapping::fitsField(chosen, kAttachmentWidth)) {
        m_context.messages.warning(this, kPathRefused);
        return;
    }
    m_file[i]->setText(chosen);
}

// Only the path goes and the description is kept. Clearing the edit also disables Apri through
// textChanged.
void TfrmAllegaCartella::imgCancellaClick(int slot) {
    m_file[slot - 1]->clear();
}

// The double quotes keep a path with blanks together as one piece.
void TfrmAllegaCartella::btnApriClick(int slot) {
    m_context.opener.open(u'"' + Text::trim(m_file[slot - 1]->text()) + u'"');
}

void TfrmAllegaCartella::btnApplicaClick() {
    const QString instance = instanceForKey(Text::trim(m_memory->text()));
    QWidget *card = instance.isEmpty() ? nullptr : m_context.windows.existing(instance);
    if (!card)
        return; // nothing is written and the dialog stays open
    // The order must match attachments(): names[3], lblDesc02, takes values[3], the second
    // description.
    const QStringList names{QStringLiteral("lblFile01"), QStringLiteral("lblDesc01"),
                            QStringLiteral("lblFile02"), QStringLiteral("lblDesc02"),
                            QStringLiteral("lblFile03"), QStringLiteral("lblDesc03")};
    const QStringList values = attachments();
    for (int i = 0; i < names.size(); ++i) {
        // A label the card does not have is skipped, and the others are still written.
        if (auto *label = card->findChild<QLabel *>(names[i]))
            label->setText(values[i]);
    }
    accept();
}

void TfrmAllegaCartella::btnAnnullaClick() {
    reject();
}
