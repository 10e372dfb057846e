#pragma once
// Where the location text of a load case puts its loads along the member:
// check positions at each loaded point (and, for the analysis, just beside
// each point load). Plain values; the check-point builder copies them into
// its check points.
#include <QList>
#include <QString>

#include "VeskEvaluator.h"

struct LoadCheckSpan {
  double iOnLength = 0;  // mm from the member's start
  double jOnLength = 0;
  double length = 0;  // the span length, whole mm
  bool contains(double distance) const {
    return distance >= iOnLength - 1e-6 && distance <= jOnLength + 1e-6;
  }
};

struct LoadCheckMember {
  double length = 0;  // mm along the member
  double pitch = 0;   // degrees
  QList<LoadCheckSpan> spans;
};

struct LoadCheckPosition {
  double distance = 0;
  double distanceOrg = 0;  // a neighbour's load position
  int spanIndex = 0;       // 1-based
  bool hasLoad = false;
  bool isSpecial = false;  // 0.001 mm beside a load
  bool isEnvelop = false;  // on the regular grid of the envelope
};

// Whole millimetres, halves to the even neighbour; 0 for a value that is
// not finite.
qint64 RoundHalfEven(double value);

// The load case's texts the positions are read from.
struct LoadCheckCase {
  QString location;  // as entered
  QString loadType;  // one letter
  QString magnitude;
  bool locationAlong = true;  // measured along the member, not horizontally
};

// The text positions are taken from: without a centred load's "C"; a
// centred load not on the full length gets half the member first; a
// distributed load at "0" runs to the member's end.
QString LoadCheckLocationText(const LoadCheckCase& loadCase, double memberLength);

// One position per span that contains the distance (two on a shared end);
// an existing one is reused unless alwaysNew. Index of the last, -1 none.
int AddCheckPositionOnSpans(const LoadCheckMember& member, QList<LoadCheckPosition>& list, bool alwaysNew,
                            double distance);
// The first position at the distance (any span) unless alwaysNew, else a
// new one on the first span containing it. Index, -1 when no span does.
int AddCheckPositionAtDistance(const LoadCheckMember& member, QList<LoadCheckPosition>& list, bool alwaysNew,
                               double distance);
// A loaded position, with neighbours 0.001 mm either side when asked.
void AddLoadCheckPosition(const LoadCheckMember& member, QList<LoadCheckPosition>& list, bool neighbours,
                          double distance, bool alwaysNew);
// first, then every spacing (at least 100 mm) to the member's end, and
// towards its start with bothWays. True when the list holds any position.
bool AddRepeatedLoadCheckPositions(const LoadCheckMember& member, qint64 first, qint64 spacing, bool bothWays,
                                   QList<LoadCheckPosition>& list, bool neighbours);
// The 1000 mm window of a partial loaded area about its centre.
bool AddPartialAreaCheckPositions(const LoadCheckMember& member, int spanNumber, double value,
                                  QList<LoadCheckPosition>& list);
// The positions of a parsed location (n values).
bool AddLocationCheckPositions(const LoadCheckMember& member, const LoadCheckCase& loadCase,
                               const ParseresultRec& parsed, int n, QList<LoadCheckPosition>& list,
                               bool neighbours);
// The positions of a load case's location read with the design values.
// True for a blank location; false with code 66 ("Invalid location string
// (...).") when it cannot be read, and where a value names no span.
bool AddLoadCaseCheckPositions(const LoadCheckMember& member, const LoadCheckCase& loadCase,
                               const VariablesArray& designValues, QList<LoadCheckPosition>& list,
                               bool neighbours);
