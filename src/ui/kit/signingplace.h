#pragma once

#include <QString>

struct AppContext;
class Form;
class QWidget;

// The place of signing that a contract or letter window keeps in the settings file, under
// the key "Luogo" of its own section, for its field txtLuogo: read at every showing, before
// the window clears itself; refused on closing when the file cannot hold it (the window
// stays open on it, for the user to correct it); written trimmed, also when empty, when the
// window closes. A write that fails is said, and the window closes all the same: the
// document on screen is never held back by a setting.
class SigningPlace {
public:
    SigningPlace(AppContext &context, QWidget *window, QString section);

    void load(Form &form) const;
    // For the window's mayClose(): false, having said why, when the place cannot be stored.
    bool storable(const Form &form) const;
    // For the window's closingWork().
    void store(const Form &form) const;

private:
    AppContext &m_context;
    QWidget *m_window;
    QString m_section;
};
