#pragma once
// One job across the modules on the job road: the default libraries
// written to the user's database folder and read from disk, load marks
// RF1, WL1 and FL1 of the load module, beams B1 and R1 and column C1 of the
// beam/column module, made as the new-mark form makes them and calculated
// by the real engine; the tests add the wind, the footing and the joint,
// save the job and open it again with a fresh road.
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>

#include <cmath>

#include "../../../reports/tests/PrintJobRoadTestSupport.h"
#include "../JobRoadTestSupport.h"
#include "CompRoadSteelMark.h"
#include "DeadLoad.h"
#include "DefaultConnectionLibraries.h"
#include "DefaultMaterialData.h"
#include "DodeDizuRegistration.h"
#include "MemberRestraintData.h"
#include "MemberSpanSteelData.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMain.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompSystemData.h"
#include "VeskConnectionRegistration.h"
#include "VeskInputCheck.h"
#include "VeskJobModules.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskMaterialCollection.h"
#include "VeskReportsRegistration.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemDataCollection.h"
#include "ViviDaviRegistration.h"
#include "WidgetTestApp.h"
#include "ZudoVevezoRegistration.h"
#include "ZuviVeduvRegistration.h"
#include "BracingRegistration.h"

namespace job_links_test {

// A load mark: its dead loads (kPa) and its additional live load text.
struct LoadMark {
  const char* mark;
  LocationTypeSet location;
  double dead;
  const char* live;
};

// Roof, wall and floor: G 1.0, 0.52 and 2.5 kPa, Q 0.25 kPa on the roof
// and 3.0 kPa on the floor (AS/NZS 1170.1 Table 3.1, a residential floor).
inline const LoadMark kLoadMarks[] = {
    {"RF1", lt_Roof, 1.0, "0.25"},
    {"WL1", lt_Wall, 0.52, ""},
    {"FL1", lt_Floor, 2.5, "3.0"},
};

class JobLinksRoadTest : public road_test::JobRoadTest {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      RegisterBeamColumnClasses();
      RegisterReportsClasses();
      RegisterConnectionClasses();
      RegisterFootingClasses();
      RegisterWindClasses();
      RegisterSlabClasses();
      RegisterFrontPagesClasses();
      RegisterBracingClasses();
      return true;
    }();
    (void)registered;
    WidgetTestApp();
    road_test::JobRoadTest::SetUp();
    // The default libraries as the first start writes them, read from disk
    // by every job opened.
    CreateDefaultLibraryFiles(dataBase);
    CreateDefaultConnectionLibraryFiles(dataBase);
    CreateJob(QStringLiteral("Links"));
    ASSERT_TRUE(road->HasJob());
    ClearInputErrors();
  }
  void TearDown() override {
    if (window) window->CloseDown = true;
    window.reset();
    ClearInputErrors();
    road_test::JobRoadTest::TearDown();
  }

  VeskCompModelClass* Comp() const { return dynamic_cast<VeskCompModelClass*>(road->model()->compModel()); }
  VeskLoadModelClass* Loads() const { return dynamic_cast<VeskLoadModelClass*>(road->model()->loadModel()); }
  VeskCompMemberClass* Mark(const QString& name) const {
    VeskCompModelClass* comp = Comp();
    return comp ? dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(name)) : nullptr;
  }

  // The load marks, and the beam/column lists taken from them as the load
  // window's OK leaves them.
  void AddLoadMarks() {
    VeskLoadModelClass* loads = Loads();
    ASSERT_TRUE(loads);
    for (const LoadMark& l : kLoadMarks) {
      VeskLoadMemberClass* m = loads->CreateAndAddLoadMember();
      m->setMarkName(QLatin1String(l.mark));
      m->setLocationType(l.location);
      DeadLoadClass* d = m->CreateAndAddDeadLoad();
      d->setDescription(QStringLiteral("Dead"));
      d->setMagnitude(l.dead);
      m->setLiveLoadAdd(QLatin1String(l.live));
    }
    loads->SetModified();
    Comp()->UpdateMemberUDLoads(loads, settings.get());
  }

  // A mark as the new-mark form makes it (its default load included), on
  // a steel section of the default library, pinned at both ends over
  // Span, restrained at both ends at both flanges.
  VeskCompMemberClass* AddSteelMark(const QString& mark, bool column, double span, const char* library,
                                    const char* size) {
    return comp_road::AddSteelMark(*Comp(), settings.get(), mark, column, span, library, size);
  }
  // A load row about X of the mark.
  static VeskCompMemberLoadClass* AddLoad(VeskCompMemberClass& m, const char* loadCase, const char* type,
                                          const QString& magnitude, const QString& location = QString()) {
    return comp_road::AddLoad(m, loadCase, type, magnitude, location);
  }
  static void DeleteSelfWeight(VeskCompMemberClass& m) {
    VeskCompMemberLoadCollectionClass* loads = m.memberLoadsX();
    for (int i = loads->numberOfMemberLoads(); i >= 1; --i)
      if (loads->GetMemberLoad(i)->magnitude().contains(QStringLiteral("elf Weight"), Qt::CaseInsensitive))
        loads->RemoveMemberLoad(loads->GetMemberLoad(i));
  }

  // The second start: the job as saved, with its own database folder.
  bool OpenSaved(const QString& child) { return OpenSavedJob(*road, *settings, child); }
  // The whole job through the print window to one PDF, every mark chosen
  // for the computations: its pages' texts; Outcome, what the window's
  // print told.
  QStringList PrintJob(const QString& name, TReportPrintOutcome* outcome = nullptr) {
    return PrintWholeJobToPdf(*road, *settings, root.path() + QLatin1Char('/') + name, outcome);
  }

  // The beam/column window on the road's job, on its detailed screen with
  // the marks in a list.
  TFrameVeskCompInputEditor& Window() {
    if (!window) {
      settings->compSystemData()->compData.ShowSimplifiedInput = false;
      settings->systemData.ShowMarksInTreeView = false;
      users.setCurrentSystemData(settings.get());
      window = std::make_unique<TFormVeskCompMain>();
      window->CrashJobDir = work;
      window->veskSystemDataCollection = &users;
      window->jobRoad = road.get();
      window->veskJob = road->job();
      window->setVeskModel(road->model());
      window->resize(1280, 860);
      window->show();
      QCoreApplication::processEvents();
    }
    return *window->compEditor();
  }
  int Row(const char* mark) {
    QListWidget* marks = Window().lvAvaliableMarks;
    for (int i = 0; i < marks->count(); ++i)
      if (marks->item(i)->text() == QLatin1String(mark)) return i;
    return -1;
  }
  // A mark picked in the window's mark list, which designs it (a mark it
  // reads that its checks refuse is shown instead).
  void Pick(const char* mark) {
    const int row = Row(mark);
    ASSERT_GE(row, 0) << mark;
    Window().lvAvaliableMarks->setCurrentRow(row);
    QCoreApplication::processEvents();
  }
  // The dot the mark list shows beside the mark.
  bool Dot(const char* mark, int state) {
    QListWidget* marks = Window().lvAvaliableMarks;
    const int row = Row(mark);
    return row >= 0 && marks->item(row)->icon().cacheKey() == CompCalculationStateIcon(state).cacheKey();
  }

  // Calculates a mark, and those it reads first, as the window's Calculate:
  // its entries checked first (their message shown), nothing calculated
  // when they fail.
  bool Calculate(VeskCompMemberClass& m) {
    ClearInputErrors();
    m.SetToCalculate();
    if (!ValidateCompMemberInput(nullptr, m, settings.get(), true, false, false, false, true) ||
        !InputErrorCodes.IsEmpty())
      return false;
    Comp()->CalculateMember(nullptr, &m, true, true, settings.get(), nullptr);
    return m.calculated();
  }

  VeskSystemDataCollectionClass users{nullptr};
  std::unique_ptr<TFormVeskCompMain> window;
};

}  // namespace job_links_test
