#include "CompJobLimits.h"

#include "VeskExceptions.h"

void RefuseCountBeyond(const QString& file, long long count, long long limit, const QString& what, const QString& why) {
  if (count <= limit) return;
  throw EReadError(QStringLiteral("The file \"%1\" cannot be read: it gives %2 %3, more than %4.")
                       .arg(file)
                       .arg(count)
                       .arg(what, why));
}

void RefuseMarksBeyondJob(const QString& file, long long marks, const QString& what) {
  RefuseCountBeyondJob(file, marks, kMaxJobMarks, what);
  RefuseCountBeyond(file, marks, kMaxJobMarksInMemory, what,
                    QStringLiteral("the memory a job may take holds (about %1 MB, %2 marks)")
                        .arg(kMaxJobMarkMemory / 1'000'000)
                        .arg(kMaxJobMarksInMemory));
}
