/*
 * Lets the user set where an archive's automatic numbering starts, with texts, window names and
 * settings keys all taken from the archive's description. The caller sets its key before showing
 * the dialog; showEvent then fills the fields from the settings file, and apply writes them back.
 * Both do so only if that key is the archive's. The start number is put into a normal form when
 * the field is left and once more on applying, so what is stored has always been through
 * normalizeStart.
 */
#include "ui/yeararchive/numberingdialog.h"

#include "common/cp1252.h"
#include "common/decimal.h"
#include "common/inifile.h"
#include "common/messages.h"
#include "common/text.h"
#include "ui/fieldbehaviour.h"
#include "ui/fieldrule.h"
#include "ui/reader/screenreader.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kIniFile = QStringLiteral("Casalvo.ini");
// References rather than copies: the order in which different source files initialise their
// globals is not fixed, and a copy could be taken too early.
const QString &kSettingsFailure = Msg::kSettingsFailure;
const QString &kUnrepresentable = Msg::kUnrepresentableSetting;
} // namespace

// The archive is kept by reference and read again on showing and applying, so it must outlive the
// dialog. The window flags ask for a title bar without a close box.
NumberingDialog::NumberingDialog(AppContext &context, const YearArchive &archive, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_context(context),
      m_archive(archive) {
    const YearArchive::Numbering &texts = archive.numbering;
    setObjectName(texts.dialogClass);
    setWindowTitle(texts.storedTitle);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(2);
    int n = 1;
    QList<QLabel *> lines, warned;
    for (const QString &line : texts.lines) {
        auto *l = new QLabel(line, this);
        // A fourth line has the label name its window gave it.
        l->setObjectName(n <= 3 ? QStringLiteral("lblRigo0%1").arg(n) : QStringLiteral("Label1"));
        layout->addWidget(l);
        lines << l;
        ++n;
    }
    layout->addSpacing(8);
    const QStringList warning{QStringLiteral("Attenzione: per sfruttare la numerazione"),
                              QStringLiteral("automatica bisogna premere il pulsante"),
                              QStringLiteral("Nuovo prima di compilare il documento.")};
    for (int i = 0; i < warning.size(); ++i) {
        auto *l = new QLabel(warning[i], this);
        // The numbers go on after the three regular text lines, lblRigo04 to lblRigo06, even when
        // the archive has a fourth line.
        l->setObjectName(QStringLiteral("lblRigo0%1").arg(i + 4));
        l->setStyleSheet(QStringLiteral("color: #8B0000;"));
        layout->addWidget(l);
        warned << l;
    }
    // Each text, shown over lines, is heard whole.
    ScreenReader::paragraph(lines);
    ScreenReader::paragraph(warned);
    layout->addSpacing(10);

    auto *group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    group->setObjectName(QStringLiteral("grpNumerazione"));
    auto *groupLayout = new QHBoxLayout(group);
    m_start = new QLineEdit(QStringLiteral("1"), group);
    m_start->setObjectName(QStringLiteral("txtInizio"));
    m_start->setMaxLength(5);
    m_start->setAlignment(Qt::AlignCenter);
    m_start->setFixedWidth(110);
    QFont bold = m_start->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 2);
    m_start->setFont(bold);
    // The box's title is the field's caption: said once, as the field's name.
    ScreenReader::tieTitle(group, m_start);
    setDigitsOnly(m_start);
    groupLayout->addStretch(1);
    groupLayout->addWidget(m_start);
    groupLayout->addStretch(1);
    layout->addWidget(group);
    new HighlightFrame(m_start, QStringLiteral("effInizio"));
    // An archive without a flag key gets no box: m_yearFlag stays null, and reading and writing
    // both test for that.
    if (!texts.yearFlagKey.isEmpty()) {
        m_yearFlag = new QCheckBox(texts.yearFlagCaption, this);
        m_yearFlag->setObjectName(QStringLiteral("chkTipo"));
        QFont boldFlag = m_yearFlag->font();
        boldFlag.setBold(true);
        m_yearFlag->setFont(boldFlag);
        layout->addSpacing(6);
        layout->addWidget(m_yearFlag);
    }

    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    m_apply = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    m_apply->setObjectName(QStringLiteral("btnApplica"));
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(m_apply);
    layout->addSpacing(10);
    layout->addLayout(buttons);

    // Never seen; it holds the caller's key, which keyIsOurs compares.
    m_memory = new QLabel(this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, &NumberingDialog::apply);
    m_start->installEventFilter(this);
    applyAccessibleNames(this);
    // Comes last, so that the size takes in every line and the optional box.
    setFixedSize(sizeHint());
}

