#pragma once

#include <QString>

#include <functional>

class QBoxLayout;
class QDialog;
class QPushButton;

// The row at the foot of a window that only shows something: one default button on the right
// with `caption`, which runs `klik` and then closes the window. It starts with the keyboard focus,
// so Enter closes at once.
QPushButton* voegSluitknopToe(QDialog* venster, QBoxLayout* layout, const QString& caption,
                              std::function<void()> klik);
