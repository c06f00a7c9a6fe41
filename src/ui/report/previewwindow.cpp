#include "ui/report/previewwindow.h"

#include "ui/keys/toolkeys.h"
#include "ui/reader/announcement.h"
#include "ui/reader/dropdown.h"
#include "ui/reader/screenreader.h"
#include "ui/workwindow.h"

#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QSplitter>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The zoom list: the page whole, the page's width, then these sizes (per cent of the paper's).
enum Fit { WholePage, PageWidth, FirstSize };
constexpr int kSizes[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};
// The characters of a line of the page's words that the column beside the pages shows at least.
constexpr int kTextColumn = 48;

QString pageWords(int page, int count) {
    return QStringLiteral("Pagina %1 di %2").arg(page).arg(count);
}

// The bar's groups of controls side by side while the width holds them, and on as many rows as
// it takes where it does not (a small screen): a group is never parted. The last group keeps to
// the right edge of its row. Only the places change: the Tab order is the controls' own.
class WrappingBar : public QLayout {
public:
    explicit WrappingBar(int gap) : m_gap(gap) { setContentsMargins(0, 0, 0, 0); }
    ~WrappingBar() override {
        while (QLayoutItem *item = takeAt(0))
            delete item;
    }

    void addGroup(QLayout *group) {
        addChildLayout(group);
        addItem(group);
    }
    void addItem(QLayoutItem *item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int i) const override { return m_items.value(i); }
    QLayoutItem *takeAt(int i) override { return i >= 0 && i < m_items.size() ? m_items.takeAt(i) : nullptr; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override {
        int width = 0, height = 0;
        for (const QLayoutItem *item : m_items) {
            width += (width > 0 ? m_gap : 0) + item->sizeHint().width();
            height = qMax(height, item->sizeHint().height());
        }
        return {width, height};
    }
    // The widest group alone on a row.
    QSize minimumSize() const override {
        int width = 0;
        for (const QLayoutItem *item : m_items)
            width = qMax(width, item->sizeHint().width());
        return {width, heightForWidth(width)};
    }
    void setGeometry(const QRect &rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    // The height the rows take in `rect`'s width; `place` sets the groups there too.
    int arrange(const QRect &rect, bool place) const {
        QList<QList<QLayoutItem *>> rows;
        int x = 0;
        for (QLayoutItem *item : m_items) {
            const int width = item->sizeHint().width();
            if (rows.isEmpty() || (x > 0 && x + m_gap + width > rect.width())) {
                rows.append(QList<QLayoutItem *>());
                x = 0;
            } else if (x > 0) {
                x += m_gap;
            }
            rows.last().append(item);
            x += width;
        }
        int y = rect.y();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            int height = 0;
            for (const QLayoutItem *item : rows[r])
                height = qMax(height, item->sizeHint().height());
            if (place) {
                int left = rect.x();
                for (QLayoutItem *item : rows[r]) {
                    const int width = qMin(item->sizeHint().width(), rect.width());
                    if (item == m_items.last())
                        left = qMax(left, rect.right() + 1 - width);
                    item->setGeometry(QRect(left, y, width, height));
                    left += width + m_gap;
                }
            }
            y += height + (r + 1 < rows.size() ? spacing() : 0);
        }
        return y - rect.y();
    }

    QList<QLayoutItem *> m_items;
    int m_gap;
};

// The pages beside or above their words, which take whatever room the bar leaves them: as tall as
// they would like to be they are no taller than their least. (The picture of an upright page
// would like three quarters of the screen's height, the words a dozen lines: with the bar's two
// rows, more than 768 pixels, and the window, taller than the screen, scrolled as a whole, its
// bar out of sight.)
class PagesAndWords : public QSplitter {
public:
    using QSplitter::QSplitter;
    QSize sizeHint() const override { return {QSplitter::sizeHint().width(), minimumSizeHint().height()}; }
};

} // namespace

