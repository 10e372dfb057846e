#pragma once
// The row of buttons under the grid of a list editor: add, copy, delete and
// the two sorts.
#include <QPushButton>

class QBoxLayout;

struct VeskListEditButtons {
  QPushButton* add = nullptr;
  QPushButton* copy = nullptr;
  QPushButton* remove = nullptr;
  QPushButton* sortAsc = nullptr;
  QPushButton* sortDes = nullptr;
};

// Makes the buttons on Parent and adds them, left-aligned, to Layout.
VeskListEditButtons MakeListEditButtons(QWidget* parent, QBoxLayout* layout);
