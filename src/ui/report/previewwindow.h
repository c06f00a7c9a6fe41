#pragma once

#include "ui/keys/toolkeys.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <functional>

class DropDown;
class QGraphicsView;
class QPlainTextEdit;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;
class QSplitter;
class QToolButton;

// The print preview of every document: its pages as pictures, and beside them (under them on a
// small screen) the words of the page shown, which a screen reader reads line by line. Every
// action has a button named in Italian and a key, which the button tells: the keys of a
// desktop's document viewer (keys()), and Ctrl+P (print, on the printer the user chooses; the
// preview then closes) and Ctrl+W (close) as in every window. Esc closes too, once it has left
// full screen. A reader is told the page as it turns ("Pagina 2 di 3"), the zoom and the views
// as they change ("Zoom 75%", "Miniature attivate"), wherever the focus is. Nothing of it is
// made before a preview is asked for.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // Asks the user for the printer to print on; false when cancelled.
    using ChoosePrinter = std::function<bool(QWidget *parent, QPrinter *printer)>;

    // `paint` draws every page on the printer it is given; `pageText` gives a page's words
    // (pages from 0), a line of the page a line.
    PreviewWindow(QPrinter *printer, std::function<void(QPrinter *)> paint,
                  std::function<QStringList(int page)> pageText, ChoosePrinter choosePrinter,
                  QWidget *parent = nullptr);

    // The preview's own keys, with its buttons' captions and names, in the bar's order.
    static const QList<ToolKeys::Key> &keys();

    // The page shown, from 1, and how many there are (none until the window is first shown).
    int page() const;
    int pageCount() const;
    // The zoom as a share of the page's size on paper (1 is its own size).
    double zoom() const;
    bool showsAllPages() const;

    void goToPage(int page);

private slots:
    void pictureResized();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void previewChanged();
    void showPage(int page, bool tell);
    // Runs a change of zoom or view, after which the picture shows the page read: the preview
    // takes the page it shows most of as the pages move, which may be another.
    void keepPage(const std::function<void()> &change);
    void showPageText();
    void zoomBy(int step);
    void applyZoom(int choice);
    void showAllPages(bool all);
    void setFullScreen(bool on);
    void print();

    QPrinter *m_printer;
    std::function<void(QPrinter *)> m_paint;
    std::function<QStringList(int)> m_pageText;
    ChoosePrinter m_choosePrinter;
    QHash<int, QStringList> m_texts; // by page, from 1: each made when its page is first shown
    int m_shownPage = 0;
    bool m_wasMaximised = true;
    bool m_keeping = false;
    bool m_resizing = false;
    bool m_splitSet = false;

    QSplitter *m_split;
    QPrintPreviewWidget *m_preview;
    QGraphicsView *m_picture;
    QPlainTextEdit *m_text;
    QSpinBox *m_page;
    DropDown *m_zoom;
    QToolButton *m_allPages;
    QToolButton *m_fullScreen;
};
