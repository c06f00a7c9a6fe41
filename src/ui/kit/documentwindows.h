#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

struct AppContext;
class Form;
class QFrame;
class QGridLayout;
class QLabel;
class QPainter;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The shape the document windows without an archive share (the contracts, the letters),
// each subsystem giving its own words, pictures and measures: the window's background,
// title, panels and toolbar, the export window and the link menu's banner.
namespace DocumentWindows {

// Opens maximised over a light blue to white gradient; the returned column holds the
// toolbar, the title and the window's panels.
QVBoxLayout *frame(QWidget *window);
// The window's title: bold navy Verdana, centred, wrapped.
QLabel *titleLabel(const QString &text, QWidget *parent);
// A framed translucent panel and the grid its rows go in.
QFrame *panel(QWidget *parent, QGridLayout **grid);
// A picture button beside a field (today's date, an import), spoken by its hint.
QToolButton *pictureButton(const QString &name, const QString &hint, const QString &icon, QWidget *parent);

struct Tool {
    QString name; // "cmdNuovo"
    QString caption;
    QString icon;
    std::function<void()> action;
};
// The toolbar: picture buttons captioned under the picture, help and exit set apart.
QWidget *toolbar(Form &form, QWidget *window, const QList<Tool> &tools);

// A link menu's banner: a rounded gradient band, the subsystem's emblem drawn at its left
// (in a band `size` high) and its title.
QPixmap menuBanner(QSize size, QColor from, QColor to, const QString &title,
                   const std::function<void(QPainter &, QSize)> &emblem);

// The export window of a document: its key in the hidden lblMemory, three pictures, the
// six lines of its text above and below a separator, "Annulla" and "Esporta e stampa".
// Each subsystem gives its measures and writes its document.
class ExportWindow : public QDialog {
    Q_OBJECT
public:
    struct Look {
        QString objectName;
        QString title;
        QSize size;
        QRect panel;
        std::array<QRect, 3> pictures;
        std::array<QRect, 6> lines; // lblInfo02, lblInfo01, lblInfo03, lblInfo04, lblInfo05, lblInfo06
        QFont lineFont;
        Qt::Alignment lineAlignment;
        QRect separator;
        QRect cancel;
        QRect write;
        std::function<void(QPushButton *)> buttonLook;
        bool writeIsDefault = false; // else the focus starts on "Annulla"
    };

    ExportWindow(AppContext &context, QWidget *owner, const Look &look);

    void setKey(const QString &key);
    QString key() const;

public slots:
    // btnStampaClick: an unknown key does nothing and leaves the window open; otherwise
    // the document is written (or refused, or fails) and the window closes.
    virtual void exportDocument() = 0;

protected:
    AppContext &m_context;

private:
    QLabel *m_memory;
};

} // namespace DocumentWindows
