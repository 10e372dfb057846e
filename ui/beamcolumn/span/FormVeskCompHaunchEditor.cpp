#include "FormVeskCompHaunchEditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "VeskCompDialogLaunchers.h"
#include "VeskCompHaunch.h"
#include "VeskCompHaunchEditor.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskEditorsCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskSystemData.h"

namespace {
// The haunch's own check of the data validation code it records.
constexpr int HaunchCode = 10;
}  // namespace

TFormVeskCompHaunchEditor::TFormVeskCompHaunchEditor(QWidget* parent) : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompHaunchEditor"));
  helpKeyword = QStringLiteral("CC_AddHaunch");
  auto* main = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  frameLeft = new TFrameVeskCompHaunchEditor(pcMain);
  frameLeft->setObjectName(QStringLiteral("FrameHaunchLeft"));
  frameRight = new TFrameVeskCompHaunchEditor(pcMain);
  frameRight->setObjectName(QStringLiteral("FrameHaunchRight"));
  pcMain->addTab(frameLeft, QStringLiteral("Haunch left "));
  pcMain->addTab(frameRight, QStringLiteral("Haunch right "));
  pcMain->setTabToolTip(0, QStringLiteral("Haunch at the start of the span"));
  pcMain->setTabToolTip(1, QStringLiteral("Haunch at the end of the span"));
  main->addWidget(pcMain);
  AddBoxes(frameLeft);
  AddBoxes(frameRight);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormVeskCompHaunchEditor::AddBoxes(TFrameVeskCompHaunchEditor* f) {
  using F = TFrameVeskCompHaunchEditor;
  auto h = [f] { return f->veskCompHaunch; };
  auto add = [&](QLineEdit* e, std::function<TVeskNumberRule()> rule, std::function<double(VeskCompHaunchClass*)> get,
                 std::function<void(VeskCompHaunchClass*, double)> set) {
    AddDataNumber(
        e, std::move(rule), [h, get] { return h() ? get(h()) : 0.0; },
        [h, set](double v) {
          if (h()) set(h(), v);
        },
        1, [f] { f->MarkErrors(); });
  };
  auto fixed = [](const char* quantity, double low, double high) {
    const QString q = QLatin1String(quantity);
    return [q, low, high] { return TVeskNumberRule::Between(q, low, high); };
  };
  add(f->ebFlangeThickness, fixed("Flange thickness", F::FlangeThicknessMin, F::FlangeThicknessMax),
      [](VeskCompHaunchClass* x) { return x->flangeThickness(); },
      [](VeskCompHaunchClass* x, double v) { x->setFlangeThickness(v); });
  add(f->ebFlangeWidth, fixed("Flange width", F::FlangeWidthMin, F::FlangeWidthMax),
      [](VeskCompHaunchClass* x) { return x->flangeWidth(); },
      [](VeskCompHaunchClass* x, double v) { x->setFlangeWidth(v); });
  add(f->ebWebThickness, fixed("Web thickness", F::WebThicknessMin, F::WebThicknessMax),
      [](VeskCompHaunchClass* x) { return x->webThickness(); },
      [](VeskCompHaunchClass* x, double v) { x->setWebThickness(v); });
  // The depth, length and overlap limits follow the haunch's section.
  add(f->ebStartDepth,
      [h] { return DataRange(QStringLiteral("Start depth"), h() ? h()->startDepthMin() : 0, h() ? h()->startDepthMax() : 0); },
      [](VeskCompHaunchClass* x) { return x->startDepth(); },
      [](VeskCompHaunchClass* x, double v) { x->setStartDepth(v); });
  add(f->ebEndDepth,
      [h] { return DataRange(QStringLiteral("End depth"), h() ? h()->endDepthMin() : 0, h() ? h()->endDepthMax() : 0); },
      [](VeskCompHaunchClass* x) { return x->endDepth(); },
      [](VeskCompHaunchClass* x, double v) { x->setEndDepth(v); });
  add(f->ebLength,
      [h] { return DataRange(QStringLiteral("Length"), h() ? h()->lengthMin() : 0, h() ? h()->lengthMax() : 0); },
      [](VeskCompHaunchClass* x) { return x->userLength(); },
      [](VeskCompHaunchClass* x, double v) { x->setUserLength(v); });
  add(f->ebOverlap,
      [h] { return DataRange(QStringLiteral("Overlap"), h() ? h()->overlapMin() : 0, h() ? h()->overlapMax() : 0); },
      [](VeskCompHaunchClass* x) { return x->overlap(); },
      [](VeskCompHaunchClass* x, double v) { x->setOverlap(v); });
  f->onValuesChanged = [this] { ShowFrameValues(); };
}

void TFormVeskCompHaunchEditor::ShowFrameValues() {
  ShowNumbers();
  frameLeft->MarkErrors();
  frameRight->MarkErrors();
}

void TFormVeskCompHaunchEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  const VeskCompSectionTarget& t = target();
  setWindowTitle(t.span ? QStringLiteral("Haunch editor - (") + t.member->markName() + QStringLiteral(" - ") +
                              t.span->name() + QStringLiteral(")")
                        : QStringLiteral("Haunch editor"));
  TakeSnapshot(urest_HaunchData);
  frameLeft->veskCompHaunch = t.span ? t.span->haunchLeft() : nullptr;
  frameRight->veskCompHaunch = t.span ? t.span->haunchRight() : nullptr;
  for (TFrameVeskCompHaunchEditor* f : {frameLeft, frameRight}) {
    f->helpKeyword = helpKeyword;
    f->InitialiseData(veskJob(), veskModel(), veskSystemData());
  }
  ShowFrameValues();
  btnOK->setEnabled(t.span != nullptr);
  // After a failed haunch check, the side that fails.
  pcMain->setCurrentIndex(t.span ? FailingEndPage(HaunchCode, t.span->haunchLeft(), t.span->haunchRight()) : 0);
}

void TFormVeskCompHaunchEditor::ActionOKExecute() {
  const VeskCompSectionTarget& t = target();
  if (!t.span) return;
  AcceptAfterCheck([this, &t] { return CheckBothEnds(pcMain, t.span->haunchLeft(), t.span->haunchRight()); });
}

bool RunCompHaunchEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompHaunchEditor dialog(host.owner);
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
