/*
 * Builds the pieces of the document windows as Qt children of the widget they are given, so the
 * parent deletes them and the caller just fills or places them. `ExportWindow` is laid out without
 * a layout: its constructor puts each child at the rectangle its `Look` gives. The document's key
 * goes in through `setKey` after construction, stays in a hidden label, and is there for `key` to
 * read when the write button calls the subclass's `exportDocument`.
 */
#include "ui/kit/documentwindows.h"

#include "ui/card/form.h"
#include "ui/icons.h"
#include "ui/kit/shellwindowstyle.h"
#include "ui/reader/screenreader.h"
#include "ui/workwindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace DocumentWindows {

namespace {

const QString kNavy = QStringLiteral("#000080");

// A sheet with lines, in one of three colours: the export window's pictures, our own drawing.
QPixmap documentPicture(int kind) {
    // Twice the pixels at a ratio of 2, so the drawing below works in units of 48 by 48 and stays
    // sharp on a dense screen.
    QPixmap pm(96, 96);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(0x2E, 0x5C, 0x8A), QColor(0xDC, 0x14, 0x3C), QColor(0x3C, 0x8A, 0x4E)};
    // `kind` indexes the three colours unchecked, so it must be 0, 1 or 2; the loop in
    // `ExportWindow` passes just those.
    p.setPen(QPen(colours[kind], 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 4, 30, 40));
    // Five lines at heights 12, 18, 24, 30 and 36, inside the sheet that runs from 4 to 44.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(13, 12 + i * 6), QPointF(33, 12 + i * 6));
    return pm;
}

} // namespace

// Puts a layout on the window, which must not have one yet. The gradient is measured in pixels,
// not in window heights: a window 450 high ends halfway to white, and one taller than 900 stays
// white from there down.
QVBoxLayout *frame(QWidget *window) {
    setOpensMaximised(window);
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    QLinearGradient gradient(0, 0, 0, 900);
    gradient.setColorAt(0, QColor(0xC6, 0xDB, 0xF0));
    gradient.setColorAt(1, Qt::white);
    pal.setBrush(QPalette::Window, gradient);
    window->setPalette(pal);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(6);
    return layout;
}

QLabel *titleLabel(const QString &text, QWidget *parent) {
    auto *title = new QLabel(text, parent);
    title->setObjectName(QStringLiteral("lblTitolo"));
    title->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(13);
    f.setBold(true);
    title->setFont(f);
    title->setStyleSheet(QStringLiteral("color: %1;").arg(kNavy));
    title->setWordWrap(true);
    return title;
}

QFrame *panel(QWidget *parent, QGridLayout **grid) {
    auto *frame = new QFrame(parent);
    // The style sheet below selects by this name. Without it the border would also go round the
    // labels inside, since a `QLabel` is a `QFrame` too.
    frame->setObjectName(QStringLiteral("panel"));
    frame->setStyleSheet(QStringLiteral("QFrame#panel { background: rgba(255,255,255,150); border: 1px solid "
                                        "#8FA4BC; border-radius: 6px; }"));
    *grid = new QGridLayout(frame);
    (*grid)->setContentsMargins(8, 6, 8, 6);
    (*grid)->setHorizontalSpacing(6);
    (*grid)->setVerticalSpacing(3);
    return frame;
}

QToolButton *pictureButton(const QString &name, const QString &hint, const QString &icon, QWidget *parent) {
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(Icons::icon(icon, 20));
    b->setAccessibleName(hint);
    b->setToolTip(hint);
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    return b;
}

QWidget *toolbar(Form &form, QWidget *window, const QList<Tool> &tools) {
    QList<Form::Tool> pictures;
    QHash<QString, std::function<void()>> actions;
    // Splits each tool in two, its looks in a list that keeps the order and its action in a hash
    // under its name. Names must differ: a second tool with the same name would replace the first
    // one's action while both pictures stayed.
    for (const Tool &t : tools) {
        pictures.append({t.name, t.caption, t.icon});
        actions.insert(t.name, t.action);
    }
    return form.captionedToolbar(window, pictures, actions);
}

