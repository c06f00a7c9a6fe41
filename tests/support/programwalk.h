#pragma once

#include "app/programcatalog.h"
#include "app/sharedwindows.h"
#include "shell/startup.h"
#include "support/recorders.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

// Every window of the program, built as the program builds it, and every secondary window its
// buttons open, three windows deep: each is looked at when met, then each of its buttons is
// pressed once and the window looked at again in the state that press left it (a section or
// a quadro shown, a page of rows turned, a year opened). Print prompts are refused; the
// shared windows (help, about) are the program's own.
class ProgramWalk {
public:
    explicit ProgramWalk(TestContext &t);
    virtual ~ProgramWalk();

    // Builds every window as the program does at start and walks them in that order, then
    // the IBAN and card-number checks, which no window opens. The windows live as long as
    // the walk.
    void walkProgram();
    void visit(QWidget *window, const QString &name);

    // A secondary window is known by its class ("TfrmGuida") where its instance name
    // ("frmGuida") is not set.
    static QString nameOf(QWidget *w);

    QSet<QString> walked;

protected:
    virtual void look(QWidget *window, const QString &name) = 0;
    // After a press of the button named `pressed`, with the window still there.
    virtual void afterPress(QWidget *window, const QString &name, const QString &pressed);
    // A modal window opened by a press; shown, walked and closed unless told otherwise.
    virtual void lookAtDialog(QDialog &dialog);
    // The walk stops early when this says so (its reader has gone).
    virtual bool ended() const { return false; }

    TestContext &context() { return m_t; }

    // The print previews and the message boxes met are the program's own windows, walked as
    // the dialogs are (a walk that does not call this has them recorded only).
    void meetPreviewsAndBoxes();

    // Shows the window as the program shows it: a main window maximised, a secondary window in
    // its own size, placed by the toolkit over its owner; then laid out for what a press left.
    // A window a press has closed is not shown again; one met for the first time is. Whether
    // the window is there, shown, to be looked at.
    bool showAsTheProgramDoes(QWidget *window);

    // Presses Tab from the window's first stop to its last, handing each control reached, the
    // first time it is reached, to `reached` with its number (1 for the first stop). Whether
    // the window could be given the keyboard: a dialog running over it keeps it. `backwards`,
    // Shift+Tab from where the keyboard is round to it again.
    bool tabThrough(QWidget *window, const std::function<void(QWidget *reached, int stop)> &reached,
                    bool backwards = false);

private:
    TestContext &m_t;
    ProgramSharedWindows m_shared;
    WindowCatalog m_catalog;
    std::unique_ptr<Startup::WindowBuilder> m_builder;
    QSet<QString> m_pressed;
    QSet<const QWidget *> m_shown;
    int m_depth = 0;
    int m_dialogsOpen = 0; // modal windows running, one over another
};
