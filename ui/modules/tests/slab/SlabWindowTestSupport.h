#pragma once
// A job on the job road whose slab model holds slabs built in memory,
// designed on the decking tables the program carries, and the slab module
// window or its input editor on them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <functional>

#include "../../../../reports/tests/ReportsTestSupport.h"
#include "../../../../slab/tests/SlabTestSupport.h"
#include "ModuleTestSupport.h"
#include "PdfFileDialogReplacement.h"
#include "VeskPrinters.h"
#include "VeskInputCheck.h"
#include "VeskJobModules.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "ZudoVevezoInputEditor.h"
#include "ZudoVevezoMain.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

namespace slab_window_test {

class SlabWindowFixture : public module_test::ModuleFixture {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      RegisterSlabTestClasses();
      return true;
    }();
    (void)registered;
    ModuleFixture::SetUp();
    Settings()->setApplicationName(QStringLiteral("ZUDOvevezo"));
    Settings()->systemData.ValidateJobFiles = false;
    Settings()->systemData.ShowMarksInTreeView = false;
    Settings()->systemData.DoSpellCheck = false;
    Settings()->systemData.ConfirmToDelete = false;
    Settings()->systemData.NumberOfUndoRedoCopies = 50;
    auto owned = std::make_unique<ZudoVevezoModelClass>(road->model());
    slabs = owned.get();
    road->model()->setModuleModel(jm_Didudi, std::move(owned));
    VeskHeadlessMessages().clear();
    ClearInputErrors();
  }
  void TearDown() override {
    if (window) window->CloseDown = true;
    window.reset();
    editor.reset();
    ModuleFixture::TearDown();
    ClearInputErrors();
  }
  // A 200 thick slab of the defaults, the first one added current.
  ZudoVevezoMemberClass* Add(const QString& mark) {
    VeskMemberClass* current = slabs->currentMember();
    ZudoVevezoMemberClass* s = slabs->CreateAndAddSlabMember();
    s->setMarkName(mark);
    s->setDescription(QStringLiteral("Floor ") + mark);
    s->setThickness(200);
    slabs->setCurrentMember(current ? current : s);
    return s;
  }
  ZudoVevezoMemberClass* Mark(const QString& name) const {
    return dynamic_cast<ZudoVevezoMemberClass*>(slabs->GetMemberByMarkName(name));
  }
  TFormZudoVevezoMain& Window() {
    if (!window) {
      window = std::make_unique<TFormZudoVevezoMain>();
      window->CrashJobDir = work;
      Hand(*window);
      window->resize(1200, 900);
      window->show();
      QCoreApplication::processEvents();
      EXPECT_TRUE(module_test::WaitShownAndCalculated(*window));
    }
    return *window;
  }
  TFrameZudoVevezoInputEditor& Editor() {
    if (!editor) {
      editor = std::make_unique<TFrameZudoVevezoInputEditor>();
      road->model()->setCurrentModel(slabs);
      editor->InitialiseData(road->job(), road->model(), Settings());
      editor->resize(1100, 800);
      editor->ShowFrame();
      editor->show();
      QCoreApplication::processEvents();
    }
    return *editor;
  }

  // The text of a PDF file's pages; empty when it cannot be read.
  static QString PdfText(const QString& file) { return reports_test::ReadPdf(file).texts.join(QString()); }
  // The window's print command to PDF ("ActionPrintCurrentSlabToPDF"), its
  // file dialog answered with that file of the test's folder: the text of
  // the pages it printed.
  QString PrintToPdf(TFormZudoVevezoMain& w, const char* action, const QString& fileName) {
    Settings()->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
    const QString pdf = root.path() + u'/' + fileName;
    const PdfFileDialogReplacement dialog(pdf);
    w.UpdateSlabMenuItems();
    QAction* print = w.SlabAction(QLatin1String(action));
    EXPECT_TRUE(print && print->isEnabled()) << action;
    if (print) print->trigger();
    return PdfText(pdf);
  }

  ZudoVevezoModelClass* slabs = nullptr;
  std::unique_ptr<TFormZudoVevezoMain> window;
  std::unique_ptr<TFrameZudoVevezoInputEditor> editor;
};

// Runs the action on the slab window once it is shown (inside the
// launcher's modal run); a test whose window never came stops the watch.
inline void WhenSlabWindowShown(std::function<void(TFormZudoVevezoMain&)> action) {
  module_test::WhenModuleWindowShown<TFormZudoVevezoMain>(std::move(action));
}

}  // namespace slab_window_test
