#pragma once

#include "common/recordlayout.h"
#include "taxforms/core/rlifields.h"

#include <QByteArray>
#include <QString>

#include <functional>

// One RLI model of RLI.pro and its two copies to and from the editor. Both go field by
// field through the field table, by control name, so the save, the four loaders and the
// search's double click copy alike.
class RliRecord {
public:
    RliRecord();
    explicit RliRecord(const QByteArray &bytes);

    const QByteArray &bytes() const { return m_buffer.bytes(); }
    // The stored text of the field a control edits (trimmed); "" for no such control.
    QString value(const QString &control) const;
    void setValue(const QString &control, const QString &text);

    // Editor to record: each edit's text trimmed of blanks and control characters and cut
    // to its width; each flag "Sì" when ticked, "No" when not.
    static RliRecord fromEditor(const std::function<QString(const QString &control)> &text,
                                const std::function<bool(const QString &control)> &checked);
    // Record to editor: every edit gets its stored text; "Sì" ticks a box, "No" clears it
    // and any other text leaves it as it was.
    void toEditor(const std::function<void(const QString &control, const QString &text)> &setText,
                  const std::function<void(const QString &control, bool checked)> &setChecked) const;

private:
    RecordBuffer m_buffer;
};
