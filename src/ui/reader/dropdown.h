#pragma once

#include <QComboBox>

// A drop-down that a screen reader announces by its caption, like every other field, and
// whose choice is read as its value. The toolkit's own drop-down gives its current text as
// its name on Linux, so "Ore:" set to 00 would be spoken as "00".
class DropDown : public QComboBox {
    Q_OBJECT
public:
    explicit DropDown(QWidget *parent = nullptr);

private:
    void selectChoiceInList();
};
