#pragma once
// A job on the job road whose wind model holds mark W1 (current), the wind
// window's undo stack and the messages emptied; grid cells typed as a user
// types them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "ModuleTestSupport.h"
#include "VeskCellGrid.h"
#include "VeskInputEditorCore.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviRegistration.h"
#include "WidgetTestApp.h"

namespace wind_window_test {

class WindWindowFixture : public module_test::ModuleFixture {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      RegisterWindClasses();
      return true;
    }();
    (void)registered;
    ModuleFixture::SetUp();
    Settings()->systemData.ConfirmToDelete = false;
    auto owned = std::make_unique<ViviDaviModelClass>(road->model());
    wind = owned.get();
    road->model()->setModuleModel(jm_Wind, std::move(owned));
    road->model()->setCurrentModel(wind);
    mark = static_cast<ViviDaviMemberClass*>(wind->CreateAndAddMember(false));
    mark->setMarkName(QStringLiteral("W1"));
    wind->setCurrentMember(mark);
    VeskModuleUndoController().Clear();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    VeskModuleUndoController().Clear();
    ModuleFixture::TearDown();
  }
  static QStringList Shown() { return VeskHeadlessMessages().dialogs(); }

  ViviDaviModelClass* wind = nullptr;
  ViviDaviMemberClass* mark = nullptr;
};

// Types over the cell in its open editor (opened with F2 when none is) and
// ends with Return; a refused entry reopens the editor, which Escape closes.
inline void TypeCell(TVeskCellGrid* grid, int row, int column, const QString& text) {
  const QModelIndex at = grid->model()->index(row, column);
  auto* edit = qobject_cast<QLineEdit*>(grid->indexWidget(at));
  if (!edit) {
    grid->SelectCell(row, column);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F2);
    edit = qobject_cast<QLineEdit*>(grid->indexWidget(at));
  }
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
  QCoreApplication::processEvents();
  if (auto* reopened = qobject_cast<QLineEdit*>(grid->indexWidget(at))) {
    QTest::keyClick(reopened, Qt::Key_Escape);
    QCoreApplication::processEvents();
  }
}

}  // namespace wind_window_test
