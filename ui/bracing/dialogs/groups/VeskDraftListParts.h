#pragma once
// What the framing and library list dialogs share: the numbered grid, the
// row of buttons under it, the delete question, a deleted row leaving one
// blank row at the end, and the names put through the spelling check at OK;
// and the boxes of a row of parallel items that the span group and the
// create multiple dialogs share.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class TVeskCellGrid;
class TVeskFocusLabels;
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

// The captions and unit labels of every form row under root turn bold
// while the row's box has the focus and shown() answers true (the
// settings' ShowFocusColor).
TVeskFocusLabels* BoldLabelsOnFocus(QWidget* root, std::function<bool()> shown);

// " Number of " with "Fill in", "User" and the count.
struct TVeskNumberOfBox {
  QGroupBox* box = nullptr;
  QRadioButton* rbFillIn = nullptr;
  QRadioButton* rbUser = nullptr;
  QSpinBox* sebNumberOf = nullptr;  // 1 to 99999
};
TVeskNumberOfBox AddNumberOfBox(QWidget* parent);

// The buttons in the order of DirectionTypeSet, in two columns of three.
QGroupBox* AddDirectionBox(QWidget* parent, std::array<QRadioButton*, 6>& buttons);

}  // namespace draft_list_parts