PreviewWindow::PreviewWindow(QPrinter *printer, std::function<void(QPrinter *)> paint,
                             std::function<QStringList(int)> pageText, ChoosePrinter choosePrinter,
                             QWidget *parent)
    : QDialog(parent), m_printer(printer), m_paint(std::move(paint)), m_pageText(std::move(pageText)),
      m_choosePrinter(std::move(choosePrinter)) {
    setObjectName(QStringLiteral("frmAnteprimaStampa"));
    setWindowTitle(QStringLiteral("Anteprima di stampa"));
    auto *layout = new QVBoxLayout(this);
    auto *bar = new WrappingBar(16);
    bar->setSpacing(4);
    layout->addLayout(bar);
    // The groups of the bar: the pages, the zoom, the views, and print and close.
    QHBoxLayout *group = nullptr;
    const auto newGroup = [bar, &group] {
        group = new QHBoxLayout;
        group->setSpacing(2);
        bar->addGroup(group);
    };

    // The controls in the order of the bar, which is the Tab order too: buttons that say
    // what they do in words, as they are few.
    const auto button = [this, &group](const QString &name, const QString &caption) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(caption);
        b->setAutoRaise(true);
        group->addWidget(b);
        return b;
    };
    const auto keyed = [&button](const QString &name) {
        QToolButton *b = nullptr;
        for (const ToolKeys::Key &k : keys()) {
            if (k.names.contains(name)) {
                b = button(name, k.action);
                ToolKeys::giveKey(b, k.key);
            }
        }
        return b;
    };

    newGroup();
    QToolButton *first = keyed(QStringLiteral("btnPrimaPagina"));
    QToolButton *previous = keyed(QStringLiteral("btnPaginaPrecedente"));
    m_page = new QSpinBox(this);
    m_page->setObjectName(QStringLiteral("spnPagina"));
    m_page->setAccessibleName(QStringLiteral("Pagina"));
    m_page->setKeyboardTracking(false);
    m_page->setRange(1, 1);
    group->addWidget(m_page);
    QToolButton *next = keyed(QStringLiteral("btnPaginaSuccessiva"));
    QToolButton *last = keyed(QStringLiteral("btnUltimaPagina"));
    newGroup();
    QToolButton *smaller = keyed(QStringLiteral("btnRiduci"));
    m_zoom = new DropDown(this);
    m_zoom->setObjectName(QStringLiteral("cboZoom"));
    m_zoom->setAccessibleName(QStringLiteral("Zoom"));
    m_zoom->addItems({QStringLiteral("Pagina intera"), QStringLiteral("Larghezza della pagina")});
    for (const int size : kSizes)
        m_zoom->addItem(QStringLiteral("%1%").arg(size));
    group->addWidget(m_zoom);
    QToolButton *larger = keyed(QStringLiteral("btnIngrandisci"));
    newGroup();
    m_allPages = keyed(QStringLiteral("btnMiniature"));
    m_allPages->setCheckable(true);
    m_fullScreen = keyed(QStringLiteral("btnSchermoIntero"));
    m_fullScreen->setCheckable(true);
    newGroup();
    // Print and close have the keys they have in every window.
    QToolButton *printButton = button(QStringLiteral("cmdStampa"), QStringLiteral("Stampa"));
    ToolKeys::giveKey(printButton);
    QToolButton *close = button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    ToolKeys::giveKey(close);

    m_split = new PagesAndWords(Qt::Horizontal, this);
    m_split->setChildrenCollapsible(false);
    m_preview = new QPrintPreviewWidget(printer, m_split);
    m_preview->setObjectName(QStringLiteral("pagine"));
    m_picture = m_preview->findChild<QGraphicsView *>();
    if (m_picture) {
        m_picture->setObjectName(QStringLiteral("imgPagina"));
        m_picture->setAccessibleName(QStringLiteral("Immagine della pagina"));
        // The pages fitted to a picture whose scroll bar came and went with the fit were fitted
        // again and again, for ever, at some sizes: the bar stays.
        m_picture->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // A new size or a first showing moves the pages under the picture as the preview fits
        // them again, and the preview takes the page it shows most of on the way for the page
        // shown, often the next: the page read stays, and the picture comes back to it. The
        // picture tells when the preview has fitted the pages to it.
        if (connect(m_picture, SIGNAL(resized()), this, SLOT(pictureResized()))) {
            m_picture->installEventFilter(this);
            m_picture->viewport()->installEventFilter(this);
        }
    }
    // The page's words, read by a screen reader (and by anyone) a line at a time: a line of
    // the page is a line here, never wrapped into two.
    m_text = new QPlainTextEdit(m_split);
    m_text->setObjectName(QStringLiteral("txtTestoPagina"));
    m_text->setAccessibleName(QStringLiteral("Testo della pagina"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_split->addWidget(m_preview);
    m_split->addWidget(m_text);
    layout->addWidget(m_split, 1);

    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *p) {
        if (m_paint)
            m_paint(p);
    });
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &PreviewWindow::previewChanged);
    connect(first, &QToolButton::clicked, this, [this] { goToPage(1); });
    connect(previous, &QToolButton::clicked, this, [this] { goToPage(page() - 1); });
    connect(next, &QToolButton::clicked, this, [this] { goToPage(page() + 1); });
    connect(last, &QToolButton::clicked, this, [this] { goToPage(pageCount()); });
    connect(m_page, &QSpinBox::valueChanged, this, [this](int p) { goToPage(p); });
    connect(smaller, &QToolButton::clicked, this, [this] { zoomBy(-1); });
    connect(larger, &QToolButton::clicked, this, [this] { zoomBy(1); });
    connect(m_zoom, &QComboBox::activated, this, &PreviewWindow::applyZoom);
    connect(m_allPages, &QToolButton::toggled, this, &PreviewWindow::showAllPages);
    connect(m_fullScreen, &QToolButton::toggled, this, &PreviewWindow::setFullScreen);
    connect(printButton, &QToolButton::clicked, this, &PreviewWindow::print);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);

    setOpensMaximised(this);
    m_text->setFocus();
}

