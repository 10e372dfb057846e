#pragma once
// The texts a member load's magnitude becomes in its load cases: factors
// and angles wrapped around each term, wind words, references to another
// member's results, the projection by the member's rotation, and the
// readers of single terms of a calculation load case. Texts only: values
// come from the evaluator (core/VeskEvaluator.h) when the case is solved.
#include <QString>

#include "VeskFormulaVariables.h"

// The text holds "-", "+", "*" or "/".
bool HasArithmeticOperator(const QString& text);
// Every "WIND" (any case) replaced.
QString ReplaceWindWord(const QString& text, const QString& replacement);
// Removes the part from the term's first "@" on and answers it; empty (the
// term unchanged) without "@".
QString SplitPointLoadLocation(QString& term);

// For each blank-separated term: while first is set the term is bracketed
// (a term with an operator until it starts with "((" and ends with "))",
// another once unless it starts with "("); the prefix goes after its first
// "(", the suffix before its last character. first is cleared afterwards.
void WrapMagnitudeTerms(QString& text, const QString& prefix, const QString& suffix, bool& first);
// "1200" with the factor 0.5 and the angle "*cos(15.00)" gives
// "(1200*0.5*cos(15.00))"; "2+3" with WIND for strength (wind kind 1)
// gives "((2+3)*WPU)", kind 2 "WPS", kind 0 keeps "WIND".
void AppendLoadFactor(QString& text, QString factor, const QString& angle, int windKind);
// The same for point loads; an empty factor still brackets each term, and
// sign -1 (axial loads) puts "(-1)*" inside the brackets.
void AppendPointLoadFactor(QString& text, QString factor, const QString& angle, int windKind, int sign);

// ---- references to another member's results ----
enum class LoadReferenceKind { Reaction, Moment, Axial };

struct LoadReference {
  LoadReferenceKind kind = LoadReferenceKind::Reaction;
  int support = 0;  // reactions and moments: the digit after the marker, 0 when none
  QString mark;
  QString before;  // text in front of the reference
  QString rest;    // text from the delimiter behind it on
};

// The magnitude before its comment holds "R>", "A>" or "M>" (any case).
bool HasLoadReference(const QString& magnitude);
// The first reference of the text (reactions before axial loads, then
// moments); false when there is none. The word ends at a blank or at one of
// + - * / @ ' ) after its marker.
bool SplitNextLoadReference(const QString& text, LoadReference& reference);
// The term a reference adds for combination 1: before + V1 (four
// decimals) + "*" + the load's multiplier (two) ("0.0000*1.00" for a member
// not yet calculated).
QString ReferenceTermText(const QString& before, double value, double multiplier);
// The term of a later combination j: what the reference adds over
// combination 1, "(Vj-(V1))*mj", or "Vj*mj" when V1 is 0.
QString LaterReferenceTermText(const QString& before, double value, double firstValue, double multiplier);

// ---- projection by the member's rotation ----
// ")*Cos(30.00)" or ")*Sin(30.00)": the angle with two decimals for both,
// so the two parts of one load always add up to it.
QString RotationFactorSuffix(double rotation, bool cosine);
// Each blank-separated term of the magnitude (cut at its comment) between
// prefix and suffix; a point load's "@" part stays behind the term.
QString ProjectMagnitudeTerms(const QString& magnitude, const QString& prefix, const QString& suffix,
                              bool pointLoad);

// ---- readers of a calculation load case's magnitude ----
// Location (m) of a bracket term such as "B(1,12500)": the number after the
// last blank, ",", ":", ";" or "@", read with "." as decimal point whatever
// the locale; above 1000 it is millimetres. 0 without one.
double ReadBracketTokenLocation(const QString& term);
// The location text evaluated with the values, in metres; 0 when it yields
// nothing.
double ReadTokenLocation(const QString& text, const VariablesArray& values);
// Term n (from 1) of the magnitude: value and location (m). A bracket term
// (A, B, L, R or V followed by "(" or a digit) gives only a location (none
// for "A"); the value stays. Locations of other terms are read for load
// types "A" and "P". False when the term yields no value.
bool ReadMagnitudeToken(int n, const QString& magnitude, const QString& loadType, const VariablesArray& values,
                        double& location, double& value);
// Whether the magnitude (before its comment) still loads the member with
// its self weight taken away: some value term is not 0 with SW at 0, or
// does not evaluate. Bracket terms give locations only.
bool MagnitudeLoadsBeyondSelfWeight(const QString& magnitude, const QString& loadType, VariablesArray values);