void NumberingDialog::setCallerKey(const QString &key) {
    m_memory->setText(key);
}

QString NumberingDialog::startText() const {
    return m_start->text();
}

// Blanks around the caller's key are ignored, but not around the archive's. Until setCallerKey is
// called the label is empty and matches only an empty archive key.
bool NumberingDialog::keyIsOurs() const {
    return Text::trim(m_memory->text()) == m_archive.callerKey;
}

void NumberingDialog::showEvent(QShowEvent *event) {
    // A spontaneous event comes from the window system, as when a minimised window is restored;
    // reading the file again then would overwrite what the user has typed.
    if (!event->spontaneous()) {
        if (keyIsOurs()) {
            const YearArchive::Numbering &numbering = m_archive.numbering;
            IniFile ini(m_context.file(kIniFile));
            ini.load();
            m_start->setText(ini.value(numbering.section, numbering.startKey));
            // Only the exact stored text ticks the box: blanks around it make another value.
            if (m_yearFlag)
                m_yearFlag->setChecked(ini.rawValue(numbering.section, numbering.yearFlagKey) == kPaidYes);
        }
        // Covers a missing or blank stored value, and also a dialog whose key did not match and
        // whose field was blank.
        if (Text::trim(m_start->text()).isEmpty())
            m_start->setText(QStringLiteral("1"));
        m_start->setFocus();
    }
    QDialog::showEvent(event);
}

bool NumberingDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_start) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Enter moves on to the apply button instead of pressing it. Returning true keeps the
            // key from the dialog, which would otherwise click its default button; a second Enter
            // is needed to apply.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_apply->setFocus(Qt::TabFocusReason);
                return true;
            }
        } else if (FieldRule::leaves(event)) {
            m_start->setText(normalizeStart(m_start->text()));
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString NumberingDialog::normalizeStart(const QString &text) {
    // Parsing may fail, so the value is used only after the test: "abc" or blanks give "1" and
    // never reach the rounding.
    const std::optional<Decimal> value = Decimal::parse(text);
    if (Text::trim(text).isEmpty() || !value)
        return QStringLiteral("1");
    return value->rounded(0).toString(0);
}

// With a foreign key nothing is stored and the dialog simply closes as accepted. Otherwise each
// failure shows its message and returns before accept, so the dialog stays open with the entries
// still in it.
void NumberingDialog::apply() {
    if (keyIsOurs()) {
        const YearArchive::Numbering &numbering = m_archive.numbering;
        // Repeated here because apply is public and can run without the field having been left.
        m_start->setText(normalizeStart(m_start->text()));
        const QString start = Text::trim(m_start->text());
        if (!Cp1252::canEncode(start)) {
            m_context.messages.warning(this, kUnrepresentable);
            m_start->setFocus();
            return;
        }
        IniFile ini(m_context.file(kIniFile));
        // The file is loaded before it is changed, so that the values go in among its present
        // contents. If loading fails, save is skipped and the file is not written over.
        bool written = ini.load();
        if (written) {
            ini.setValue(numbering.section, numbering.startKey, start);
            // The same kPaidYes is compared on showing, so a box ticked here comes back ticked.
            if (m_yearFlag)
                ini.setValue(numbering.section, numbering.yearFlagKey,
                             m_yearFlag->isChecked() ? kPaidYes : kPaidNo);
            written = ini.save();
        }
        if (!written) {
            m_context.messages.warning(this, kSettingsFailure);
            return;
        }
    }
    accept();
}
