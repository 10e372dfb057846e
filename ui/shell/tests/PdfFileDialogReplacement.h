#pragma once
// Answers the PDF file dialog for the time of a test: the windows still ask
// through their own road (ChooseReportPdfFile), only the dialog is replaced.
#include <QString>

#include <functional>
#include <utility>

#include "VeskModulePrinting.h"

class PdfFileDialogReplacement {
 public:
  explicit PdfFileDialogReplacement(QString answer)
      : PdfFileDialogReplacement([answer](const QString&, const QString&) { return answer; }) {}
  explicit PdfFileDialogReplacement(std::function<QString(const QString& caption, const QString& proposed)> answer)
      : p_Before(SetVeskPdfFileDialog(
            [this, answer = std::move(answer)](QWidget* owner, const QString& caption, const QString& proposed) {
              ++asked;
              askedBy = owner;
              proposedPath = proposed;
              return answer(caption, proposed);
            })) {}
  ~PdfFileDialogReplacement() { SetVeskPdfFileDialog(std::move(p_Before)); }
  PdfFileDialogReplacement(const PdfFileDialogReplacement&) = delete;
  PdfFileDialogReplacement& operator=(const PdfFileDialogReplacement&) = delete;

  int asked = 0;
  QWidget* askedBy = nullptr;
  QString proposedPath;

 private:
  VeskPdfFileDialog p_Before;
};
