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
#include "ViviDaviMain.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviRegistration.h"
#include "WidgetTestApp.h"

namespace wind_window_test {

// The wind classes, registered once for the process.
inline void RegisterWindClassesOnce() {
  static const bool registered = [] {
    RegisterWindClasses();
    return true;
  }();
  (void)registered;
}

// An empty wind model made the job's.
inline ViviDaviModelClass* AddWindModel(VeskModelClass& job) {
  auto owned = std::make_unique<ViviDaviModelClass>(&job);
  ViviDaviModelClass* wind = owned.get();
  job.setModuleModel(jm_Wind, std::move(owned));
  return wind;
}

class WindWindowFixture : public module_test::ModuleFixture {
 protected:
  void SetUp() override {
    RegisterWindClassesOnce();
    ModuleFixture::SetUp();
    Settings()->systemData.ConfirmToDelete = false;
    wind = AddWindModel(*road->model());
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

// The wind module window on the fixture's job, shown at a size; inside a
// host it takes that size whatever screen the tests run on.
class WindMainWindowFixture : public WindWindowFixture {
 protected:
  void SetUp() override {
    WindWindowFixture::SetUp();
    Settings()->setApplicationName(QStringLiteral("VIVIdavi"));
    Settings()->systemData.ValidateJobFiles = false;
    Settings()->systemData.ShowMarksInTreeView = false;
    Settings()->systemData.DoSpellCheck = false;
  }
  void TearDown() override {
    if (window) window->CloseDown = true;
    window.reset();
    host.reset();
    WindWindowFixture::TearDown();
  }
  TFormViviDaviMain& Window(QSize size = QSize(1280, 960), bool hosted = false) {
    if (!window) {
      window = std::make_unique<TFormViviDaviMain>();
      window->CrashJobDir = work;
      Hand(*window);
      if (hosted) {
        host = std::make_unique<QWidget>();
        window->setParent(host.get(), Qt::Widget);
        window->setGeometry(QRect(QPoint(0, 0), size));
        host->resize(400, 300);
        host->show();
      } else {
        window->resize(size);
      }
      window->show();
      QCoreApplication::processEvents();
      EXPECT_TRUE(module_test::WaitShownAndCalculated(*window));
    }
    return *window;
  }
  std::unique_ptr<QWidget> host;
  std::unique_ptr<TFormViviDaviMain> window;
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
