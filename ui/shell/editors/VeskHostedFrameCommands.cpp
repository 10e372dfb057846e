/*
 * Puts a mark on the global controller and later releases it or truncates to it; a null p_Global
 * means nothing is held.
 */
#include "VeskHostedFrameCommands.h"

#include "VeskUndoRedo.h"

VeskHostedFrameCommands::~VeskHostedFrameCommands() { Finish(true); }

void VeskHostedFrameCommands::Begin(TController& global) {
  Finish(true);
  global.SetMark();
  p_Global = &global;
}

void VeskHostedFrameCommands::Finish(bool accepted) {
  if (!p_Global) return;
  TController* global = p_Global;
  // Cleared first, so a later Finish, such as the destructor's, does nothing.
  p_Global = nullptr;
  // Cleared meanwhile (another job): nothing is held any more.
  if (!global->hasMark()) return;
  if (accepted)
    global->ReleaseMark();
  else
    global->TruncateToMark();
}
