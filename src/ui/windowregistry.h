#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>

// The application-wide windows, found by their instance name ("frmAvvio", "frmLocatori", ...).
// Each is made the first time anybody asks for it (by the maker the program sets, its window
// catalog). A window that starts every showing afresh lives for one showing: hidden, it is
// destroyed, and the next look-up makes it anew. A window whose state carries over from one
// showing to the next lives on, hidden or shown, until the program ends. Only main and menu
// windows are shown through these instances; secondary windows are created fresh for every use.
class WindowRegistry {
public:
    enum class Life {
        Kept,       // made once, then hidden and shown, keeping its state until the program ends
        PerShowing, // destroyed when hidden (not when the desktop minimises it)
    };
    struct Made {
        QWidget *window = nullptr;
        Life life = Life::Kept;
    };
    using Maker = std::function<Made(const QString &name)>;

    WindowRegistry();
    ~WindowRegistry();

    // Takes ownership; the window's objectName becomes `name`. A kept window gives back its
    // drawing buffer whenever it is hidden (a full screen is 8 MiB at 1920x1080); showing it
    // again paints it afresh.
    void add(const QString &name, QWidget *window, Life life = Life::Kept);

    // How a window not made yet comes into being; it returns no window for a name it does not
    // know. Without a maker only the windows added are found.
    void setMaker(Maker make) { m_maker = std::move(make); }

    // The window, made now if it does not exist (the first time it is asked for, or since a
    // window living for one showing was hidden). A window whose making asks for itself again
    // (directly or through another window) finds it missing. For opening a window, or
    // filling one before it is shown.
    QWidget *window(const QString &name);
    template <typename T> T *window(const QString &name) { return qobject_cast<T *>(window(name)); }
    // The window only if it exists now. For writing into a window that the user has open:
    // one that is gone is not made again just to be written into.
    QWidget *existing(const QString &name) const { return m_byName.value(name).data(); }
    template <typename T> T *existing(const QString &name) const { return qobject_cast<T *>(existing(name)); }

    // The windows that exist, in the order they were made.
    QStringList names() const;

    // One working window at a time: show the target first, then hide the opener. Nothing
    // changes while a modal child runs over the opener (see ModalGuard).
    void showInstead(QWidget *from, const QString &target);

    // A window made for one use (a list, a search, an export grid) hands the memory it held
    // back to the system once it is destroyed, as a window living for one showing does. The
    // heap keeps what is freed for later use: without this a window that stays (the
    // scheduler) would grow by a whole list's buffer with every search it opens.
    void giveBackWhenDestroyed(QWidget *window);

    // What handing memory back does (the default empties the shared picture cache and gives
    // the heap's free pages back); tests count the calls instead.
    void setGiveBack(std::function<void()> giveBack) { m_giveBack = std::move(giveBack); }

private:
    void release(QWidget *window);
    void giveBackSoon();

    QList<QPointer<QWidget>> m_order;
    QHash<QString, QPointer<QWidget>> m_byName;
    // Released windows waiting for the event loop to destroy them; the registry still owns
    // them, so none outlives the context it was made with.
    QList<QPointer<QWidget>> m_released;
    Maker m_maker;
    QSet<QString> m_making;
    bool m_closing = false;
    std::function<void()> m_giveBack;
    // The hand-back waits for the event loop, and goes with the registry if that goes first;
    // windows destroyed in one turn of the loop share one.
    QObject m_giveBackTurn;
    bool m_giveBackDue = false;
};