const QList<ToolKeys::Key> &PreviewWindow::keys() {
    // Those of a desktop's document viewer.
    static const QList<ToolKeys::Key> keys_{
        {QStringLiteral("Prima pagina"),
         QKeySequence(Qt::CTRL | Qt::Key_Home),
         {QStringLiteral("btnPrimaPagina")}},
        {QStringLiteral("Pagina precedente"),
         QKeySequence(Qt::Key_PageUp),
         {QStringLiteral("btnPaginaPrecedente")}},
        {QStringLiteral("Pagina successiva"),
         QKeySequence(Qt::Key_PageDown),
         {QStringLiteral("btnPaginaSuccessiva")}},
        {QStringLiteral("Ultima pagina"),
         QKeySequence(Qt::CTRL | Qt::Key_End),
         {QStringLiteral("btnUltimaPagina")}},
        {QStringLiteral("Riduci"), QKeySequence(Qt::CTRL | Qt::Key_Minus), {QStringLiteral("btnRiduci")}},
        {QStringLiteral("Ingrandisci"),
         QKeySequence(Qt::CTRL | Qt::Key_Plus),
         {QStringLiteral("btnIngrandisci")}},
        {QStringLiteral("Miniature"), QKeySequence(Qt::Key_F9), {QStringLiteral("btnMiniature")}},
        {QStringLiteral("Schermo intero"), QKeySequence(Qt::Key_F11), {QStringLiteral("btnSchermoIntero")}},
    };
    return keys_;
}

int PreviewWindow::page() const {
    return m_shownPage;
}

int PreviewWindow::pageCount() const {
    return m_preview->pageCount();
}

double PreviewWindow::zoom() const {
    return m_preview->zoomFactor();
}

bool PreviewWindow::showsAllPages() const {
    return m_preview->viewMode() == QPrintPreviewWidget::AllPagesView;
}

void PreviewWindow::goToPage(int to) {
    if (m_shownPage == 0)
        return;
    if (to < 1 || to > pageCount()) {
        // Past the first or the last page from the page's words: their caret goes to their start
        // or their end, as a text's own page keys take it there, and its line is told. With the
        // caret there already, or the focus elsewhere, the reader hears where it still is.
        QTextCursor caret = m_text->textCursor();
        caret.movePosition(to < 1 ? QTextCursor::Start : QTextCursor::End);
        if (m_text->hasFocus() && caret.position() != m_text->textCursor().position()) {
            m_text->setTextCursor(caret);
            return;
        }
        Announcement::say(this, pageWords(m_shownPage, pageCount()));
        return;
    }
    showPage(to, true);
    keepPage([] {});
}

void PreviewWindow::keepPage(const std::function<void()> &change) {
    const bool outer = m_keeping;
    m_keeping = true;
    const auto sync = [this] {
        if (m_shownPage > 0 && m_preview->currentPage() != m_shownPage)
            m_preview->setCurrentPage(m_shownPage);
    };
    sync(); // what the preview fits is its own page
    change();
    sync();
    m_keeping = outer;
}

