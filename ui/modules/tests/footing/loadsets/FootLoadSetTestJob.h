#pragma once
// A job model holding a footing model with one sized rectangular footing
// (2000 wide, 1500 long) and one load group, the group current, for the
// load-set dialogs; its text as the model file writes it, to compare.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QTest>

#include <memory>

#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskBeamColumnRegistration.h"
#include "CellGridTyping.h"
#include "VeskCellGrid.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"
#include "WidgetTestApp.h"

namespace foot_loadset_test {

struct FootLoadSetJob {
  // The footing model goes into host when given (a job with beams), else
  // into a job model of its own.
  explicit FootLoadSetJob(VeskModelClass* host = nullptr) {
    WidgetTestApp();
    RegisterBeamColumnClasses();
    RegisterFootingClasses();
    VeskHeadlessMessages().clear();
    if (!host) {
      owned = std::make_unique<VeskModelClass>(nullptr);
      host = owned.get();
    }
    job = host;
    auto model = std::make_unique<DodeDizuModelClass>(job);
    foot = model.get();
    job->setModuleModel(jm_Foot, std::move(model));
    job->setCurrentModel(foot);
    foot->soilStrataData()->CreateDefaultData();
    footing = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
    footing->setMarkName(QStringLiteral("F1"));
    footing->setFootingType(est_Rectangle);
    DodeDizuCombinationDataClass* result = footing->calculationData()->CreateAndAddCombinationData();
    footing->setCurrentCombinationData(result);
    result->resultData.RectangleWidth = 2000;
    result->resultData.Bredth = 1500;
    set = footing->CreateAndAddLoadCollection();
    set->setName(QStringLiteral("Load group 1"));
    footing->setCurrentLoadCollection(set);
    footing->setCurrentCriticalCase(1);
    foot->setCurrentMember(footing);
    footing->SetToRedraw();
  }

  DodeDizuMemberLoadClass* AddMemberLoad(const char* mark, int reaction) {
    DodeDizuMemberLoadClass* load = set->CreateAndAddMemberLoad();
    load->setMarkName(QLatin1String(mark));
    load->setReactionNumber(reaction);
    return load;
  }
  DodeDizuAdditionalLoadClass* AddAdditionalLoad(const char* name, double force) {
    DodeDizuAdditionalLoadClass* load = set->CreateAndAddAdditionalLoad();
    load->setName(QLatin1String(name));
    load->setForce(force);
    return load;
  }

  QString FootingText() const {
    VeskXMLWriter writer;
    footing->SaveToXML(writer);
    return writer.text();
  }

  VeskSystemDataClass settings{nullptr};
  std::unique_ptr<VeskModelClass> owned;
  VeskModelClass* job = nullptr;
  DodeDizuModelClass* foot = nullptr;
  DodeDizuMemberClass* footing = nullptr;
  DodeDizuLoadCollectionClass* set = nullptr;
};

// Every message shown since the last clear, of any kind.
// Types into a cell's editor and leaves it with Return, as a user does
// (row 1-based).
inline void TypeIntoCell(TVeskCellGrid* grid, int row, int column, const QString& text) {
  TypeIntoGridCell(grid, row - 1, column, text);
  QCoreApplication::sendPostedEvents();
}

inline QStringList ShownMessages() {
  QStringList texts;
  for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Text;
  return texts;
}

}  // namespace foot_loadset_test
