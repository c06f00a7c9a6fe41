#pragma once

#include <QLabel>
#include <QString>

// A figure a list window shows under its list (the count line, a summary's total), which a
// user without a mouse must hear: a stop of the Tab key, after the list, that a screen reader
// announces with the caption shown beside it ("TOTALE: € 200,20"), told to the reader again
// every time the figure changes so that reading it once more gives the new one. On screen it
// is the plain label it always was; only while it has the focus a focus frame hugs its text.
// The mouse does not give it the focus, nor does the Tab key while it shows nothing.
class FigureLabel : public QLabel {
    Q_OBJECT
public:
    // `caption`: the words shown beside the figure, said before it; none where the figure
    // says what it is by itself ("Il presente riepilogo contiene 2 ricevute.").
    explicit FigureLabel(QWidget *parent, QString caption = {});

    // Shows `figure` and names the stop by it, the caption before it.
    void setFigure(const QString &figure);
    QString caption() const { return m_caption; }

    // What a reader is told when a list's figures change all at once (a new Visualizza, a new
    // search): each figure shown, with its caption, in order, one sentence each.
    static QString together(const QList<const FigureLabel *> &figures);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};
