#pragma once

// Starts the engine and prepares what the controls share. Called once, before any window exists.
void Ex_Startup();

// The part of Ex_Startup that has to be done again after the menu was cleared.
void FillEditContextMenu();
