#pragma once
// A picture of the main window for checks without a screen. With
// QUILLON_SNAPSHOT=FILE.png in the environment the program waits until the
// splash has gone and the frame is shown, writes the frame to FILE.png and an
// inventory of what is on it and of any message box in front of it to
// FILE.png.txt (key=value lines, coordinates in the picture), and ends.
#include <string>

#include "platform/scheduler.h"

class QWidget;

namespace quillon::app {

class CLumetraApp;

// A window's title as the desktop shows it: Qt's "[*]" placeholder becomes
// "*" while the window is marked modified and vanishes otherwise.
std::string ShownTitle(const QWidget& window);

// The inventory of a shown frame, one "key=value" per line.
std::string DescribeFrame(const CLumetraApp& app);

// Writes FILE.png and FILE.png.txt; false when either cannot be written.
bool WriteSnapshot(const CLumetraApp& app, const std::string& pngPath);

// Arms the snapshot when QUILLON_SNAPSHOT is set; does nothing otherwise.
void ArmSnapshotFromEnvironment(CLumetraApp& app, platform::Scheduler& scheduler);

}  // namespace quillon::app
