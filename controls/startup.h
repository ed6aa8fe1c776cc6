#pragma once

// Starts the engine and prepares what the controls share. Called once, before any window exists.
void Ex_Startup();

// Part of Ex_Startup.
void FillEditContextMenu();
