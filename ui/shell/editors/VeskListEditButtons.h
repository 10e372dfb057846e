#pragma once
// The row of buttons under the grid of a list editor: add, copy, delete and
// the two sorts.
#include <QPushButton>

#include <functional>

class QBoxLayout;

struct VeskListEditButtons {
  QPushButton* add = nullptr;
  QPushButton* copy = nullptr;
  QPushButton* remove = nullptr;
  QPushButton* sortAsc = nullptr;
  QPushButton* sortDes = nullptr;
  QPushButton* spellCheck = nullptr;
};

// What the buttons do; Sort gets 0 for ascending, 1 for descending.
struct VeskListEditActions {
  std::function<void()> add;
  std::function<void()> copy;
  std::function<void()> remove;
  std::function<void(int)> sort;
  std::function<void()> spellCheck;
};

// Makes the buttons on Parent, adds them left-aligned to Layout and wires them.
VeskListEditButtons MakeListEditButtons(QWidget* parent, QBoxLayout* layout, const VeskListEditActions& actions);
