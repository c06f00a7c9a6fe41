#pragma once

#include <QComboBox>

// A drop-down that a screen reader announces by its caption, like every other field, and
// whose choice is read as its value. The toolkit's own drop-down gives its current text as
// its name on Linux, so "Ore:" set to 00 would be spoken as "00".
//
// Each change of its choice is heard once. Closed, the choice of one with an edit is told by
// the edit's new text, which a reader says as the arrows change it; of one without, as a
// notice, as the user's key changes it (nothing else of it tells the new choice while its
// list is hidden). Open, the list's line with the focus tells it; closed on a choice, the
// drop-down taking the focus back tells it with its new text.
//
// One with an edit whose text is one of its choices (put there by an import, a record, or
// typed) stands on that choice: the arrows and the list go on from it. Its text equal to none
// of them (emptied, or a code half typed), it stands on none: Down and the wheel give the
// first choice, Up nothing, and its list opens with no line marked.
class DropDown : public QComboBox {
    Q_OBJECT
public:
    explicit DropDown(QWidget *parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

    // Whether `part` (the edit of a drop-down) is taking the choice its list closed on: the
    // text it is given is told by the drop-down taking the focus back, and not again.
    static bool isTakingChoice(const QObject *part);

protected:
    void keyPressEvent(QKeyEvent *event) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent *event) override;
#endif

private:
    void selectChoiceInList();
    void standOnChoice(const QString &text);
    bool standsOnNone() const;
    void moveFromNone(int step);
    void tellChoice();

    bool m_byUser = false;  // a key or the wheel on the closed drop-down is being handled
    bool m_closing = false; // the list is closing, on a choice or not
};