QPixmap menuBanner(QSize size, QColor from, QColor to, const QString &title,
                   const std::function<void(QPainter &, QSize)> &emblem) {
    // A banner of 600 by 80 takes 1200 by 160 pixels, yet is drawn in the 600 by 80 units of
    // `size`.
    QPixmap pm(size * 2);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 10, 10);
    // Called unchecked, so the emblem must be a real function. It starts with no pen and the
    // band's gradient as brush. The title's font and pen are set after it, but a transform or clip
    // it leaves behind would also move or cut the title.
    emblem(p, size);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(100, 0, size.width() - 110, size.height()), Qt::AlignVCenter | Qt::AlignLeft, title);
    return pm;
}

ExportWindow::ExportWindow(AppContext &context, QWidget *owner, const Look &look)
    : QDialog(owner, ShellStyle::fixedWindowFlags()), m_context(context) {
    setObjectName(look.objectName);
    setWindowTitle(look.title);
    ShellStyle::applyDialogBackground(this, QColor(0x46, 0x82, 0xB4));
    setFixedSize(look.size);
    // Made before the other children, so that they stack above it.
    ShellStyle::makePanel(this, look.panel)->setObjectName(QStringLiteral("shpSfondo"));
    for (int i = 0; i < 3; ++i) {
        auto *img = new QLabel(this);
        img->setObjectName(QStringLiteral("imgEsporta0%1").arg(i + 1));
        img->setPixmap(documentPicture(i));
        img->setGeometry(look.pictures[i]);
    }
    // Names, texts and `look.lines` run in step, from the top line down. The first line shown is
    // `lblInfo02` and the second `lblInfo01`, so reordering one array means reordering all three.
    const char *names[] = {"lblInfo02", "lblInfo01", "lblInfo03", "lblInfo04", "lblInfo05", "lblInfo06"};
    const QString texts[] = {QStringLiteral("Fare clic sul pulsante in calce"),
                             QStringLiteral("per esportare il documento"),
                             QStringLiteral("in formato RTF."),
                             QStringLiteral("Il testo del documento potrà quindi"),
                             QStringLiteral("essere personalizzato prima di"),
                             QStringLiteral("procedere alla stampa su carta.")};
    QList<QLabel *> lines;
    for (int i = 0; i < 6; ++i) {
        auto *l = new QLabel(texts[i], this);
        l->setObjectName(QLatin1String(names[i]));
        l->setFont(look.lineFont);
        // No alignment given leaves the label's own default.
        if (look.lineAlignment)
            l->setAlignment(look.lineAlignment);
        l->setGeometry(look.lines[i]);
        lines << l;
    }
    // Two sentences, each over three lines: a reader hears each whole.
    ScreenReader::paragraph(lines.mid(0, 3));
    ScreenReader::paragraph(lines.mid(3, 3));
    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("shpSepara"));
    separator->setStyleSheet(QStringLiteral("background: #708090;"));
    separator->setGeometry(look.separator);

    m_memory = new QLabel(this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    // The look is applied before the geometry, so the rectangle from `Look` has the last word on
    // the button's size. `look.buttonLook` is called unchecked and must be set.
    const auto button = [&](const char *name, const QString &text, const QRect &geometry) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAccessibleName(text);
        b->setCursor(Qt::PointingHandCursor);
        look.buttonLook(b);
        b->setGeometry(geometry);
        return b;
    };
    QPushButton *cancel = button("btnAnnulla", QStringLiteral("Annulla"), look.cancel);
    QPushButton *write = button("btnStampa", QStringLiteral("Esporta e stampa"), look.write);
    setTabOrder(cancel, write);
    if (look.writeIsDefault)
        write->setDefault(true);
    else
        cancel->setFocus();
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The slot is virtual, so a click runs the subclass's version although the connection is made
    // here.
    connect(write, &QPushButton::clicked, this, &ExportWindow::exportDocument);
    if (owner)
        ShellStyle::centreOn(this, owner);
}

void ExportWindow::setKey(const QString &key) {
    m_memory->setText(key);
}

QString ExportWindow::key() const {
    return m_memory->text();
}

} // namespace DocumentWindows
