#pragma once

class WindowCatalog;

// The due-date scheduler.
void addSchedulerWindows(WindowCatalog &catalog);
