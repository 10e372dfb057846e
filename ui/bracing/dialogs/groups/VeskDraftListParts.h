#pragma once
// What the framing and library list dialogs share: the numbered grid, the
// row of buttons under it, the delete question, a deleted row leaving one
// blank row at the end, and the names put through the spelling check at OK.
#include <QPushButton>
#include <QString>

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class TVeskCellGrid;
class VeskSystemDataClass;

namespace draft_list_parts {

// A numbered grid of the columns, its number column that wide.
TVeskCellGrid* AddListGrid(QWidget* parent, QVBoxLayout* into, int columns, int numberWidth);

struct ListButton {
  QPushButton** button;
  const char* caption;
  const char* name;
  std::function<void()> run;
};
// The buttons in a row, left to right, then the rest of the width.
QHBoxLayout* AddListButtons(QWidget* parent, QVBoxLayout* into, std::initializer_list<ListButton> buttons);

// With ConfirmToDelete (or without settings) the system's delete question
// naming the subject ("the selected template?"); true for Yes or without
// the question.
bool ConfirmDelete(QWidget* owner, const VeskSystemDataClass* settings, const QString& subject,
                   const QString& helpKeyword);

// The row of a deleted item taken out; the last one leaves the blank row.
void RemoveListRow(TVeskCellGrid* grid, int row);

// With DoSpellCheck the names through the spelling check; a corrected
// name is given back trimmed, without a test of its uniqueness.
void SpellCheckNames(QWidget* owner, const VeskSystemDataClass* settings, int count,
                     const std::function<QString(int)>& nameOf, const std::function<void(int, const QString&)>& rename);

}  // namespace draft_list_parts
