#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

// The look the shell's small fixed windows share: window frame, background, panels,
// labels, fields and buttons.
namespace ShellStyle {

// A fixed window with a title but no close box.
Qt::WindowFlags fixedWindowFlags();
// A gradient from `top` to `bottom` behind the whole window, from the top edge to the bottom.
void setGradientBackground(QWidget *window, QColor top, QColor bottom);
// A light gradient behind the whole window (from `top` to white) and the buttons' and
// fields' look.
void applyDialogBackground(QWidget *window, QColor top = QColor(0xDD, 0xE8, 0xF3));
// A white rounded panel, a background shape only.
QFrame *makePanel(QWidget *window, const QRect &geometry);
// A label at `pos`, as wide as its text.
QLabel *makeLabel(QWidget *window, const QString &objectName, const QString &text, QPoint pos);
QFont labelFont();
QFont fieldFont();
void centreOnScreen(QWidget *window);
void centreOn(QWidget *window, const QWidget *owner);

} // namespace ShellStyle
