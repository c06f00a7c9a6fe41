#pragma once

#include <QLabel>

// The label that shows the position of the record on screen ("" for a record not yet stored).
// Its spoken name carries the position: "Posizione in archivio: 3", read from the text at
// the moment it is asked for, so it follows every move whoever writes the label.
class PositionLabel : public QLabel {
    Q_OBJECT
public:
    explicit PositionLabel(QWidget *parent = nullptr);

    static const QString kSpokenName;
    // What a screen reader is told for a label showing `text`.
    static QString spokenName(const QString &text);
};
