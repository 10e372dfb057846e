#pragma once
// The example job's window with the mark forms plugged in, and what the
// mark-form tests compare: the beam/column model's bytes and a mark's
// headings, lists and loads.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskCellGrid.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompCreateNewMember.h"
#include "VeskCompLoadHeadingsEditor.h"
#include "VeskCompMain.h"
#include "VeskCompMarkForms.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskSystemData.h"

namespace comp_mark_forms_test {

using namespace comp_window_test;

class CompMarkFormsFixture : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    Settings()->systemData.DoSpellCheck = false;
    comp_example::AddExampleBeams(*model);
    VeskModuleUndoController().Clear();
  }
  void TearDown() override {
    if (window) window->CloseDown = true;
    window.reset();
    CompWindowFixture::TearDown();
  }
  // The window on the example job, shown; its detailed screen.
  TFrameVeskCompComplexInputEditor* OpenWindow() {
    window = std::make_unique<TFormVeskCompMain>();
    window->CrashJobDir = work;
    Hand(*window);
    window->resize(1280, 860);
    window->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(module_test::WaitShownAndCalculated(*window));
    return dynamic_cast<TFrameVeskCompComplexInputEditor*>(window->compEditor());
  }
  // B4 made through the Marks menu's new-mark form; null when the command
  // is not offered.
  VeskCompMemberClass* MakeB4(TFrameVeskCompComplexInputEditor* editor) {
    WhenDialogAppears<TFormVeskCompCreateNewMember>([](TFormVeskCompCreateNewMember* form) {
      form->ebMemberName->setText(QStringLiteral("B4"));
      form->cbDescription->setEditText(QStringLiteral("Lintel over kitchen"));
      form->btnOK->click();
    });
    QAction* add = editor->Action(QStringLiteral("ActionAddNewMember"));
    editor->UpdateActions();
    if (!add || !add->isEnabled()) return nullptr;
    add->trigger();
    return Mark(QStringLiteral("B4"));
  }
  // Undo and Redo as the window offers them.
  void UndoRedo(bool undo) {
    QAction* action = undo ? window->ActionUnDo : window->ActionReDo;
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
  }
  // The model as it would be stored.
  QByteArray ModelBytes() const {
    VeskMemoryStream stream;
    model->SaveIt(stream);
    return stream.data();
  }
  static QStringList Headings(const VeskCompMemberClass& m) {
    QStringList names;
    for (int i = 1; i <= m.LCFactorsCollection()->numberOfLoadCombinationFactors(); ++i)
      names << m.LCFactorsCollection()->GetLoadCombinationFactors(i)->name();
    return names;
  }
  static QStringList Lists(const VeskCompMemberClass& m) {
    QStringList names;
    for (int i = 1; i <= m.numberOfMemberUDLoads(); ++i) names << m.GetMemberUDLoad(i)->name();
    return names;
  }
  static QStringList XLoads(const VeskCompMemberClass& m) {
    QStringList loads;
    for (int i = 1; i <= m.memberLoadsX()->numberOfMemberLoads(); ++i)
      loads << m.memberLoadsX()->GetMemberLoad(i)->magnitude();
    return loads;
  }

  VeskCompDialogRegistration newForm{VeskCompDialogSet::NewMember, CompNewMemberLauncher()};
  VeskCompDialogRegistration copyForm{VeskCompDialogSet::CopyMember, CompCopyMemberLauncher()};
  std::unique_ptr<TFormVeskCompMain> window;
};

// Types over a grid cell and presses Return, as a user does.
inline void TypeGridCell(TVeskCellGrid& grid, int row, int column, const QString& text) {
  grid.SelectCell(row, column);
  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_F2);
  auto* edit = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(row, column)));
  ASSERT_TRUE(edit) << text.toStdString();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
  QCoreApplication::processEvents();
}

// Picks a text from a grid cell's drop-down, as a user does.
inline void PickGridCell(TVeskCellGrid& grid, int row, int column, const QString& text) {
  grid.SelectCell(row, column);
  grid.setFocus();
  QTest::keyClick(&grid, Qt::Key_F2);
  auto* combo = qobject_cast<QComboBox*>(grid.indexWidget(grid.model()->index(row, column)));
  ASSERT_TRUE(combo) << text.toStdString();
  const int k = combo->findText(text);
  ASSERT_GE(k, 0) << text.toStdString();
  combo->setCurrentIndex(k);
  emit combo->activated(k);
  QCoreApplication::processEvents();
}

// Adds a heading to the headings library's grid with its dead and live
// factors, typed as a user does.
inline void AddHeading(TFormVeskCompLoadHeadingsEditor& h, const QString& name, const QString& dead,
                       const QString& live) {
  constexpr int kName = 1, kDead = 7, kLive = 8;
  h.btnAdd->click();
  const int row = h.StringGrid->currentRow();
  TypeGridCell(*h.StringGrid, row, kName, name);
  TypeGridCell(*h.StringGrid, row, kDead, dead);
  TypeGridCell(*h.StringGrid, row, kLive, live);
}

}  // namespace comp_mark_forms_test
