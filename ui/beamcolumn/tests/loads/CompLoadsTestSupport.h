#pragma once
// The loads a first beam takes on the loads tab, typed as a user does: the
// self weight deleted, G 1.0 kN/m in every combination ("A") and Q 1.5 kN/m
// as case 2. Five commands on the window's undo controller.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include "CellGridTyping.h"
#include "CompLoadGridRules.h"
#include "ModalCloser.h"
#include "VeskAddictSpellEdit.h"
#include "VeskCellGrid.h"
#include "VeskCompComplexInputEditor.h"
#include "VeskCompLoadEditor.h"
#include "VeskCompLoadGridEditor.h"

namespace comp_loads_test {

// Answers every spelling dialog while it lives: "beem" becomes "beam", any
// other word is ignored.
class BeemToBeam {
 public:
  BeemToBeam() {
    QObject::connect(&p_Timer, &QTimer::timeout, [this] {
      auto* d = qobject_cast<TVeskSpellDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      ++asked;
      const bool beem = d->findChild<QLabel*>()->text().contains(QStringLiteral("beem"));
      d->answer = beem ? VeskSpellAnswer{VeskSpellAnswer::Change, QStringLiteral("beam")}
                       : VeskSpellAnswer{VeskSpellAnswer::Ignore, QString()};
      d->accept();
    });
    p_Timer.start(10);
  }
  int asked = 0;

 private:
  QTimer p_Timer;
};

// Types into a cell's editor (rows from 1) and commits it with Return, as
// a user does.
inline void TypeIntoCell(TVeskCellGrid* grid, int row, int column, const QString& text) {
  TypeIntoGridCell(grid, row - 1, column, text);
}

// Opens a modal dialog of class D with open() and runs steps in it once it
// shows; Cancel afterwards unless the steps closed it. False when no such
// dialog opened.
template <class D>
bool RunInDialog(const std::function<void()>& open, const std::function<void(D*)>& steps) {
  bool opened = false;
  const WindowsShownSince since;
  QTimer::singleShot(0, &since, [&] {
    auto* d = ModalShownSince<D>(since);
    if (!d) return;
    opened = true;
    steps(d);
    if (d->isVisible()) d->btnCancel->click();
  });
  open();
  return opened;
}

inline void TypeDeadAndLiveUDLoads(TFrameVeskCompComplexInputEditor& editor) {
  TFrameVeskCompLoadGridEditor& x = *editor.loadEditor->FrameXGrid;
  EXPECT_EQ(editor.pcMain->currentWidget(), editor.loadEditor);
  x.StringGrid->SelectCell(0, lgc_Magnitude);
  x.btnDelete->click();
  EXPECT_TRUE(x.StringGrid->IsPlaceholderRow(0));
  x.AddUDLoad(1);  // "NONE"
  EXPECT_EQ(x.StringGrid->CellText(0, lgc_Case), QStringLiteral("A"));
  EXPECT_EQ(x.StringGrid->CellText(0, lgc_Magnitude), QStringLiteral("1"));
  EXPECT_EQ(x.StringGrid->horizontalHeaderItem(lgc_Magnitude)->text(), QStringLiteral("Magnitude (kN/m)"));
  x.AddUDLoad(1);
  x.StringGrid->SelectCell(1, lgc_Case);
  x.StringGrid->CommitFromEditor(x.StringGrid->model()->index(1, lgc_Case), QStringLiteral("2"), 1);
  x.StringGrid->SelectCell(1, lgc_Magnitude);
  x.StringGrid->CommitFromEditor(x.StringGrid->model()->index(1, lgc_Magnitude), QStringLiteral("1.5"), -1);
}

}  // namespace comp_loads_test
