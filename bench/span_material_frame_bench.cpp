// Changing the current span of a three-span mark between a UB span and a
// timber span in the span material frame (refresh with every list from the
// full default libraries and the 2D preview; the host's calculation
// stubbed), against filling plain combo boxes with the same items; both
// sides paint what they show before the clock stops. Ratio from paired
// rounds in this thread's CPU time (median of five).
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>
#include <vector>

#include "DefaultMaterialData.h"
#include "MemberSpanSteelData.h"
#include "CompBenchApp.h"
#include "PairedRounds.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberSpanMaterialEditor.h"
#include "VeskCompModel.h"
#include "VeskCompPaintBoxView.h"
#include "VeskJobModules.h"
#include "VeskMaterialSystemData.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"

namespace {

constexpr int kRounds = 5;
constexpr int kChangesPerRound = 20;

// The job with the default libraries and mark B1: span 1 a 410UB59.7,
// spans 2 and 3 290 x 45 F27 seasoned softwood.
struct SpanJob {
  SpanJob() {
    user = settings.CreateAndAddSystemData();
    settings.setCurrentSystemData(user);
    user->setApplicationName(QStringLiteral("VESKcomp"));
    user->systemData.Draw2D = true;
    VeskMaterialSystemDataClass* defaults = user->materialSystemData();
    defaults->setDefaultSpanMaterialType(smt_Timber);
    defaults->setTimberMaterialName(QStringLiteral("Seasoned Softwood"));
    defaults->setTimberGradeName(QStringLiteral("F27"));
    defaults->setDepthDimensionName(QStringLiteral("290"));
    defaults->setWidthDimensionName(QStringLiteral("45"));
    CreateDefaultLibraryFiles(folder.path());
    job.LoadJobLibraries(folder.path(), false, user, nullptr);
    auto comp = std::make_unique<VeskCompModelClass>(&job);
    mark = comp->CreateAndAddCompMember(false);
    mark->setMarkName(QStringLiteral("B1"));
    mark->compData.BM_lengthXAxis = QStringLiteral("4000 4000 4000");
    mark->RecalculateSpans(lat_XAxis);
    mark->compData.ApplyMaterialToAllSpans = false;
    comp->setCurrentMember(mark);
    model = comp.get();
    job.setModuleModel(jm_Comp, std::move(comp));
    job.setCurrentModel(model);
    for (int i = 1; i <= 3; ++i) mark->GetMemberSpan(i)->CreateMaterialData();
    mark->UpdateDefaultMaterialData(user);
    VeskCompMaterialDataClass* steel = mark->GetMemberSpan(1)->materialData();
    steel->setSpanMaterialType(smt_Steel);
    steel->steelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"), QStringLiteral("410UB59.7"),
                                           QStringLiteral("300"));
    mark->FixUpMaterialProperties();
    mark->setCurrentMemberSpan(mark->GetMemberSpan(1));
  }
  QTemporaryDir folder;
  VeskSystemDataCollectionClass settings{nullptr};
  VeskSystemDataClass* user = nullptr;
  VeskModelClass job{nullptr};
  VeskCompModelClass* model = nullptr;
  VeskCompMemberClass* mark = nullptr;
};

// What the frame listed for each span: the texts of every drop-down list.
using ListTexts = std::vector<QStringList>;

ListTexts ListsOf(const TFrameVeskCompMemberSpanMaterialEditor& frame) {
  ListTexts lists;
  for (QComboBox* box : frame.findChildren<QComboBox*>()) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    if (!items.isEmpty()) lists.push_back(items);
  }
  return lists;
}

void ChangeSpan(SpanJob& j, TFrameVeskCompMemberSpanMaterialEditor& frame, int span) {
  frame.RefreshOnBeforeSpanChange();
  j.mark->setCurrentMemberSpan(j.mark->GetMemberSpan(span));
  frame.RefreshOnAfterSpanChange();
  frame.repaint();
}

// Both sides paint what they show before the clock stops.
int FillPlainLists(QWidget& plain, std::vector<QComboBox*>& boxes, const ListTexts& lists) {
  for (size_t i = 0; i < lists.size(); ++i) {
    QComboBox* box = boxes[i];
    box->clear();
    for (const QString& item : lists[i]) box->addItem(item);
    box->setCurrentIndex(0);
  }
  plain.repaint();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  PrepareCompBench();
  QApplication app(argc, argv);
  SpanJob j;
  TFrameVeskCompMemberSpanMaterialEditor frame;
  int validations = 0;
  frame.onValidateAndRefresh = [&](TFrameVeskCompMemberSpanMaterialEditor*) { ++validations; };
  frame.InitialiseData(&j.job, &j.job, j.user);
  frame.resize(230, 560);
  frame.show();
  QApplication::processEvents();
  ChangeSpan(j, frame, 1);
  const ListTexts steelLists = ListsOf(frame);
  ChangeSpan(j, frame, 2);
  const ListTexts timberLists = ListsOf(frame);
  QWidget plain;
  auto* column = new QVBoxLayout(&plain);
  std::vector<QComboBox*> steelBoxes, timberBoxes;
  for (size_t i = 0; i < steelLists.size(); ++i) column->addWidget(steelBoxes.emplace_back(new QComboBox(&plain)));
  for (size_t i = 0; i < timberLists.size(); ++i) column->addWidget(timberBoxes.emplace_back(new QComboBox(&plain)));
  plain.resize(frame.size());
  plain.show();
  QApplication::processEvents();

  const double ratio = PairedMedian(
      kRounds,
      [&] {
        for (int i = 0; i < kChangesPerRound; ++i) ChangeSpan(j, frame, i % 2 == 0 ? 1 : 2);
        return 0;
      },
      [&] {
        for (int i = 0; i < kChangesPerRound; ++i)
          FillPlainLists(plain, i % 2 == 0 ? steelBoxes : timberBoxes, i % 2 == 0 ? steelLists : timberLists);
        return 0;
      });
  int items = 0;
  for (const auto& lists : {steelLists, timberLists})
    for (const QStringList& l : lists) items += int(l.size());
  std::printf("span material frame: %d list items over the two spans; validations raised on span changes: %d\n",
              items, validations);
  std::printf("span change UB <-> timber / plain combo boxes of the same items, paired: %.2f (at most 5.00: %s)\n",
              ratio, ratio <= 5.0 ? "met" : "NOT met");
  return 0;
}