bool PreviewWindow::eventFilter(QObject *watched, QEvent *event) {
    // The picture's own size and its inside's, which its scroll bars change as they come and go.
    if ((watched == m_picture || watched == m_picture->viewport()) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        m_resizing = true;
    return QDialog::eventFilter(watched, event);
}

void PreviewWindow::pictureResized() {
    m_resizing = false;
    keepPage([] {});
}

void PreviewWindow::previewChanged() {
    if (m_keeping || m_resizing || pageCount() == 0)
        return;
    // The pages made, or the pages scrolled by the user: the page most seen is the page read.
    const int now = m_preview->currentPage();
    if (now != m_shownPage)
        showPage(now, m_shownPage > 0);
}

void PreviewWindow::showPage(int now, bool tell) {
    const int count = pageCount();
    m_shownPage = now;
    {
        const QSignalBlocker quiet(m_page);
        m_page->setRange(1, count);
        m_page->setSuffix(QStringLiteral(" di %1").arg(count));
        m_page->setValue(now);
    }
    showPageText();
    // The page field says its own new value.
    if (tell && !m_page->hasFocus())
        Announcement::say(this, pageWords(now, count));
}

void PreviewWindow::showPageText() {
    auto found = m_texts.find(m_shownPage);
    if (found == m_texts.end())
        found = m_texts.insert(m_shownPage, m_pageText ? m_pageText(m_shownPage - 1) : QStringList());
    // The page is told as it turns; the cursor going back to the start told too said its first
    // line, the same words, again.
    const ScreenReader::QuietCursor quiet(m_text);
    m_text->setPlainText(pageWords(m_shownPage, pageCount()) + u'\n' + found->join(u'\n'));
}

void PreviewWindow::zoomBy(int step) {
    const double now = m_preview->zoomFactor() * 100;
    int choice = -1;
    for (int i = 0; i < int(std::size(kSizes)); ++i) {
        if (step > 0 && kSizes[i] > now * 1.001) {
            choice = i;
            break;
        }
        if (step < 0 && kSizes[i] < now * 0.999)
            choice = i;
    }
    if (choice >= 0) {
        m_zoom->setCurrentIndex(FirstSize + choice);
        applyZoom(FirstSize + choice);
    }
    // The new size, wherever the focus is (the zoom list with the focus says nothing of a
    // choice it is given); at either end of the list the size it stays at, as the page keys
    // say the page.
    Announcement::say(this, QStringLiteral("Zoom ") + m_zoom->currentText());
}

void PreviewWindow::applyZoom(int choice) {
    keepPage([this, choice] {
        if (choice == WholePage) {
            // The preview fits nothing to its view while the page is wholly in it already, at
            // 25 % too: fitted to the width first, the page is as large as it can be.
            m_preview->fitToWidth();
            m_preview->fitInView();
        } else if (choice == PageWidth) {
            m_preview->fitToWidth();
        } else if (choice >= FirstSize && choice - FirstSize < int(std::size(kSizes))) {
            m_preview->setZoomFactor(kSizes[choice - FirstSize] / 100.0);
        }
    });
}

void PreviewWindow::showAllPages(bool all) {
    keepPage([this, all] {
        m_preview->setViewMode(all ? QPrintPreviewWidget::AllPagesView : QPrintPreviewWidget::SinglePageView);
    });
    if (!all)
        applyZoom(m_zoom->currentIndex());
    // The button says its own state while it has the focus.
    if (!m_allPages->hasFocus())
        Announcement::say(this, all ? QStringLiteral("Miniature attivate")
                                    : QStringLiteral("Miniature disattivate"));
}

void PreviewWindow::setFullScreen(bool on) {
    if (on == isFullScreen())
        return;
    if (on) {
        m_wasMaximised = isMaximized();
        showFullScreen();
    } else if (m_wasMaximised) {
        showMaximized();
    } else {
        showNormal();
    }
    if (!m_fullScreen->hasFocus())
        Announcement::say(this, on ? QStringLiteral("Schermo intero attivato")
                                   : QStringLiteral("Schermo intero disattivato"));
}

void PreviewWindow::print() {
    if (!m_choosePrinter || !m_choosePrinter(this, m_printer))
        return;
    m_preview->print();
    accept();
}

void PreviewWindow::keyPressEvent(QKeyEvent *event) {
    // Esc leaves full screen before it closes, as a document viewer's does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isFullScreen()) {
        m_fullScreen->setChecked(false);
        return;
    }
    QDialog::keyPressEvent(event);
}

void PreviewWindow::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    // The page's words beside the pages while a quarter of the width holds a line of some
    // length; on a narrower screen under them, the width of the window, and the pages above.
    const Qt::Orientation side =
        width() / 4 >= m_text->fontMetrics().averageCharWidth() * kTextColumn ? Qt::Horizontal : Qt::Vertical;
    if (side == m_split->orientation() && m_splitSet)
        return;
    m_splitSet = true;
    m_split->setOrientation(side);
    // The pages take three quarters of the width beside the words, two thirds of the height
    // above them.
    const int parts = side == Qt::Horizontal ? 4 : 3;
    m_split->setStretchFactor(0, parts - 1);
    m_split->setStretchFactor(1, 1);
    m_split->setSizes({1000 * (parts - 1), 1000});
}

void PreviewWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::WindowStateChange) {
        const QSignalBlocker quiet(m_fullScreen);
        m_fullScreen->setChecked(isFullScreen());
    }
    QDialog::changeEvent(event);
}
