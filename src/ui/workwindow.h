#pragma once

#include "ui/appcontext.h"

#include <QLabel>
#include <QWidget>

// Opens a window maximised. The size is set first as well, so the window fills the screen
// even where no window manager honours the maximised state.
void setOpensMaximised(QWidget *window);

// A main window: shown through its application-wide instance, and on closing (its own
// exit button or the close box) it does its own closing work, then hands back to the
// start window.
class WorkWindow : public QWidget {
    Q_OBJECT
public:
    WorkWindow(AppContext &context, const QString &title, QWidget *parent = nullptr);

    AppContext &context() const { return m_context; }

protected:
    // Asked first when the window is closed: false keeps it open (having said why and put
    // the focus where the user is to correct), and nothing of the closing work runs.
    virtual bool mayClose() { return true; }
    // Runs before the start window is shown again (settings to store and the like).
    virtual void closingWork() {}
    void closeEvent(QCloseEvent *event) override;

    AppContext &m_context;
};

// A menu window: a choice writes its key into the hidden label `lblMemory` and closes
// the menu; closing shows the window the trimmed key names, or the start window.
class MenuWindow : public WorkWindow {
    Q_OBJECT
public:
    struct Choice {
        QString key;
        QString window; // instance name of the window the key opens
    };

    MenuWindow(AppContext &context, const QString &title, QList<Choice> choices, bool resetOnShow,
               QWidget *parent = nullptr);

    QString memory() const { return m_memory->text(); }
    void setMemory(const QString &key) { m_memory->setText(key); }

public slots:
    void choose(const QString &key);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Esc leaves the menu as its exit does, with no choice made.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<Choice> m_choices;
    bool m_resetOnShow;
    QLabel *m_memory;
};
